// qor_error_member: the member list, the second writer of the error-list
// family (the part pass writes "WARNING_LOG.buhc" through it).
//
// A list line reads "%-6s %06d %s %s %s": the member-kind label left-aligned
// in six bytes, the member's number in six digits ("-00001" for none), the
// message, the tag of the code and the name of the reporting function. The
// writer keeps its own list, stream and line counter (never reset); it shares
// ERROR_COUNT and the QOR_KOZO rule with the general list. Without an open
// list the entry goes to the log and the debugger output as
// "[<kind>:<number>] <name>:<message>".
//
// Member numbers come from the loaded input arrays (files 111, 113, 115, 116,
// 134, 135, 136, 158 and 178), so this writer serves programs that loaded them.
#include "libc/etc/qor_etc.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/reset.h"
#include "platform/workers.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

QorErrorList g_list;
const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(qor_error_lists_lock());
    qor_error_list_end(g_list);
    g_list = QorErrorList{};
});

constexpr char kNoMember[] = "　";  // a full-width blank: the entry names no member
constexpr int kKindPurlinCleat = 12;

// The member number that `field` reads from record `index` of `array`, or -1
// when the array does not hold it (the refused index is logged).
template <class T, class Field>
int number_at(const QorRecords<T>& array, int index, Field field)
{
    const T* r = array.at(index);
    return r ? field(*r) : -1;
}

// The member's number and label for a kind and a record index.
void member_of(int kind, int index, int& number, const char*& label)
{
    label = qor_error_kindlabel(kind);
    if (!label) label = kNoMember;
    switch (kind) {
    case 0: number = number_at(kj_hashirah, index, [](const T_kj_hashirah& r) { return r.inphaship; }); break;
    case 1: number = number_at(kj_harih, index, [](const T_kj_harih& r) { return r.inpP; }); break;
    case 2:
    case 9: number = index; break;
    case 3: number = number_at(kj_braceYh, index, [](const T_kj_braceh& r) { return r.inpidx; }); break;
    case 4: number = number_at(kj_braceKh, index, [](const T_kj_braceh& r) { return r.inpidx; }); break;
    case 5: number = number_at(kj_moyah, index, [](const T_kj_moyadouh& r) { return r.inpP; }); break;
    case 6: number = number_at(kj_doubh, index, [](const T_kj_moyadouh& r) { return r.inpP; }); break;
    case 7: number = number_at(kj_Hosoku, index, [](const T_kj_Hosoku& r) { return r.inpidx; }); break;
    case 8: number = number_at(kj_Kanah, index, [](const T_kj_Kanah& r) { return r.nInpIdx; }); break;
    case 10:
        number = number_at(kj_nekoh, index, [](const T_kj_nekoh& r) { return r.inpidx; });
        // Set 1 is a girt cleat; any other set is a purlin cleat.
        if (index >= 0 && static_cast<std::size_t>(index) < kj_nekoh.size() &&
            kj_nekoh[static_cast<std::size_t>(index)].mdflg != 1)
            label = qor_error_kindlabel(kKindPurlinCleat);
        break;
    case 11: number = number_at(kj_braceKh, index, [](const T_kj_braceh& r) { return r.hozueidx; }); break;
    default: number = -1; break;  // 12 and kinds outside the table: no number
    }
}

// "[label number] message tag:name\n", the form the log shows.
std::string bracketed(const char* label, int number, const std::string& msg, const std::string& tag,
                      const std::string& name)
{
    char n[16];
    std::snprintf(n, sizeof n, "%06d", number);
    return "[" + std::string(label) + " " + n + "] " + msg + " " + tag + ":" + name + "\n";
}

// A command or an entry about a member already looked up.
int write_entry(const std::string& nm, const std::string& msg, int code, int kind, int number, const char* label)
{
    std::lock_guard<std::mutex> g(qor_error_lists_lock());
    if (qor_error_list_command(g_list, nm, msg)) return g_list.lines - 1;

    if (g_list.state == 0) {
        char where[48];
        std::snprintf(where, sizeof where, "[%d:%d]", kind, number);
        qor_printf(1, __FILE__, __LINE__, "%s %s:%s\n", where, nm.c_str(), msg.c_str());
        qor_debug_printf("%s %s:%s\n", where, nm.c_str(), msg.c_str());
        return g_list.lines - 1;
    }

    if (code == 0) code = QOR_ERR_W1;
    std::string tag;
    const int severity = qor_error_kind(code, tag);
    if (!qor_error_list_open(g_list)) {
        // The entry is not lost, and an error still counts as one.
        const int err = errno;
        qor_printf(1, __FILE__, __LINE__, "qor_error_member ERROR_FILE[%s] open err(%d)\n", g_list.path.c_str(), err);
        qor_printf(1, __FILE__, __LINE__, "%s", bracketed(label, number, msg, tag, nm).c_str());
        if (severity == 1) ++ERROR_COUNT;
        return g_list.lines - 1;
    }
    if (severity == 2 && qor::env::get_int("QOR_KOZO") != 0) return g_list.lines - 1;

    std::fprintf(g_list.fp, "%-6s %06d %s %s %s\n", label, number, msg.c_str(), tag.c_str(), nm.c_str());
    std::fflush(g_list.fp);
    // The log shows the bracketed form followed by an empty line.
    const std::string shown = bracketed(label, number, msg, tag, nm);
    qor_printf(1, __FILE__, __LINE__, "%s\n", shown.c_str());
    qor_debug_printf("%s\n", shown.c_str());
    ++g_list.lines;
    if (severity == 1) ++ERROR_COUNT;
    return g_list.lines - 1;
}

}  // namespace

// The member is looked up now (a work item sees the arrays as they are while
// it runs); inside a work item of run_workers the entry (or command) is
// written after the join, in work order, and the call returns the last line
// written so far.
int qor_error_member(const char* name, const char* message, int code, int kind, int index)
{
    std::string msg = qor::cp932::cut(message ? message : "", 2047);
    if (!msg.empty() && msg.back() == '\n') msg.pop_back();
    std::string nm = name ? name : "";

    int number = -1;
    const char* label = kNoMember;
    if (index == -1) kind = -1;
    else member_of(kind, index, number, label);

    if (qor::workers::in_work_item()) {
        qor::workers::emit([nm = std::move(nm), msg = std::move(msg), code, kind, number, label] {
            write_entry(nm, msg, code, kind, number, label);
        });
        std::lock_guard<std::mutex> g(qor_error_lists_lock());
        return g_list.lines - 1;
    }
    return write_entry(nm, msg, code, kind, number, label);
}
