// Steel registry lookups by external code and group, and the selection of
// the standard that applies to a section in a given use.
#pragma once

#include "inc/records/T_kj_comspec.h"

#include <cstddef>

// The registry record whose external code equals gaibu: its internal code,
// index and first and last size index; 0 found, 1 not (outputs -1). A code
// of 0 gives 0 with naibu 0.
int qor_kzgaibu_naibu(int gaibu, int* naibu, int* index, int* first, int* last);
// The registry record whose first value (external code) equals the section
// group: its second value (internal code) into *code (0 for group 0), its
// index into *index and its first and last size index. 0 found; 1 not (the
// outputs then -1 and code 0).
int qor_GroupRegCode(int group, int* code, int* index, int* first, int* last);
// The internal standard number of a standard-selection mode (0 to 9), a type
// and a fixed shape group under the common settings. The selection
// tables are not part of this tree: the answer is -1 (no standard), logged
// once per process.
int qor_kikaku_select(int mode, int type, int fixedgroup, const T_kj_comspec* spec);
// "%.3f" with up to three trailing zeros removed one by one and the point
// removed when no decimal is left ("12.5", "12"), into text of `size` bytes.
void qor_ftoa3(double value, char* text, std::size_t size = 32);
// With flag 0 or 1, true for the purlin and girt section groups 5, 7, 10,
// 11, 12, 13, 42 and 43; otherwise false, with the allowed-shapes text in
// text (when given, `size` bytes).
bool qor_MoyaShapeTest(int flag, int group, char* text, std::size_t size = 64);
