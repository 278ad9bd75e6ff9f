// qor_filmas: reads, releases and writes the master files of the
// installation through their global record arrays (inc/qor_mas.h).
//
// mode 0  read file fno into its array, sized to the file's records (at least 1)
//      10 the same, sized to the slot's max in mas_kanri (the file's records
//         when it holds more: an array never holds fewer records than its count)
//      1  release the array
//      2  write the slot's valid records of the array into the master folder
//         (the file is replaced)
// Each read stores the file's record count in the number's slot of mas_kanri.
// Reading 30, the steel registry, also builds kzm_base (every registered base
// file, in registry order) and kzm_size (every registered size file, merged
// with the job's own sizes by qor_filmasKZ); -30 reads the registry alone.
//
// Results: modes 0 and 10: 0, or 1 on a failure (listed in the error list);
// mode 1: 0, or -1 for a number outside the set; mode 2: 2 when written, 1
// when not; other modes: the mode value, nothing done. A number outside the
// set is listed as "ファイル番号ERROR" and answers the mode value (reads) or 2.
// Counts from mas_kanri and lengths of files are not trusted: reads and
// writes stay inside the arrays and report what they clamp.
#include "inc/qor_mas.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kYousetsuPageBytes = 1600;  // file 87 is written as two 800-byte records
constexpr int kLinesPerPage = 10;          // 80-byte lines in an 800-byte page of file 87

// Base files of the registry: their records are T_kzm_base and go to kzm_base.
bool registry_base_file(int fno)
{
    return (fno >= 49 && fno <= 52) || (fno >= 54 && fno <= 56) || (fno >= 58 && fno <= 63) || fno == 65 ||
           (fno >= 67 && fno <= 69) || fno == 78 || fno == 79 || fno == 83 || (fno >= 93 && fno <= 95) ||
           (fno >= 215 && fno <= 218) || fno == 226;
}
// Size files a job may extend with a file of the same name in its folder.
bool job_extends(int fno)
{
    return (fno >= 31 && fno <= 33) || fno == 35 || (fno >= 37 && fno <= 48) || fno == 53 || fno == 57;
}
// Registry files read under their K variant when flagged.
bool registry_kvariant(int fno) { return fno == 56 || fno == 58 || fno == 68; }

bool kflag_set(int kflag) { return kflag == 2 || kflag == 8; }

// The name of file fno from the file-name table, or its K variant: the last
// four characters (".mas") replaced by "K.mas".
std::string file_name(int fno, bool variant, int mode)
{
    std::string name(qor_fil_name(fno));
    if (!variant) return name;
    name = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + "K.mas";
    if (QOR_DB_CHK(1)) {
        qor_printf(1, __FILE__, __LINE__, " zuvav : mode(%d)\n", mode);
        qor_printf(1, __FILE__, __LINE__, " zuvav : mode(%d), fname[%s]\n", mode, name.c_str());
    }
    return name;
}

std::string folder_of(QorMasFolder f)
{
    switch (f) {
    case QorMasFolder::system: return qor::path::with_sep(qor_getsystempath(nullptr));
    case QorMasFolder::gfont: return qor::path::with_sep(qor_getsystempath(nullptr)) + "Gfont/";
    default: return qor::path::with_sep(qor_getmasterpath(nullptr));
    }
}

CQorKanri& slot(int memno) { return mas_kanri[static_cast<std::size_t>(memno)]; }

// Stores a record count in a slot (its yuk is 16 bits: a larger count is
// logged and kept at the largest value).
void store_count(int memno, long long count)
{
    if (count > INT16_MAX) {
        qor_printf(1, __FILE__, __LINE__, "qor_filmas mas_kanri[%d] count(%lld) over %d: clamped\n", memno, count,
                   INT16_MAX);
        count = INT16_MAX;
    }
    slot(memno).yuk = static_cast<std::int16_t>(count);
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, "有効ﾚｺｰﾄﾞ数[%d] ＊ ", slot(memno).yuk);
}

