// The structure adjustment's error work list and its final error steps: the
// findings of the adjustment, each remembering its member, are sorted by
// member and stored as the error-point file 182 (`kj_dad_errp`), with every
// member input record linked to its entries.
#pragma once

#include "inc/qor_template.h"
#include "inc/records/T_dad_errwk.h"
#include "platform/format.h"

#include <span>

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

// ---- Findings ------------------------------------------------------------------------

// While 1, findings are neither listed nor recorded (the purlin and girt
// generation sets it; the adjustment driver clears it when it starts).
extern int dad_error_suppress;
// The adjustment's stop-on-limit mode and its stop flag, both cleared when
// the adjustment starts: a pass that meets a full record array sets the
// stop flag when the mode is 1.
extern int dad_limit_stop_mode;
extern int dad_limit_stop;

// The message text (a format, followed by " [ENO:n]", 256 bytes with its
// terminator) and level code of error number n from the adjustment message
// file Ini/qorAdjustErrMessage.ini in the home folder. 0 found; 1 when the
// file's Common section or the message is missing (the text then says what
// failed, the level is W0).
int dad_GetErrMessage(int n, char* text, int* level);

// Raises finding n about member `point` of kind `syu` (-1 -1: the whole job),
// raised at name(line): the message of n formatted with the arguments (a
// conversion that does not match its argument is written as it stands) goes
// to the error list with the location "name(line)" and the message's level,
// and the work list remembers it. Returns the list line number, -1 while
// findings are suppressed.
int dad_Error_PrintfArgs(int n, int syu, int point, const char* name, int line, std::span<const MoxFormatArg> args);
template <class... A>
int dad_Error_Printf(int n, int syu, int point, const char* name, int line, const A&... args)
{
    const MoxFormatArg list[sizeof...(A) + 1] = {MoxFormatArg(args)..., MoxFormatArg(0)};
    return dad_Error_PrintfArgs(n, syu, point, name, line, std::span<const MoxFormatArg>(list, sizeof...(A)));
}

// Appends {no, syu, point, msgno} to the work list unless findings are
// suppressed; beyond the limit of input entry 182 the entry is dropped
// (logged once per process).
void dad_Error_Put(int no, int syu, int point, int msgno);
