// The file-name table and the management tables of the job data files.
//
// fil_name: the 640 records of file_name.dat; record n names job data file n.
// The management tables hold one entry per file of their set (max, yuk,
// limit and a fourth field): the entry of an input file is its number - 100.
// They live from qor_filkanri's read or allocate call to its release call;
// the file layers read them and change yuk directly.
#pragma once

#include "inc/qor_template.h"
#include "inc/records/CQorKanri.h"
#include "inc/records/T_fil_kanriL.h"
#include "inc/records/T_fil_name.h"

#include <string_view>

constexpr int QOR_FIL_NAME_COUNT = 640;

extern QorBlock<T_fil_name> fil_name;
extern QorBlock<CQorKanri> mas_kanri;         // management file 1, masters (100 entries)
extern QorBlock<T_fil_kanriL> inp_kanri;      // management file 2, input (200 entries)
extern QorBlock<CQorKanri> sak_kanri;         // management file 3, drawings (100 entries)
extern QorBlock<T_fil_kanriL> sek_kanri;      // management file 4, estimate (100 entries)
extern QorBlock<T_fil_kanriL> buh_kanri;      // management file 5, parts (100 entries)
extern QorBlock<T_fil_kanriL> men_kanri;      // management file 6, faces (100 entries)
extern QorBlock<T_fil_kanriL> buh_kanri_comp; // a comparison copy of management file 5

// The name of job data file n from fil_name, bounded by its 20 bytes; empty
// when the table is not loaded or n is outside it.
std::string_view qor_fil_name(int n);