// The job's own sizes are used when the job folder is set and is not the master folder.
int job_flag()
{
    if (qor_wkinp_path.empty()) return 0;
    const std::string job = qor::path::normalize(qor::path::with_sep(qor_wkinp_path));
    const std::string mas = qor::path::normalize(qor::path::with_sep(qor_getmasterpath(nullptr)));
    return qor::cp932::equals_nocase(job, mas) ? 0 : 1;
}

// ---- Reading -----------------------------------------------------------------------

// Joint lists (26, 28, 29): the allocated records, read while the file has whole records.
int read_joint_list(const QorMasFile& e, const QorInFile& f, int alloc)
{
    QorArrayBase& a = *e.array;
    if (QorAllocMemory(a, alloc, __FILE__, a.name()) != 0) return kFailed;
    const long long recs = std::min<long long>(f.length / static_cast<long long>(a.rec_size()),
                                               static_cast<long long>(a.size()));
    if (recs <= 0) return 0;
    std::size_t got = 0;
    const std::size_t bytes = static_cast<std::size_t>(recs) * a.rec_size();
    if (int err = qor::file::read_at(f.path, 0, a.bytes(), bytes, got); err != 0) {
        std::memset(a.bytes(), 0, bytes);
        qor_printf(1, __FILE__, __LINE__, "qor_filmas %s read err(%d) %s\n", a.name(), err, f.path.c_str());
        return kFailed;
    }
    const std::size_t whole = got / a.rec_size() * a.rec_size();
    std::memset(a.bytes() + whole, 0, bytes - whole);
    return 0;
}

// Reads file fno into its array and stores its count (for 30 the registry
// alone); `entry` receives the number's catalogue entry, null outside the set.
// A missing optional file only sets the count to 0.
int read_file(int fno, int mode, int kflag, const QorMasFile*& entry)
{
    const int num = fno == -KZM_TOUROKU_FILNO ? KZM_TOUROKU_FILNO : fno;
    entry = qor_mas_catalog(num);
    const QorMasFolder folder = entry ? entry->folder : QorMasFolder::master;
    const std::string name = file_name(num, entry && entry->kvariant && kflag_set(kflag), mode);
    const std::string path = folder_of(folder) + name;

    QorInFile f;
    if (!QorOpenIn(path, f)) {
        if (entry && entry->optional) {
            store_count(entry->memno, 0);
            return 0;
        }
        qor_error("qor_filemas open err", name.c_str(), 0);
        return kFailed;
    }
    if (!entry) {
        qor_error("qor_filmas", "ファイル番号ERROR", fno);
        return mode;
    }

    QorArrayBase& a = *entry->array;
    const long long records = f.length / entry->count_size;
    store_count(entry->memno, records);
    const long long count = slot(entry->memno).yuk;
    long long alloc = count;
    if (mode == 10) {
        alloc = slot(entry->memno).max;
        if (alloc < count) {
            qor_printf(2, __FILE__, __LINE__, "有効数をMAXとして処理続行 mas mno=%d max(%lld)→yuk(%lld)\n",
                       entry->memno, alloc, count);
            alloc = count;
        }
    }
    if (alloc < 1) alloc = 1;

    if (num == MAS_TUGITELIST_FILNO || num == MAS_SHTUGILIST_FILNO || num == MAS_ELETUGILIST_FILNO)
        return read_joint_list(*entry, f, static_cast<int>(alloc));
    long long nread = count;
    if (num == MAS_YOUSETSU_PAGE_FILNO) {
        // Counted in 80-byte lines, held as 800-byte pages of ten lines: every
        // whole page is read, so the two pages a write stores come back.
        nread = count / kLinesPerPage;
        alloc = std::max<long long>(alloc / kLinesPerPage, 1);
    }
    // A failed allocation, length check or read.
    return QorAllocReadMemory(a, static_cast<int>(alloc), &f, static_cast<int>(nread), __FILE__, a.name(), 0) == 0
               ? 0
               : kFailed;
}

