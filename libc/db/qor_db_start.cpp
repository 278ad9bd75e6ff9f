// qor_db_start: the batch start-up every console program calls first.
//
// In order: records the start tick; exports the folders named by -HOME,
// -DATA/-D, -MASTER/-M, -SYSTEM/-S and redirects standard output for
// -OUT/-O [at] <file>; installs the crash handlers; reads tenvik.trc; prepares
// the trace stack; takes the trace level or trace list from the first
// -db/-DB argument (QOR_DB_LEVEL when none set one); records the -ck/-CK
// debug switches.
//
// -db<x> deletes the job's selection file WKLIST.CSV (everything is traced),
// -DB<x> keeps it (the drawing programs trace only what was selected last).
// <x> is all0..all5 / ALL0..ALL5 for a level, a source file (.c, .cpp) traced
// at level 5, or a trace-list file with lines "<source-name prefix> <level>".
#include "libc/db/qor_db.h"

#include "libc/db/qor_db_out.h"
#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/reset.h"
#include "platform/signals.h"
#include "platform/stop.h"
#include "platform/terminal.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

std::int64_t db_start_tick = -1;
char db_program_path[80];
char db_error_msg[80];
std::int16_t db_nofilename = 0;
T_db_check_switches db_check_switches{{}, 0, -1};

namespace {

const bool g_registered = qor::register_reset([] {
    db_start_tick = -1;
    std::memset(db_program_path, 0, sizeof db_program_path);
    std::memset(db_error_msg, 0, sizeof db_error_msg);
    db_nofilename = 0;
    db_check_switches = T_db_check_switches{{}, 0, -1};
});

const char* arg(int argc, const char* const* argv, int i)
{
    return (argv && i >= 0 && i < argc && argv[i]) ? argv[i] : "";
}

// -OUT failed: standard output stays as it was and the run fails.
[[noreturn]] void out_failed(const char* file, int err)
{
    std::string msg = std::string("qor_db_start -OUT file[") + file + "] open err(" + std::to_string(err) + ": " +
                      qor::cp932::from_utf8(std::strerror(err)) + ")\n";
    qor::terminal::write(stderr, msg);
    std::fflush(stderr);
    qor::stop(1);
}

// Step 2: folder exports and output redirection. Every argument from 1 to
// argc - 2 is looked at, values included.
void folder_options(int argc, const char* const* argv)
{
    for (int i = 1; i < argc - 1; ++i) {
        const std::string_view a = arg(argc, argv, i);
        const char* value = arg(argc, argv, i + 1);
        if (a == "-HOME") {
            qor::env::put(std::string("QOR_HOME=") + value);
        } else if (a == "-DATA" || a == "-D") {
            qor::env::put(std::string("QOR_WKINP=") + value);
        } else if (a == "-MASTER" || a == "-M") {
            qor::env::put(std::string("QOR_MASTER=") + value);
        } else if (a == "-SYSTEM" || a == "-S") {
            qor::env::put(std::string("QOR_SYSTEM=") + value);
        } else if (a == "-OUT" || a == "-O") {
            if (std::string_view(value) == "at") {
                const char* file = arg(argc, argv, i + 2);
                if (int err = qor_db_redirect_stdout(file, true)) out_failed(file, err);
            } else if (int err = qor_db_redirect_stdout(value, false)) {
                out_failed(value, err);
            }
        }
    }
}

// "-db"/"-DB" followed by all0..all5 or ALL0..ALL5 (exactly; what follows is
// ignored): the level, else -1.
int level_word(std::string_view rest)
{
    if (rest.size() < 4) return -1;
    const std::string_view word = rest.substr(0, 3);
    if (word != "all" && word != "ALL") return -1;
    if (rest[3] < '0' || rest[3] > '5') return -1;
    return rest[3] - '0';
}

// Step 6, "-db": deletes the selection file of the job folder.
void delete_selection_file()
{
    qor_printf(1, __FILE__, __LINE__, "SELECTファイルを削除→SELECTファイル無→全対象\n");
    qor_printf(1, __FILE__, __LINE__, "-dbxxx 指定でWKLIST.CSVを削除→デバッグは全対象\n");
    qor_printf(1, __FILE__, __LINE__, "-DBxxx 指定でWKLIST.CSVを削除しない→SELECTファイル指定した対象のみのデバッグが可能\n");
    qor_printf(1, __FILE__, __LINE__, "作図又は選択機能に関係ないものは-db,-DBどちらでも同じ動作になります\n");
    qor_printf(1, __FILE__, __LINE__, "WKLIST.CSVによる選択対象のみのデバッグ機能を復活しています\n");
    std::string folder = qor::env::get_or_empty("QOR_WKINP");
    if (folder.empty()) folder = qor_getwkinppath();
    qor::file::remove(qor::path::join(folder, "WKLIST.CSV"));
}

void add_trace(std::string_view name, int level)
{
    T_db_trace& e = db_trace_list[db_trace_count];
    qor::cp932::copy_to_field(e.name, sizeof e.name, name);
    e.level = static_cast<std::int16_t>(level);
    ++db_trace_count;
}

// Step 7: the trace list, from a source name or a trace-list file.
void trace_list(const std::string& name)
{
    db_trace_count = 0;
    std::memset(db_trace_list, 0, sizeof db_trace_list);
    const std::string ext = qor::cp932::to_lower_ascii(qor::path::extension(name));
    if (ext == ".c" || ext == ".cpp") {
        add_trace(name, 5);
        return;
    }
    std::string content;
    if (name.empty() || qor::file::read_all(name, content) != 0) {
        const std::string msg = "DBUG file[" + name + "] not found !!";
        qor_error("qor_db_strat", msg.c_str(), 0);
        db_level = -1;
        return;
    }
    std::string_view rest(content);
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string line(rest.substr(0, nl));
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;  // a blank line names no source
        line = qor::cp932::cut(line, 79);
        if (db_trace_count >= MAX_DB_TRACE) {
            qor_error("qor_db_strat", "DBUG file max(=200) over !!", 0);
            db_level = -1;
            return;
        }
        char fields[81][80];
        const int n = qor_strsplit(line.c_str(), " ", fields, 81);
        const int level = n >= 2 ? std::atoi(fields[1]) : 0;
        qor_printf(1, __FILE__, __LINE__, "file=[%s] level=(%d)\n", fields[0], level);
        add_trace(fields[0], level);
    }
}

