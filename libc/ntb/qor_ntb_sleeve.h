// Sleeves: the sleeve area tables of the master folder, the sleeve products
// of the steel master, the place of a sleeve on its beam; and cleats.
#pragma once

#include <cstddef>

// ---- Sleeve area tables and sleeve products ---------------------------------------------

// Room for a sleeve product name (qor_SleeveSize, qor_SleeveName), with its terminator.
constexpr std::size_t QOR_SLEEVE_NAME_LEN = 53;

// Loads (nMode 0) or releases (1) the five sleeve area tables slv_info from
// the CSV files of the master folder ("_Ferrun" variants for nSlvKjn 2).
// Nothing happens for nSlvKjn below 2. Tables still loaded are released
// before a load. 0, or 1 when a file cannot be opened (" open err" in the
// error list; the tables before it stay loaded).
int qor_GetSlvInfoCSV(int nMode, int nSlvKjn);
// The size records (kzm_base) of sleeve kind nType (0 to 6) with nominal
// diameter nKei, ascending, into nIdx; *nCnt: in the capacity, out the count.
// Returns 0.
int qor_SleeveIdx(int nType, int nKei, int* nCnt, int* nIdx);
// The sizes (nSize, 10 ints), reals (fSize, 10 doubles) and name (sName,
// QOR_SLEEVE_NAME_LEN bytes) of the sleeve product of kind nType with the
// nominal diameter nKei, outer diameter nGaiKei and thickness nAtu. nCode 0
// names it "<registry short name>-<basename>", 1 and 2 by its basename (2
// without "+S" for the second part of kind 6). 0 found, 1 not found, 2 kind 6
// with its first part but no second part.
int qor_SleeveSize(int nCode, int nType, int nKei, int nGaiKei, int nAtu, int* nSize, double* fSize, char* sName);
// The name of a sleeve product (as qor_SleeveSize with code 0); with nCode 1
// nType is a steel section code whose group names the kind. Returns
// qor_SleeveSize's result.
int qor_SleeveName(int nCode, int nType, int nKei, int nGaiKei, int nAtu, char* sName);
