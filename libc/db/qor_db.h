// The batch library's runtime core: the log printer, the function trace, the
// batch start-up and end, and the crash report.
//
// The printer and the trace banners behave in one of two flavours, chosen at
// run time by each program's main: the `Kestrin` flavour or the batch flavour
// of the console programs (the default).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- Flavour ------------------------------------------------------------------

enum QorFlavour { QOR_FLAVOUR_BATCH = 0, QOR_FLAVOUR_KESTRIN = 1 };
void qor_set_flavour(QorFlavour flavour);
QorFlavour qor_get_flavour();

// A division that the system does in single precision inside `Kestrin` and
// in double precision in the console programs built from the same sources:
// in the `Kestrin` flavour float(a) / float(b) widened to double, else a / b.
double qor_flavour_div(double a, double b);
// A value in tenths turned into millimetres by that division (/ 10): 32 gives
// 3.2000000476837158 in the `Kestrin` flavour and 3.2 in the batch flavour.
double qor_flavour_tenths(int tenths);

// ---- Log printer --------------------------------------------------------------

// Formats one line and sends it, by level, to standard output (levels -9..9),
// the qor_debug channel (unless QOR_AUTO_MODE is non-zero) and the log file set
// by a "SetQorPrintfLogFilePath<path>" line. Levels whose last digit is 2 or 5
// print only when tenvik.trc exists in the home folder. Returns the length the
// format produced (before the source suffix), 0 when suppressed or when the
// line set the log file, negative when formatting failed (a text of 4096 bytes
// or more); nothing is written then. Lines of several threads never mix;
// inside a work item of run_workers the line (and a log-file change) is
// written after the join, in work order.
int qor_printf(int level, const char* path, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Formats into a 4096-byte text and sends it to the qor_debug channel (the
// debugger output); from a work item of run_workers after the join, in work
// order. Returns its length, or -1 when it does not fit (nothing sent).
int qor_debug_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads tenvik.trc in the home folder: 0 when it does not exist, else 1 (also
// when it cannot be read). A line containing "nolibc" sets *nolibc, otherwise
// a line containing "nofilename" sets *nofilename.
int qor_read_trace_control(std::int16_t* nolibc, std::int16_t* nofilename);

// Replaces every occurrence of pattern (at character boundaries) by
// replacement, scanning forward: the search goes on behind each inserted
// replacement and never searches it again. Returns the number of replacements.
int qor_strrep(std::string& text, std::string_view pattern, std::string_view replacement);

// ---- Function trace -------------------------------------------------------------

constexpr int MAX_DB_FUNC = 200;
constexpr int MAX_DB_TRACE = 200;

// One entry of the call stack: the source path (61 bytes at most) and an in-use flag.
struct T_db_call {
    char path[62];
    std::int16_t used;
};
static_assert(sizeof(T_db_call) == 64);

// One entry of the trace list: a source-name prefix and its level.
struct T_db_trace {
    char name[80];
    std::int16_t level;
};

// -1 off, 0..5 the level, 999 the trace list decides per source.
extern std::int16_t db_level;
// MAX_DB_FUNC entries while the trace runs, else null.
extern T_db_call* db_call_stack;
// Used entries of db_call_stack; -1 before the start-up and after the end.
extern std::int16_t db_call_depth;
// Paths of the entries and exits met, for the pairing check.
extern std::vector<std::string> db_name_stack;
// Paths of the most recent entry and exit (79 bytes at most).
extern char db_last_in[80];
extern char db_last_out[80];
extern T_db_trace db_trace_list[MAX_DB_TRACE];
extern std::int16_t db_trace_count;
// 1 when tenvik.trc existed at start-up, and when it held a "nolibc" line.
extern std::int16_t db_develop;
extern std::int16_t db_nolibc;

// Mode 0 with line 0: entry; mode 0 with another line: exit; other modes:
// level test, 1 when lines of that level print for this source. The call
// stack follows the thread that started the trace: entries and exits inside
// a work item of run_workers print their banners but leave it alone.
int qor_db_chk(int mode, const char* path, int line);
// With the development flag set, prints the call stack (level 1).
void qor_db_dmpcall();
// The machine call stack as text, one "<i>: <symbol> - 0x<addr>\n" line per
// frame; with 0 < n < frames only frame n - 1, frame 0 being this routine.
std::string qor_stack_backtrace(int n);

#define QOR_DB_IN                                                  \
    do {                                                           \
        if (db_level >= 0) qor_db_chk(0, __FILE__, 0);             \
    } while (0)
#define QOR_DB_OUT                                                 \
    do {                                                           \
        if (db_level >= 0) qor_db_chk(0, __FILE__, __LINE__);      \
    } while (0)
#define QOR_DB_CHK(n) (db_level >= 0 && qor_db_chk((n), __FILE__, -1) != 0)
#define QOR_DB_START(argc, argv) qor_db_start((argc), (argv))
#define QOR_DB_END(argc, argv) qor_db_end((argc), (argv))

// ---- Batch start-up and end -------------------------------------------------------

// Milliseconds of a monotonic clock.
std::int64_t qor_tick_ms();

// Set by the start-up.
extern std::int64_t db_start_tick;      // qor_tick_ms() at the start; -1 before
extern char db_program_path[80];        // the first argument
extern char db_error_msg[80];           // "EXE名[<first argument>]"
extern std::int16_t db_nofilename;

struct T_db_check_switch {
    char letter;
    std::int16_t number;  // -1: every number
};
struct T_db_check_switches {
    T_db_check_switch sw[10];
    std::int16_t count;
    std::int16_t marker;  // -1 none given, 999 at least one
};
extern T_db_check_switches db_check_switches;

// The batch start-up: exports the folders named by -HOME, -DATA/-D,
// -MASTER/-M, -SYSTEM/-S; redirects standard output for -OUT/-O [at] file;
// installs the crash handlers; sets up the trace from -db/-DB and QOR_DB_LEVEL;
// records the -ck/-CK switches. Returns 0. When -OUT names a file that cannot
// be opened, the failure is reported on standard error and the run stops with
// code 1 (standard output is left as it was).
int qor_db_start(int argc, const char* const* argv);
// The batch end: releases the trace stack, puts a redirected standard output
// back, and writes "<job folder>\t<command line>\t<ms>\n" to standard error
// for runs of 1000 ms or more. Returns 0.
int qor_db_end(int argc, const char* const* argv);

// The crash report for a crash signal (the handler given to
// qor::signals::install_crash_handlers): prints what crashed and where the
// trace stood, then returns; the handlers end the run with the signal's code.
void qor_db_on_signal(int signo);
// Sets the line the crash handlers write first for each crash signal (the
// SEGV line names the job folder, so it is set again when the folder changes).
void qor_db_prepare_crash_lines();
// Reports a run-time check failure and ends the run with code -240.
[[noreturn]] void qor_db_rtc_error(int kind, const char* file, int line, const char* module,
                                   const char* format, ...) __attribute__((format(printf, 5, 6)));

// The debug switch test: 0 when no -ck switch was given; else 1 when a switch
// has this letter and its number is -1, equals `number`, or `number` is negative.
int qor_db_ckchk(char letter, int number, const char* path, int line);
