// The structure adjustment's error work list and its final error steps: the
// findings of the adjustment, each remembering its member, are sorted by
// member and stored as the error-point file 182 (`kj_dad_errp`), with every
// member input record linked to its entries.
#pragma once

#include "inc/qor_template.h"
#include "inc/records/T_dad_errwk.h"

// The work list: entries 0 .. dad_ec - 1 of dad_errwk are the findings.
extern QorArray<T_dad_errwk> dad_errwk;
extern int dad_ec;

// Sorts the findings by member kind, member index and list line (all
// ascending, equal entries keep their order). At trace level 3 the list is
// logged before and after.
void dad_Error_Sort();

// Stores the sorted findings in kj_dad_errp and links the members: the
// findings about the whole job first, then per member kind (0 columns, 1
// beams, 2 floors, 3 floor braces, 4 wall braces, 5 purlins, 6 girts, 7
// auxiliary members, 8 fittings, 9 walls) and record, each record's error
// start and error count set to its entries. Knee braces taken over from the
// floor-brace input give their findings to the floor brace they came from.
// Beams get their end aim types back from the pre-generation's copy. The
// valid count of input entry 182 becomes the number of records stored; the
// records stop at that entry's limit. Needs inp_kanri and the member arrays.
void dad_Error_Set();

// The last error step of the structure adjustment: dad_Error_Sort,
// dad_Error_Set, file 182 written whole and its management entry written.
// Returns 0, or the input file layer's result when file 182 could not be
// written (the management entry is then left as it was on disk).
int dad_Error_Save();
