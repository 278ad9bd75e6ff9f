// qor_filkanri: the management files of the job data files and their tables.
//
// A management file is a bare array of entries, one per file of its set:
// 8-byte CQorKanri entries for files 1 (masters) and 3 (drawings), 16-byte
// T_fil_kanriL entries for files 2 (input), 4 (estimate), 5 (parts) and
// 6 (faces). Reading a job's file takes max and limit of each entry from the
// file of the same name in the master root (the installation's reference),
// and keeps limit at least max. Every failure is written to the error list
// under "qor_filkanri" and stops the run (qor::stop(1)): a console program
// exits with status 1, an in-process engine run unwinds to its entry.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/stop.h"

#include <cstdio>
#include <cstring>
#include <string>

QorBlock<CQorKanri> mas_kanri("mas_kanri");
QorBlock<T_fil_kanriL> inp_kanri("inp_kanri");
QorBlock<CQorKanri> sak_kanri("sak_kanri");
QorBlock<T_fil_kanriL> sek_kanri("sek_kanri");
QorBlock<T_fil_kanriL> buh_kanri("buh_kanri");
QorBlock<T_fil_kanriL> men_kanri("men_kanri");
QorBlock<T_fil_kanriL> buh_kanri_comp("buh_kanri_comp");

namespace {

constexpr const char* kName = "qor_filkanri";
constexpr int kOpenErr = -1;
constexpr int kAllocErr = -5;
constexpr int kArgErr = -9;

enum class Folder { master, job };

// One kind (fkubun) of management table.
struct Kind {
    int fkubun;
    int file;            // record of file_name.dat naming the management file
    const char* label;   // the set in messages
    int entries;
    bool is_long;        // T_fil_kanriL entries, else CQorKanri
    QorArrayBase* table;
    Folder folder;
    const char* sub;     // subfolder of the comparison copies, else null
};

const Kind g_kinds[] = {
    {0, 1, "マスター", 100, false, &mas_kanri, Folder::master, nullptr},
    {1, 2, "入力", 200, true, &inp_kanri, Folder::job, nullptr},
    {2, 3, "作図", 100, false, &sak_kanri, Folder::job, nullptr},
    {3, 4, "積算", 100, true, &sek_kanri, Folder::job, nullptr},
    {4, 5, "部品", 100, true, &buh_kanri, Folder::job, nullptr},
    {5, 5, "比較部品", 100, true, &buh_kanri_comp, Folder::job, "BUHHACHUU"},
    {6, 5, "比較部品", 100, true, &buh_kanri_comp, Folder::job, "BUHBEFORE"},
    {7, 6, "面生成", 100, true, &men_kanri, Folder::job, nullptr},
    {8, 5, "比較部品", 100, true, &buh_kanri_comp, Folder::master, "UserMark"},
};

const Kind* find_kind(int fkubun)
{
    for (const Kind& k : g_kinds)
        if (k.fkubun == fkubun) return &k;
    return nullptr;
}

std::size_t entry_size(const Kind& k) { return k.is_long ? sizeof(T_fil_kanriL) : sizeof(CQorKanri); }

void error(const std::string& message, int code = 0) { qor_error(kName, message.c_str(), code); }

std::string format(const char* fmt, const char* a, const char* b = "")
{
    char buf[600];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// The path of the kind's file: its folder (a separator added when missing),
// then the name of the management file from the file-name table.
std::string kind_path(const Kind& k)
{
    std::string folder = k.folder == Folder::master ? std::string(qor_getmasterpath(nullptr)) : qor_wkinp_path;
    if (k.sub) folder = qor::path::with_sep(folder) + k.sub;
    return qor::path::with_sep(folder) + std::string(qor_fil_name(k.file));
}

// The four fields of an entry of either form, by value.
struct Fields {
    long long max, yuk, limit;
};
Fields get(const Kind& k, const std::uint8_t* e)
{
    if (k.is_long) {
        T_fil_kanriL v;
        std::memcpy(&v, e, sizeof v);
        return {v.max, v.yuk, v.limit};
    }
    CQorKanri v;
    std::memcpy(&v, e, sizeof v);
    return {v.max, v.yuk, v.limit};
}
void put(const Kind& k, std::uint8_t* e, const Fields& f)
{
    if (k.is_long) {
        T_fil_kanriL v;
        std::memcpy(&v, e, sizeof v);
        v.max = static_cast<std::int32_t>(f.max);
        v.yuk = static_cast<std::int32_t>(f.yuk);
        v.limit = static_cast<std::int32_t>(f.limit);
        std::memcpy(e, &v, sizeof v);
    } else {
        CQorKanri v;
        std::memcpy(&v, e, sizeof v);
        v.max = static_cast<std::int16_t>(f.max);
        v.yuk = static_cast<std::int16_t>(f.yuk);
        v.limit = static_cast<std::int16_t>(f.limit);
        std::memcpy(e, &v, sizeof v);
    }
}

// Reads `count` entries from `first` of the file into `dst`; what the file
// does not hold stays zero (logged at level 2). False when it cannot be opened.
bool read_entries(const Kind& k, const std::string& path, int first, int count, std::uint8_t* dst)
{
    const std::size_t esz = entry_size(k);
    const std::size_t want = esz * static_cast<std::size_t>(count);
    std::memset(dst, 0, want);
    if (!qor::path::is_file(path)) return false;
    std::size_t got = 0;
    if (qor::file::read_at(path, esz * static_cast<std::size_t>(first), dst, want, got) != 0) return false;
    if (got < want) {
        std::memset(dst + got / esz * esz, 0, want - got / esz * esz);
        qor_printf(2, __FILE__, __LINE__, "%s管理ファイル %s short read (%zu/%zu bytes)\n", k.label, path.c_str(),
                   got, want);
    }
    return true;
}

// Reads entries first .. first + count - 1 into the kind's table, then, for
// every kind but the masters, takes max and limit from the reference file.
int read_kind(const Kind& k, int first, int count, bool whole)
{
    const char* label = k.fkubun == 5 || k.fkubun == 6 || k.fkubun == 8 ? (whole ? "比較部品" : "入力部品") : k.label;
    const std::size_t esz = entry_size(k);
    std::uint8_t* dst = k.table->bytes() + esz * static_cast<std::size_t>(first);
    const std::string path = kind_path(k);
    if (!read_entries(k, path, first, count, dst)) {
        error(format("%s管理ファイル %s open err", label, path.c_str()));
        if (whole) error(format("%s管理ファイル read error", label));
        return kOpenErr;
    }
    if (k.fkubun == 0) return 0;

    const std::string ref_path = std::string(qor_getmasterrootpath()) + std::string(qor_fil_name(k.file));
    QorRecords<std::uint8_t> ref(false);
    if (!ref.assign_zero(esz * static_cast<std::size_t>(count))) {
        error(format("%s管理ファイル max memory alloc", label));
        if (whole) error(format("%s管理ファイル read error", label));
        return kAllocErr;
    }
    if (!read_entries(k, ref_path, first, count, ref.data())) {
        error(format("%s管理ファイルMAX %s open err", label, ref_path.c_str()));
        if (whole) error(format("%s管理ファイル read error", label));
        return kOpenErr;
    }
    for (int j = 0; j < count; ++j) {
        const int i = first + j;
        Fields job = get(k, dst + esz * static_cast<std::size_t>(j));
        const Fields r = get(k, ref.data() + esz * static_cast<std::size_t>(j));
        job.max = r.max;
        job.limit = r.limit;
        if (job.limit < job.max) {
            qor_printf(2, __FILE__, __LINE__, "%s管理[%d] MAXをLIMITとして処理続行 limit(%lld)→(%lld)\n", label, i,
                       job.limit, job.max);
            job.limit = job.max;
        }
        // The weld files 165 and 166 come with the installation: their counts too.
        if (k.fkubun == 1 && whole && (i == 65 || i == 66)) job.yuk = r.yuk;
        put(k, dst + esz * static_cast<std::size_t>(j), job);
    }
    return 0;
}

int allocate(const Kind& k)
{
    if (!k.table->assign_zero(static_cast<std::size_t>(k.entries))) {
        error(format("%s管理ファイル memory alloc", k.label));
        return kAllocErr;
    }
    return 0;
}

// Writes entry mno, or the whole table with mno -1, into the job's file: a
// whole table replaces the file (temporary file and rename), one entry is
// written in place (the file is created when missing).
int write_kind(const Kind& k, int mno)
{
    const std::size_t esz = entry_size(k);
    const std::string path = kind_path(k);
    if (k.table->size() != static_cast<std::size_t>(k.entries)) {
        error(format("%s管理ファイル %s write error", k.label, path.c_str()));
        return kArgErr;
    }
    int err = mno == -1 ? qor::file::write_atomic(path, k.table->bytes(), k.table->size_bytes())
                        : qor::file::write_at(path, esz * static_cast<std::size_t>(mno),
                                              k.table->record_bytes(static_cast<std::size_t>(mno)), esz);
    if (err != 0) {
        error(format("%s管理ファイル %s open err", k.label, path.c_str()));
        return kOpenErr;
    }
    return 0;
}

int run(int mode, int fkubun, int mno)
{
    if (mode != 0 && mode != 1 && mode != 2 && mode != 3 && mode != 10) {
        error("mode err", mode);
        return kArgErr;
    }
    const Kind* k = find_kind(fkubun);
    if (mode == 2 && fkubun == 0) {
        error("ﾏｽﾀｰ管理ﾌｧｲﾙのUPDATEはできません");
        return kArgErr;
    }
    if (!k || (mode == 2 && k->sub)) {
        error("fkubun err", fkubun);
        return kArgErr;
    }
    // The entry index addresses the table: it must lie inside it.
    if ((mode == 10 || mode == 2) && (mno < (mode == 2 ? -1 : 0) || mno >= k->entries)) {
        error("mno err", mno);
        return kArgErr;
    }
    switch (mode) {
    case 0: {
        int r = allocate(*k);
        return r != 0 ? r : read_kind(*k, 0, k->entries, true);
    }
    case 1:
        k->table->release();
        return 0;
    case 2:
        return write_kind(*k, mno);
    case 3:
        return allocate(*k);
    default: {  // 10
        if (k->table->size() != static_cast<std::size_t>(k->entries)) {
            int r = allocate(*k);
            if (r != 0) return r;
        }
        return read_kind(*k, mno, 1, false);
    }
    }
}

}  // namespace

int qor_filkanri(int mode, int fkubun, int mno)
{
    QOR_DB_IN;
    int ret = run(mode, fkubun, mno);
    QOR_DB_OUT;
    if (ret != 0) qor::stop(1);
    return 0;
}
