// Diaphragm projections of columns. Like the rest of qor_ntb.h these read the
// pass's global arrays and write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb.h"

#include <utility>
#include <vector>

// The projection *deha (mm) of the diaphragms beyond side `side` (0 top, 1
// right, 2 bottom, 3 left) of column `member` (mode 0), as its input column
// record sets it; seflg is not used by mode 0. Without a projection set for
// the side (0, the job default, or negative) and for side -1 (the whole
// column, which only the job default gives) *deha is 0: the job default is
// not available in this library. 0; -1 for a missing column or a side
// outside -1 to 3 (*deha 0); 1 for another mode, which this library does not
// answer (*deha 0).
int qor_diadehaba2(int mode, int member, int seflg, int side, double* deha);

// The job's default diaphragm projection (mm) of the common spec by mode %
// 10: 3 the kind-3 setting, 4 the beam diaphragm setting, 5 the stud
// setting; any other the column setting, the SRC column's when mode / 10 is
// not 0. Without the common spec *deha stays.
void qor_diadehabaSpec(int mode, double* deha);

// The diaphragm plate of a beam end's flange side on a column or stud: no
// diaphragm placing rule is configured in this library, so no plate is
// made: returns 1 and leaves every output as the caller set it (the point
// diap, direction diav, thickness *rt, kind value *kind and the overhang
// *deha of slot hen). code and fix say which plate the caller asks for.
int qor_diamake(int hari, int seflg, int side, int code, int fix, int hen, double* diap, double* diav, double* rt,
                int* kind, double* deha);

// The diaphragm detail records of the top (seflg 1) or foot (0) of stud
// colm where crossing beams carry it, appended to kj_diadetail at *ndia
// (grown as needed; *ndia raised by their count): joint type 3 takes ribs,
// 4 and 9 diaphragms; any other end appends nothing. Marks the beams' sides
// (fawase) and their diaphragm record indices.
void qor_mabatopdia(int colm, int seflg, int* ndia);

// One beam's turn in the (beam, end) list of a stud end's diaphragm record
// (qor_mabatopdia): by the plate's level diapz, its thickness tc (and rt),
// the running level ppz and thickness t, whether a beam was taken (hflg) and
// the stud end seflg and mode (1 for a diaphragm joint), the pair is
// appended to gp, or gp restarts with it. The list grows as needed. Returns
// 1 when the beam ends there (it does not become the running plate), else 0.
int qor_mabatopdia_gp(int seflg, int mode, int hflg, double diapz, double tc, double rt, double ppz, double t,
                      std::pair<int, int> pair, std::vector<std::pair<int, int>>& gp);
