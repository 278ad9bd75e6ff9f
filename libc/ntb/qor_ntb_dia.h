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