// Step 10: the -ck/-CK debug switches (10 at most).
void check_switches(int argc, const char* const* argv)
{
    db_check_switches = T_db_check_switches{{}, 0, -1};
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = arg(argc, argv, i);
        if (!a.starts_with("-ck") && !a.starts_with("-CK")) continue;
        if (db_check_switches.count >= 10) {
            qor_printf(1, __FILE__, __LINE__, "DB NO MAX OVER (MAX=10)\n");
            break;
        }
        if (a.size() < 4) continue;  // no letter: nothing to record
        T_db_check_switch& s = db_check_switches.sw[db_check_switches.count];
        s.letter = a[3];
        const std::string_view num = a.substr(4);
        s.number = (num.starts_with("all") || num.starts_with("ALL"))
                       ? std::int16_t{-1}
                       : static_cast<std::int16_t>(std::atoi(std::string(num).c_str()));
        ++db_check_switches.count;
        db_check_switches.marker = 999;
    }
    if (db_check_switches.count > 0) {
        qor_printf(1, __FILE__, __LINE__, "************** NO DBUG START **********************\n");
    }
}

}  // namespace

// Returns 0. A "-OUT" file that cannot be opened is reported on standard
// error and ends the run with code 1.
int qor_db_start(int argc, const char* const* argv)
{
    // 1.
    db_start_tick = qor_tick_ms();

    // 2.
    folder_options(argc, argv);

    // 3.
    qor::signals::install_crash_handlers(qor_db_on_signal);
    qor_db_prepare_crash_lines();

    // 4.
    db_develop = static_cast<std::int16_t>(qor_read_trace_control(&db_nolibc, &db_nofilename));

    // 5.
    const char* program = arg(argc, argv, 0);
    qor::cp932::copy_to_field(db_program_path, sizeof db_program_path, program);
    delete[] db_call_stack;
    db_call_stack = new T_db_call[MAX_DB_FUNC]();
    db_call_depth = 0;
    db_name_stack.clear();
    qor::cp932::copy_to_field(db_error_msg, sizeof db_error_msg, std::string("EXE名[") + program + "]");
    db_level = -1;

    // 6.
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = arg(argc, argv, i);
        const bool lower = a.starts_with("-db");
        if (!lower && !a.starts_with("-DB")) continue;
        const int level = level_word(a.substr(3));
        std::string name;
        if (level >= 0) {
            db_level = static_cast<std::int16_t>(level);
        } else {
            name = std::string(a.substr(3));
            db_level = 999;
        }
        if (lower) {
            delete_selection_file();
        } else {
            qor_printf(1, __FILE__, __LINE__, "SELECTファイルを削除しません\n");
            qor_printf(1, __FILE__, __LINE__, "直近のWKLIST.CSV(作図選択した内容)のみのデバッグが可能です\n");
        }
        // 7.
        if (db_level == 999) trace_list(name);
        break;
    }

    // 8.
    if (db_level == -1 && qor::env::is_set("QOR_DB_LEVEL")) {
        db_level = static_cast<std::int16_t>(qor::env::get_int("QOR_DB_LEVEL"));
    }

    // 9.
    if (db_level != -1) {
        qor_printf(1, __FILE__, __LINE__,
                   "************** DBUG START(db_level=%d) argv[0]=%s argv[1]=%s**********************\n", db_level,
                   program, arg(argc, argv, 1));
    }

    // 10.
    check_switches(argc, argv);
    return 0;
}
