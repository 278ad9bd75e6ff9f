// qor_db_chk: the function trace behind QOR_DB_IN, QOR_DB_OUT and QOR_DB_CHK.
//
// While the trace runs (between the batch start-up and end) every entry and
// exit is kept on a stack of source paths, so that the crash report and the
// call-stack dump can name the running functions, and a second stack of names
// checks that entries and exits pair up. With a trace level set, entries and
// exits print banners, and level tests answer whether a source's detailed
// lines print: by db_level, or with db_level 999 by the first trace-list entry
// whose name starts the source's base name (without regard to letter case).
#include "libc/db/qor_db.h"

#include "platform/cp932.h"
#include "platform/path.h"
#include "platform/reset.h"
#include "platform/stop.h"
#include "platform/workers.h"

#include <unistd.h>

#include <climits>
#include <cstring>

std::int16_t db_level = -1;
T_db_call* db_call_stack = nullptr;
std::int16_t db_call_depth = -1;
std::vector<std::string> db_name_stack;
char db_last_in[80];
char db_last_out[80];
T_db_trace db_trace_list[MAX_DB_TRACE];
std::int16_t db_trace_count = 0;
std::int16_t db_develop = 0;
std::int16_t db_nolibc = 0;

namespace {

const bool g_registered = qor::register_reset([] {
    db_level = -1;
    delete[] db_call_stack;
    db_call_stack = nullptr;
    db_call_depth = -1;
    db_name_stack.clear();
    std::memset(db_last_in, 0, sizeof db_last_in);
    std::memset(db_last_out, 0, sizeof db_last_out);
    std::memset(db_trace_list, 0, sizeof db_trace_list);
    db_trace_count = 0;
    db_develop = 0;
    db_nolibc = 0;
});

// The running program's file (cp932), at most 259 bytes.
std::string module_path()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    return qor::cp932::cut(qor::cp932::from_utf8(std::string_view(buf, static_cast<std::size_t>(n))), 259);
}

// More than MAX_DB_FUNC nested entries in a development set-up: a missing
// QOR_DB_OUT or a misplaced QOR_DB_END. Reports and ends the run with code 1.
[[noreturn]] void overflow(const char* path)
{
    qor_printf(1, __FILE__, __LINE__, " MAX_DB_FUNC ERROR: QOR_DB_START or QOR_DB_OUTがない 可能性があります\n");
    qor_printf(1, __FILE__, __LINE__, " QOR_DB_ENDの位置が不正の可能性があります\n");
    qor_printf(1, __FILE__, __LINE__, " db_error_msg=[%s] ﾓｼﾞｭｰﾙﾊﾟｽ=[%s] fname=[%s]\n", db_error_msg,
               module_path().c_str(), path);
    qor_printf(1, __FILE__, __LINE__, " このメッセージは開発環境のみ出力されます\n");
    for (int i = MAX_DB_FUNC - 1; i >= MAX_DB_FUNC - 20; --i) {
        qor_printf(1, __FILE__, __LINE__, " [%4d] %s\n", i, db_call_stack[i].path);
    }
    qor_printf(1, __FILE__, __LINE__, " 処理を中止します\n");
    qor::stop(1);
}

void enter(const char* path)
{
    qor::cp932::copy_to_field(db_last_in, sizeof db_last_in, path);
    db_name_stack.emplace_back(path);
    if (db_call_depth < MAX_DB_FUNC) {
        T_db_call& e = db_call_stack[db_call_depth];
        qor::cp932::copy_to_field(e.path, sizeof e.path, path);
        e.used = 1;
        ++db_call_depth;
    } else if (db_develop == 1) {
        overflow(path);
    }
}

