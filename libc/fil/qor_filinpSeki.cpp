// qor_filinpSeki: reads, releases and writes the estimate data files of the
// job (numbers 401 to 456) through their global record arrays (inc/qor_sek.h).
//
// The counts come from the file's entry of sek_kanri (number - 400): max and
// yuk (the valid records, also the records read and written). The layer
// only corrects, on a read, a yuk beyond the records the file holds, so that
// a damaged count sizes no array and no later write pads the file with zeros.
//
// mode 0 allocate the array (arg non-zero: max, or yuk when max is smaller;
//        arg 0: yuk, or 1 when yuk is 0) and read the valid records into it
//        (408 and 409: as many as the file holds, up to the allocation)
//      1 release the array
//      2 write: arg -1 the valid records from the file's start, otherwise
//        record arg at its place (405: half arg of the first record). Whole
//        writes of 429, 430, 455 and 456 replace the file; every other write
//        changes the existing file in place and keeps what lies beyond.
//        Writes of 401 and 402 raise go_sek_trigger.dat.
//      other: nothing
//
// Results: 0 success (also for a number outside the set, listed as
// "ファイル番号ERROR"); 1 a file that cannot be opened or written ("qor_filinpSeki
// open err"), a failed allocation, a refused write (a count or a record outside
// the array), or sek_kanri not loaded.
#include "inc/qor_sek.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/path.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kHalfBytes = 1760;  // a half of the 3520-byte record of file 405

void open_err(int fno) { qor_error("qor_filinpSeki open err", std::string(qor_fil_name(fno)).c_str(), 0); }

// The file of the number in the job folder.
std::string data_path(int fno) { return qor_wkinp_path + std::string(qor_fil_name(fno)); }

void refused(int fno, const char* what, long long value, const QorArrayBase& a)
{
    qor_printf(1, __FILE__, __LINE__, "qor_filinpSeki fno(%d) %s(%lld) outside %s(%zu): nothing written\n", fno, what,
               value, a.name(), a.size());
}

int read(const QorSekFile& e, T_fil_kanriL& entry, int arg, const QorInFile& f)
{
    QorArrayBase& a = *e.array;
    // A yuk beyond the file's records is damaged: corrected before it sizes the array.
    entry.yuk = QorFileValid(a, &f, entry.yuk, "qor_filinpSeki");
    const T_fil_kanriL k = entry;
    long long n = 0;
    if (arg != 0) {
        n = k.max;
        if (k.max < k.yuk) {
            qor_printf(2, __FILE__, __LINE__, "有効数をMAXとして処理続行 sek mno=%d max(%d)→yuk(%d)\n", e.fno - 400,
                       k.max, k.yuk);
            n = k.yuk;
        }
    } else {
        n = k.yuk == 0 ? 1 : k.yuk;
    }
    // Plain and growable arrays alike hold exactly n zero records before the
    // read, so records the file lacks stay zero.
    bool ok = n >= 0 && n <= INT_MAX;
    if (ok) ok = a.growable() ? (a.clear(), a.resize(static_cast<std::size_t>(n))) : a.assign_zero(static_cast<std::size_t>(n));
    if (!ok) {
        if (!a.growable()) a.release();
        qor_error("qor_filinpSeki", (std::string(a.name()) + " memory alloc err").c_str(), 0);
        return kFailed;
    }
    long long want = static_cast<long long>(QorValidCount(a, e.up_to_alloc ? n : k.yuk));
    want = std::min<long long>(want, f.length / static_cast<long long>(a.rec_size()));
    if (want > 0) {
        const std::size_t bytes = static_cast<std::size_t>(want) * a.rec_size();
        std::size_t got = 0;
        if (int err = qor::file::read_at(f.path, 0, a.bytes(), bytes, got); err != 0) {
            std::memset(a.bytes(), 0, bytes);
            qor_printf(1, __FILE__, __LINE__, "qor_filinpSeki fno(%d) read err(%d) %s\n", e.fno, err, f.path.c_str());
            return kFailed;
        }
        const std::size_t whole = got / a.rec_size() * a.rec_size();
        std::memset(a.bytes() + whole, 0, bytes - whole);
    }
    return 0;
}

int write(const QorSekFile& e, const T_fil_kanriL& k, int arg, const std::string& path)
{
    const QorArrayBase& a = *e.array;
    const char* job = qor_wkinp_path.c_str();
    if (arg == -1) {
        if (k.yuk < 0 || static_cast<std::size_t>(k.yuk) > a.size()) {
            refused(e.fno, "yuk", k.yuk, a);
            return kFailed;
        }
        if (e.trigger) qor_make_trigger(job, "go_sek_trigger.dat");
        const std::size_t bytes = static_cast<std::size_t>(k.yuk) * a.rec_size();
        const int err = e.replace ? qor::file::write_atomic(path, a.bytes(), bytes)
                                  : (bytes == 0 ? 0 : qor::file::write_at(path, 0, a.bytes(), bytes));
        if (err != 0) {
            open_err(e.fno);
            return kFailed;
        }
        return 0;
    }
    std::size_t off = 0, len = a.rec_size();
    const std::uint8_t* from = nullptr;
    if (e.halves) {
        if (arg != 0 && arg != 1) return 0;  // neither half: nothing written
        off = static_cast<std::size_t>(arg) * kHalfBytes;
        len = kHalfBytes;
        if (a.empty()) {
            refused(e.fno, "arg", arg, a);
            return kFailed;
        }
        from = a.bytes() + off;
    } else {
        if (arg < 0 || static_cast<std::size_t>(arg) >= a.size()) {
            refused(e.fno, "arg", arg, a);
            return kFailed;
        }
        off = static_cast<std::size_t>(arg) * a.rec_size();
        from = a.record_bytes(static_cast<std::size_t>(arg));
    }
    if (e.trigger) qor_make_trigger(job, "go_sek_trigger.dat");
    if (qor::file::write_at(path, off, from, len) != 0) {
        open_err(e.fno);
        return kFailed;
    }
    return 0;
}

int run(int fno, int mode, int arg)
{
    if (mode != 0 && mode != 1 && mode != 2) return 0;

    // Reads and writes first open the file: a write that does not replace it
    // needs it to exist.
    const std::string path = data_path(fno);
    const QorSekFile* e = qor_sek_catalog(fno);
    const bool replaces = mode == 2 && arg == -1 && e && e->replace;
    QorInFile f;
    if (mode == 0 && !QorOpenIn(path, f)) {
        open_err(fno);
        return kFailed;
    }
    if (mode == 2 && !replaces && !qor::path::is_file(path)) {
        open_err(fno);
        return kFailed;
    }
    if (!e) {
        qor_error("qor_filinpSeki", "ファイル番号ERROR", fno);
        return 0;
    }
    if (mode == 1) {
        e->array->release();
        return 0;
    }
    T_fil_kanriL* k = sek_kanri.at(fno - 400);
    if (!k) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinpSeki fno(%d) sek_kanri is not loaded\n", fno);
        return kFailed;
    }
    return mode == 0 ? read(*e, *k, arg, f) : write(*e, *k, arg, path);
}

}  // namespace

int qor_filinpSeki(int fno, int mode, int arg)
{
    QOR_DB_IN;
    int ret = run(fno, mode, arg);
    QOR_DB_OUT;
    return ret;
}
