// Member helpers of braces and sections: brace end fitting sizes, brace
// faces and vectors, the SRC column skeleton, section outlines and bracket
// outlines. Like the rest of qor_ntb.h they read the pass's global arrays and
// write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb_joints.h"

// ---- Brace end fitting sizes ---------------------------------------------------------

// The size record of the fitting at end se (0 start, 1 end) of a floor
// ('Y') or wall (any other kind) brace: isize the record's two code words
// and the common spec's fitting class, fsize syo 0 to 8 and syo 9, 10 in
// mm. 0 found, -1 found with a hole diameter more than 0.1 off the brace
// list's, 1 not found (outputs 0).
int qor_BS_size(char kind, int brace, int se, int* isize, double* fsize);
// The same with the second matching rule; isize has a fourth entry, the
// record's word at byte 18.
int qor_BSk_size(char kind, int brace, int se, int* isize, double* fsize);
