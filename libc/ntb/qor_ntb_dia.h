// Diaphragm projections of columns. Like the rest of qor_ntb.h these read the
// pass's global arrays and write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb.h"

// The projection *deha (mm) of the diaphragms beyond side `side` (0 top, 1
// right, 2 bottom, 3 left) of column `member` (mode 0), as its input column
// record sets it; seflg is not used by mode 0. Without a projection set for
// the side (0, the job default, or negative) and for side -1 (the whole
// column, which only the job default gives) *deha is 0: the job default is
// not available in this library. 0; -1 for a missing column or a side
// outside -1 to 3 (*deha 0); 1 for another mode, which this library does not
// answer (*deha 0).
int qor_diadehaba2(int mode, int member, int seflg, int side, double* deha);

// The depth *dh and the protrusion *dehaba of the diaphragm on flange side
// `side` (0 upper, 1 lower) at end seflg of a beam meeting column colm, from
// the diaphragm's kind (type % 10), direction hvec and thickness, the end's w
// axis and the flange thickness tf; own marks the panel zone's own lower
// diaphragm. No diaphragm-depth rule is configured in this library: both are
// 0, the answer of a job without such a rule. Returns 0.
int qor_diaDDehaba(int hari, int seflg, int side, int colm, int type, const double* hvec, const double* w, double tf,
                   int gapflg, int mode, double thick, int own, double* dh, double* dehaba);

// The flange code *fln of a brace end (kind 3 a floor brace, else a wall
// brace) remapped by the end's lap jrap: 0 takes codes 3 and 5 to 1 and 4
// and 6 to 2; a negative lap 1 and 5 to 3, 2 and 6 to 4; a positive lap 1
// and 3 to 5, 2 and 4 to 6. *width the lap's size (0 for a missing brace,
// which leaves *fln).
void qor_bsh_rap(int kind, int brace, int seflg, int* fln, double* width);
