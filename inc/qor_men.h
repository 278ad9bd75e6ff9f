// The face set of the job: face data files 540 to 542, the second set 570 to
// 572 of the same layouts, and the drawing-link file 199, with their global
// record arrays (all growable) and the catalogue that qor_filMen uses. File
// numbers are <SET>_<ARRAY>_FILNO, entries of men_kanri <SET>_<ARRAY>_MEMNO.
// The records belong to face generation.
#pragma once

#include "inc/qor_template.h"

#include "inc/records/T_inp_zmlinkdb.h"
#include "inc/records/T_men_menfile.h"
#include "inc/records/T_men_moyou.h"
#include "inc/records/T_men_zahfile.h"

// ---- File numbers and management indexes ----------------------------------------

constexpr int INP_ZMLINKDB_FILNO = 199;
constexpr int INP_ZMLINKDB_MEMNO = 99;
constexpr int MEN_MENFILE_FILNO = 540;
constexpr int MEN_MENFILE_MEMNO = 0;
constexpr int MEN_ZAHFILE_FILNO = 541;
constexpr int MEN_ZAHFILE_MEMNO = 1;
constexpr int MEN_MOYOU_FILNO = 542;
constexpr int MEN_MOYOU_MEMNO = 2;
constexpr int MEN_UMENFILE_FILNO = 570;
constexpr int MEN_UMENFILE_MEMNO = 3;
constexpr int MEN_UZAHFILE_FILNO = 571;
constexpr int MEN_UZAHFILE_MEMNO = 4;
constexpr int MEN_UMOYOU_FILNO = 572;
constexpr int MEN_UMOYOU_MEMNO = 5;

// ---- Record arrays ---------------------------------------------------------------

extern QorArray<T_inp_zmlinkdb> inp_zmlinkdb;
extern QorArray<T_men_menfile> men_menfile;
extern QorArray<T_men_zahfile> men_zahfile;
extern QorArray<T_men_moyou> men_moyou;
extern QorArray<T_men_menfile> men_Umenfile;
extern QorArray<T_men_zahfile> men_Uzahfile;
extern QorArray<T_men_moyou> men_Umoyou;

// ---- Catalogue ---------------------------------------------------------------------

struct QorMenFile {
    int fno;
    QorArrayBase* array;
    int memno;  // entry of men_kanri
};

// The entry of a number, null outside the face set.
const QorMenFile* qor_men_catalog(int fno);
