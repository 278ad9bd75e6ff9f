// qor_filBuhinerr: the overflow counter tables of the part set, file 480
// (part development, bh_errorlog) and file 481 (estimate run, sk_errorlog).
// A table is 100 entries of 8 bytes; the file holds exactly that block.
//
// mode 0 allocate the table zero-filled and read the file into it; a missing
//        file is created empty
//      1 release the table
//      2 write the table over the start of the existing file
//      5 allocate the table zero-filled, without touching the file
//
// Results: 0 success; -1 a number without a name, a file that cannot be
// created, read or written, or a write without a table; -5 a failed
// allocation in mode 0 (1 in mode 5); -6 a number or mode outside the set
// (listed).
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kNoFile = -1;
constexpr int kAllocErr = -5;
constexpr int kArgErr = -6;
constexpr int kReportCode = 100;
constexpr const char* kName = "qor_filBuhinErr";

struct Table {
    int fno;
    QorBlock<T_buh_errlog>* block;
    const char* label;
    const char* default_name;
};

const Table g_tables[] = {
    {BUH_ERRLOG_FILNO, &bh_errorlog, "部品展開ｴﾗｰ", "bh_errorlog.dat"},
    {SEK_ERRLOG_FILNO, &sk_errorlog, "積算実行ｴﾗｰ", "sk_errorlog.dat"},
};

const Table* table_of(int fno)
{
    for (const Table& t : g_tables)
        if (t.fno == fno) return &t;
    return nullptr;
}

// A message formatted as into the system's 256-byte buffer (cut on a character boundary).
void report(const char* format, const char* label, const std::string& path = std::string())
{
    char buf[1024];
    std::snprintf(buf, sizeof buf, format, label, path.c_str());
    qor_error(kName, qor::cp932::cut(buf, 255).c_str(), kReportCode);
}

bool allocate(const Table& t)
{
    if (t.block->assign_zero(QOR_BUHINERR_COUNT)) return true;
    report("%s memory alloc err", t.label);
    return false;
}

int read(const Table& t, const std::string& path)
{
    if (!allocate(t)) return kAllocErr;
    if (!qor::path::is_file(path)) {
        // A missing file is created empty; the table stays zero.
        if (qor::file::append(path, nullptr, 0) != 0) {
            report("%s file %s open err", t.label, path);
            return kNoFile;
        }
        return 0;
    }
    // The file is not trusted to hold the whole table: what it lacks stays zero.
    std::size_t got = 0;
    if (qor::file::read_at(path, 0, t.block->bytes(), t.block->size_bytes(), got) != 0) {
        // A file that is there but cannot be read: a failure, the table zero.
        std::memset(t.block->bytes(), 0, t.block->size_bytes());
        report("%s file %s open err", t.label, path);
        return kNoFile;
    }
    const std::size_t whole = got / sizeof(T_buh_errlog) * sizeof(T_buh_errlog);
    std::memset(t.block->bytes() + whole, 0, t.block->size_bytes() - whole);
    if (whole < t.block->size_bytes())
        qor_printf(1, __FILE__, __LINE__, "qor_filBuhinerr %s holds %zu of %d entries\n", path.c_str(),
                   whole / sizeof(T_buh_errlog), QOR_BUHINERR_COUNT);
    return 0;
}

int write(const Table& t, const std::string& path)
{
    if (t.block->size() != static_cast<std::size_t>(QOR_BUHINERR_COUNT)) {
        qor_printf(1, __FILE__, __LINE__, "qor_filBuhinerr filno(%d) table not allocated: nothing written\n", t.fno);
        return kNoFile;
    }
    // The table file must exist: it is written in place over its start.
    if (!qor::path::is_file(path) || qor::file::write_at(path, 0, t.block->bytes(), t.block->size_bytes()) != 0) {
        report("%s file %s open err", t.label, path);
        return kNoFile;
    }
    return 0;
}

int run(int fno, int mode)
{
    std::string name(qor_fil_name(fno));
    const Table* t = table_of(fno);
    if (name.empty()) {
        if (!t) return kNoFile;
        name = t->default_name;
    }
    if (!t) {
        qor_error("err_def", "filno err", fno);
        return kArgErr;
    }
    if (mode != 0 && mode != 1 && mode != 2 && mode != 5) {
        qor_error("err_def", "mode err", mode);
        return kArgErr;
    }
    const std::string path = qor_wkinp_path + name;
    switch (mode) {
    case 0: return read(*t, path);
    case 1: t->block->release(); return 0;
    case 2: return write(*t, path);
    default: return allocate(*t) ? 0 : 1;
    }
}

}  // namespace

int qor_filBuhinerr(int fno, int mode, int /*unused*/)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(2)) {
        qor_printf(1, __FILE__, __LINE__, "filno=%d\n", fno);
        qor_printf(1, __FILE__, __LINE__, "mode=%d\n", mode);
    }
    int ret = run(fno, mode);
    QOR_DB_OUT;
    return ret;
}