// One registration that names a file and a slot, with its paths.
struct Entry {
    bool use = false;
    int file = 0;
    int memno = 0;
    bool base = false;
    std::string path;      // master folder + name
    std::string job_path;  // job folder + name, when the job may extend the file
};

Entry registration(int i, int kflag, int kjflg)
{
    Entry e;
    const T_kzm_touroku& r = kzm_touroku[static_cast<std::size_t>(i)];
    const int file = r.sizeFileNo, memno = r.sizeCountNo;
    if (file == -1 || memno == -1) return e;
    if (memno < 0 || static_cast<std::size_t>(memno) >= mas_kanri.size()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filmas kzm_touroku[%d] slot(%d) outside mas_kanri(%zu): skipped\n", i,
                   memno, mas_kanri.size());
        return e;
    }
    e.use = true;
    e.file = file;
    e.memno = memno;
    e.base = registry_base_file(file);
    const std::string name = file_name(file, registry_kvariant(file) && kflag_set(kflag), 0);
    e.path = folder_of(QorMasFolder::master) + name;
    if (kjflg && job_extends(file)) e.job_path = qor_wkinp_path + name;
    return e;
}

// Builds kzm_base and kzm_size from the registry just read.
int build_steel_tables(int kflag)
{
    const int kjflg = job_flag();
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, " ==> kjflg(%d)\n", kjflg);
    const int regs = static_cast<int>(QorValidCount(kzm_touroku, slot(KZM_TOUROKU_MEMNO).yuk));

    // Counting pass.
    long long size_total = 0, base_total = 0;
    for (int i = 0; i < regs; ++i) {
        const Entry e = registration(i, kflag, kjflg);
        if (!e.use) continue;
        const long long len = std::max<std::int64_t>(qor::file::size_of(e.path), 0);
        if (e.base) {
            store_count(e.memno, len / static_cast<long long>(sizeof(T_kzm_base)));
            base_total += slot(e.memno).yuk;
            continue;
        }
        long long count = len / static_cast<long long>(sizeof(T_kzm_size));
        const std::int64_t jlen = e.job_path.empty() ? -1 : qor::file::size_of(e.job_path);
        long long add = jlen > 0 ? jlen / static_cast<long long>(sizeof(T_kzm_size)) : 0;
        store_count(e.memno, count + add);
        size_total += slot(e.memno).yuk;
    }

    if (size_total <= 0 || !kzm_size.assign_zero(static_cast<std::size_t>(size_total))) {
        qor_error("qor_filemas", "鋼材ｻｲｽﾞﾏｽﾀｰ calloc err", 0);
        return kFailed;
    }
    if (base_total <= 0 || !kzm_base.assign_zero(static_cast<std::size_t>(base_total))) {
        qor_error("qor_filemas", "鋼材ﾍﾞｰｽﾏｽﾀｰ calloc err", 0);
        return kFailed;
    }

    // Loading pass.
    int base_pos = 0, size_pos = 0;
    for (int i = 0; i < regs; ++i) {
        const Entry e = registration(i, kflag, kjflg);
        if (!e.use) continue;
        QorInFile f;
        if (!QorOpenIn(e.path, f)) {
            qor_error("qor_filemas kz open err", e.path.c_str(), 0);
            return kFailed;
        }
        T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(i)];
        if (e.base) {
            const long long room = static_cast<long long>(kzm_base.size()) - base_pos;
            long long n = std::max<long long>(slot(e.memno).yuk, 0);
            if (n > room) {
                qor_printf(1, __FILE__, __LINE__, "qor_filmas kzm_touroku[%d] %lld bases over kzm_base(%zu): %lld kept\n",
                           i, n, kzm_base.size(), room);
                n = room;
            }
            const long long in_file = std::min<long long>(n, f.length / static_cast<long long>(sizeof(T_kzm_base)));
            std::size_t got = 0;
            if (in_file > 0) {
                const int err = qor::file::read_at(f.path, 0, kzm_base.data() + base_pos,
                                                   static_cast<std::size_t>(in_file) * sizeof(T_kzm_base), got);
                if (err != 0) {
                    qor_printf(1, __FILE__, __LINE__, "qor_filmas kzm_touroku[%d] %s read err(%d)\n", i,
                               f.path.c_str(), err);
                    return kFailed;
                }
            }
            reg.extra1 = static_cast<std::int16_t>(base_pos);
            base_pos += static_cast<int>(n);
            reg.extra2 = static_cast<std::int16_t>(base_pos - 1);
            continue;
        }
        if (qor_filmasKZ(&f, kjflg, i, slot(e.memno).yuk, e.path.c_str(), e.job_path.c_str(), &size_pos) < 0)
            return kFailed;
    }
    return 0;
}

