// qor_db_dmpcall: prints the trace's call stack on demand.
#include "libc/db/qor_db.h"

// In a development set-up (tenvik.trc present at start-up) writes one line
// "<index> [<source path>]" per running traced function, the outermost first.
void qor_db_dmpcall()
{
    if (!db_develop || !db_call_stack) return;
    for (int i = 0; i < db_call_depth && i < MAX_DB_FUNC; ++i) {
        if (db_call_stack[i].used) qor_printf(1, __FILE__, __LINE__, "%d [%s]\n", i, db_call_stack[i].path);
    }
}
