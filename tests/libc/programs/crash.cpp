// A batch program that crashes: starts the trace, enters a traced function
// and then touches memory it may not (or raises the signal named by argv[1]).
// "term" asks itself to terminate and then reaches a poll point: a run of
// work items.
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/args.h"
#include "platform/workers.h"

#include <sys/mman.h>

#include <csignal>
#include <cstring>

namespace {
[[gnu::noinline]] void crash(const char* how)
{
    QOR_DB_IN;
    if (std::strcmp(how, "segv") == 0) {
        // A real fault: a page that may not be written.
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
    } else if (std::strcmp(how, "fpe") == 0) {
        std::raise(SIGFPE);
    } else if (std::strcmp(how, "term") == 0) {
        std::raise(SIGTERM);
        qor::run_workers(4, [](int i) { qor_printf(1, __FILE__, __LINE__, "item %d\n", i); });
        qor_printf(1, __FILE__, __LINE__, "not reached\n");
    }
    QOR_DB_OUT;
}
}  // namespace

int main(int argc, char** argv)
{
    qor::Args args(argc, argv);
    qor_db_start(args.argc(), args.argv());
    qor_initworkpath();
    crash(args.argc() > 1 ? args.argv()[1] : "segv");
    qor_db_end(args.argc(), args.argv());
    return 0;
}