int read(int fno, int mode, int kflag)
{
    const QorMasFile* entry = nullptr;
    const int ret = read_file(fno, mode, kflag, entry);
    if (ret != 0 || !entry || entry->fno != KZM_TOUROKU_FILNO || fno < 0) return ret;
    return build_steel_tables(kflag);
}

// ---- Release and write ------------------------------------------------------------------

int release(int fno)
{
    const QorMasFile* e = qor_mas_catalog(fno);
    if (!e) {
        qor_error("qor_filmas qor_free", "ファイル番号ERROR", fno);
        return -1;
    }
    e->array->release();
    if (fno == KZM_TOUROKU_FILNO) {
        kzm_size.release();
        kzm_base.release();
    }
    return 0;
}

int write(int fno, int mode, int kflag)
{
    const QorMasFile* e = qor_mas_catalog(fno);
    if (!e || !e->writable || fno < 0) {
        qor_error("qor_filmas write", "ファイル番号ERROR", fno);
        return mode;
    }
    const QorArrayBase& a = *e->array;
    const std::string name = file_name(fno, e->kvariant && kflag_set(kflag), mode);
    const std::string path = folder_of(QorMasFolder::master) + name;
    int err = 0;
    if (fno == MAS_YOUSETSU_PAGE_FILNO) {
        // Exactly two pages; what the array does not hold is written as zeros.
        std::string bytes(kYousetsuPageBytes, '\0');
        std::memcpy(bytes.data(), a.bytes(), std::min<std::size_t>(a.size_bytes(), bytes.size()));
        err = qor::file::write_atomic(path, bytes.data(), bytes.size());
    } else {
        const int yuk = slot(e->memno).yuk;
        // More valid records than the array holds (an array never read, say)
        // would write what is not there: the file is left as it is.
        if (yuk < 0 || static_cast<std::size_t>(yuk) > a.size()) {
            qor_printf(1, __FILE__, __LINE__, "qor_filmas fno(%d) yuk(%d) outside %s(%zu): nothing written\n", fno, yuk,
                       a.name(), a.size());
            return kFailed;
        }
        err = qor::file::write_atomic(path, a.bytes(), static_cast<std::size_t>(yuk) * a.rec_size());
    }
    if (err != 0) {
        qor_error("qor_filemas open err", name.c_str(), 0);
        return kFailed;
    }
    return mode;
}

int run(int fno, int mode, int kflag)
{
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, " >>> fno(%d), mode(%d)\n", fno, mode);
    if (mas_kanri.empty()) {
        qor_error("qor_filemas", "mas_kanri not alloc", 0);
        return kFailed;
    }
    switch (mode) {
    case 0:
    case 10: return read(fno, mode, kflag);
    case 1: return release(fno);
    case 2: return write(fno, mode, kflag);
    default: return mode;
    }
}

}  // namespace

int qor_filmas(int fno, int mode, int kflag)
{
    QOR_DB_IN;
    int ret = run(fno, mode, kflag);
    QOR_DB_OUT;
    return ret;
}
