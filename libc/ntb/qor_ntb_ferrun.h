// The column-joint tables of the special joint method for columns of
// different sizes, read from the CSV files of the master folder.
#pragma once

#include <string>
#include <vector>

// One table: the file "QorMentFerrunIkeiColm<a>_<b>.csv" (a and b two
// digits each) and its lines split at ",", each field kept as read (at
// most 79 bytes, as qor_strsplit keeps them).
struct T_ferrun_ikei_colm {
    int a = 0;
    int b = 0;
    std::vector<std::vector<std::string>> rows;
};
// The tables loaded, in file-name order; at most QOR_FERRUN_IKEI_TABLES.
constexpr int QOR_FERRUN_IKEI_TABLES = 44;
extern std::vector<T_ferrun_ikei_colm> ferrun_ikei_colm;

// nSwitch 0: nothing, 0. Otherwise mode 0 loads every table file of the
// master folder (tables still loaded are released first) and mode 1 releases
// them. 0; 1 when no table file is found (" open err" in the error list with
// the name pattern) or one cannot be read (" open err" with its path).
int qor_GetFerrunIkeiColmCSV(int nMode, int nSwitch);