void leave(const char* path)
{
    qor::cp932::copy_to_field(db_last_out, sizeof db_last_out, path);
    // The stack holds paths cut to 61 bytes: compare the same cut.
    char cut[sizeof T_db_call::path];
    qor::cp932::copy_to_field(cut, sizeof cut, path);
    for (int i = db_call_depth - 1; i >= 0; --i) {
        if (db_call_stack[i].used && std::strcmp(db_call_stack[i].path, cut) == 0) {
            for (int k = i; k < db_call_depth; ++k) db_call_stack[k].used = 0;
            db_call_depth = static_cast<std::int16_t>(i);
            break;
        }
    }
    if (db_name_stack.empty() || db_name_stack.back() != path) {
        qor_printf(2, __FILE__, __LINE__,
                   "QOR_DB_INかQOR_DB_OUTが関数を含めCALL上位でどこかで抜けている 又はQOR_DB_OUTが多いい fname=%s\n",
                   path);
        for (auto it = db_name_stack.rbegin(); it != db_name_stack.rend(); ++it) {
            qor_printf(2, __FILE__, __LINE__, "[%s]\n", it->c_str());
        }
    }
    if (!db_name_stack.empty()) db_name_stack.pop_back();
}

// A source of the batch library itself (our paths are relative to the source root).
bool is_library_source(std::string_view path)
{
    const std::string p = qor::path::normalize(path);
    return p.starts_with("libc/") || p.find("/libc/") != std::string::npos;
}

}  // namespace

// mode 0, line 0: entry; mode 0, other line: exit; other modes: level test.
// Returns, for a level test, 1 when lines of that level print for this
// source, else 0; entries and exits return 0.
int qor_db_chk(int mode, const char* path, int line)
{
    const char* p = path ? path : "";
    if (mode == 0) {
        if (db_call_depth < 0 || !db_call_stack) return 0;
        // The stacks follow the thread that started the trace; work items of
        // run_workers (on worker threads) leave them alone and only print.
        if (!qor::workers::in_work_item()) {
            if (line == 0) {
                enter(p);
            } else {
                leave(p);
            }
        }
    }
    if (db_level == -1) return 0;

    const bool kestrin = qor_get_flavour() == QOR_FLAVOUR_KESTRIN;
    const std::string base = qor::path::basename(p);
    // In the batch flavour "nolibc" leaves the library's own sources out.
    if (!kestrin && db_nolibc && is_library_source(p)) return 0;

    if (db_level == 999) {
        const T_db_trace* hit = nullptr;
        for (int i = 0; i < db_trace_count && i < MAX_DB_TRACE; ++i) {
            const std::string name = qor::cp932::from_field(db_trace_list[i].name, sizeof db_trace_list[i].name);
            if (base.size() >= name.size() && qor::cp932::equals_nocase(std::string_view(base).substr(0, name.size()), name)) {
                hit = &db_trace_list[i];
                break;
            }
        }
        if (!hit) return 0;
        if (mode != 0) return hit->level >= mode ? 1 : 0;
    } else if (mode != 0) {
        return db_level >= mode ? 1 : 0;
    }

    // Banners: Kestrin names the base name up to its first '.', the batch
    // flavour the whole path (and the line of an exit).
    std::string name = p;
    if (kestrin) {
        const std::size_t dot = qor::cp932::find_char(base, '.');
        name = dot == std::string::npos ? base : base.substr(0, dot);
    }
    if (line == -1) {
        qor_printf(1, __FILE__, __LINE__, " ERROR:QOR_DB_CHK ERR!! (level==0) -> return(0)\n");
    } else if (line == 0) {
        qor_printf(1, __FILE__, __LINE__, "####### << %s >> IN           #######\n", name.c_str());
    } else if (kestrin) {
        qor_printf(1, __FILE__, __LINE__, "$$$$$$$ >> %s << OUT          $$$$$$$\n", name.c_str());
    } else {
        qor_printf(1, __FILE__, __LINE__, "$$$$$$$ >> %s << OUT LINE:%d  $$$$$$$\n", p, line);
    }
    return 0;
}
