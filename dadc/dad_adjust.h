// The structure adjustment: its driver, progress reports, file sets and
// start-up. The passes it runs are reached through dad_pass_table
// (dadc/dad_passes.h); the findings go through libc/etc/dad_error.h.
#pragma once

#include "dadc/dad_window.h"

// ---- Driver ------------------------------------------------------------------------

// The structure adjustment of the job in the job folder.
// type: 0 the console run (loads, writes and releases its own files, reports
// progress through the progress program); 1 inside the engine's full run
// (loads, leaves writing and releasing to the engine); 9 over arrays the
// caller filled (loads and writes nothing); any other value loads and writes
// as 0 and reports through window messages. sub and window go to every
// progress report. Result: 0 done; 2 done and at least one error (E0, E1)
// listed; -99 the crossing work arrays could not be allocated.
int dad_AdjustData(int type, unsigned char sub, QorWindow* window);

// Set to 1 by the adjustment when the folder BUHHACHUU exists in the folder
// QOR_WKINP names; read by the part passes.
extern int BHBEFORE_CHK;
// The two process-wide flags shared by the beam checks; the adjustment
// clears both when it starts. While the first is 1, a failed grid-line name
// also sets the second.
extern int dad_hari_check_flags[2];

// ---- Progress ----------------------------------------------------------------------

// One progress report; always 0. mode 0 starts the progress program
// "<tool folder>MoxProgressSlotSendPrg" with the step, the total when it is
// 0 or more and "sub" when sub is set, and waits for it (a program that does
// not start is logged); mode 1 sends window messages (nothing without a
// window or for a negative step); other modes do nothing.
int dad_ProgressSend(int mode, int step, int total, unsigned char sub, QorWindow* window);

// ---- File sets -----------------------------------------------------------------------

// The file-name table, the management files (input, masters, parts,
// estimate), the masters and the foundation estimate files: 0 load, 1 release.
void dad_AdjustData_master(int mode);
// The input files: 0 read, 1 release, any other value writes the second
// group. Reading repairs the three job-name fields of kj_spec.
void dad_AdjustData_inpfile(int mode);
// The 29 output files: 0 allocate up to their maximum, 1 write, 2 release,
// any other value writes their management entries.
void dad_AdjustData_file(int mode);
// Valid counts 0 for the output files (kj_knkousa and kj_Hosoku keep theirs)
// and the foundation estimate files; with write_entries the entries are
// written, with clear_arrays the arrays are zero-filled at their size.
void dad_AdjustData_init(int write_entries, int clear_arrays);
// Clears the error-point records and the error links of the member input
// records, and gives dad_errwk the maximum of entry 182 empty entries.
void dad_err_clear();
// Raises the maximum of every input management entry to its valid count.
void dad_KanriMaxFix();
