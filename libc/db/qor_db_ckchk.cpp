// qor_db_ckchk: the debug switch test of the part and mark passes.
#include "libc/db/qor_db.h"

// Returns 0 when no -ck switch was recorded by the batch start-up; otherwise
// 1 when a recorded switch has this letter and either its number is -1 (all),
// equals `number`, or `number` is negative; else 0. Call sites test db_level
// first, like the trace macros. The path and line are not used.
int qor_db_ckchk(char letter, int number, const char* /*path*/, int /*line*/)
{
    if (db_check_switches.marker == -1) return 0;
    for (int i = 0; i < db_check_switches.count && i < 10; ++i) {
        const T_db_check_switch& s = db_check_switches.sw[i];
        if (s.letter == letter && (s.number == -1 || s.number == number || number < 0)) return 1;
    }
    return 0;
}
