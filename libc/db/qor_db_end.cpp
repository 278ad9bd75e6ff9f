// qor_db_end: the batch end every console program calls last.
#include "libc/db/qor_db.h"

#include "libc/db/qor_db_out.h"
#include "platform/env.h"
#include "platform/terminal.h"

#include <cstdio>

// Releases the trace stack, puts a standard output redirected by "-OUT" back,
// prints the DBUG END banner while tracing, and for a run of 1000 ms or more
// writes "<QOR_WKINP>\t<arguments joined by blanks>\t<ms>\n" to standard
// error. Returns 0.
int qor_db_end(int argc, const char* const* argv)
{
    db_call_depth = -1;
    delete[] db_call_stack;
    db_call_stack = nullptr;

    qor_db_restore_stdout();

    if (db_level != -1) qor_printf(1, __FILE__, __LINE__, "************** DBUG END ************************\n");

    if (db_start_tick < 0) return 0;
    const std::int64_t elapsed = qor_tick_ms() - db_start_tick;
    if (elapsed < 1000) return 0;

    std::string command;
    for (int i = 0; i < argc; ++i) {
        if (i) command += ' ';
        if (argv && argv[i]) command += argv[i];
    }
    const std::string line =
        qor::env::get_or_empty("QOR_WKINP") + "\t" + command + "\t" + std::to_string(elapsed) + "\n";
    qor::terminal::write(stderr, line);
    std::fflush(stderr);
    return 0;
}
