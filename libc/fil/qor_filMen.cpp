// qor_filMen: reads, writes, grows and releases the face data files of the
// job (540 to 542, the second set 570 to 572, and the drawing-link file 199)
// through their global record arrays (inc/qor_men.h, all growable).
//
// The counts come from the file's entry of men_kanri: max and yuk (the valid
// records); a read corrects a yuk beyond the records the file holds. The
// operation is mode % 10; mode / 10 == 1 makes the writing
// opens appending ones:
//   0 allocate the array and read the valid records into it
//   1 empty the array and give its storage back
//   2 write the valid records: the file then holds exactly them (mode 12:
//     they are appended to the file's old content)
//   3 grow by one block: yuk += max, the array resized to the new yuk
//     (records kept, new ones zero); 199 changes yuk but is not resized
//   4 create or empty the file (mode 14: create it only when missing)
//   5 allocate the array empty (199: nothing allocated)
//   6 to 9 nothing
// flag (0 and 5): non-zero allocates max records, or yuk when max is smaller;
// 0 allocates yuk, or 1 when yuk is 0.
//
// Results: 0 success (also for a number outside the set, listed as
// "ファイル番号ERROR", and for the "not suport" refusals of 199); 1 a file that
// cannot be opened or written (logged "qor_filMen open err"), a refused
// request (a count outside the array), a failed allocation, or men_kanri not
// loaded. A failed growth in operation 3 is listed and stops the pass.
#include "inc/qor_men.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/stop.h"

#include <climits>
#include <string>

namespace {

constexpr int kFailed = 1;

std::string data_path(int fno) { return qor_wkinp_path + std::string(qor_fil_name(fno)); }

int open_err(int fno, const std::string& path)
{
    qor_printf(1, __FILE__, __LINE__, "qor_filMen open err[%s] %d\n", path.c_str(), fno);
    return kFailed;
}

// The records to allocate for operations 0 and 5.
long long alloc_count(const QorMenFile& e, const T_fil_kanriL& k, int flag)
{
    if (flag != 0) {
        if (k.max < k.yuk) {
            qor_printf(2, __FILE__, __LINE__, "有効数をMAXとして処理続行 men mno=%d max(%d)→yuk(%d)\n", e.memno, k.max,
                       k.yuk);
            return k.yuk;
        }
        return k.max;
    }
    return k.yuk == 0 ? 1 : k.yuk;
}

int as_count(long long n) { return n > INT_MAX ? -1 : static_cast<int>(n); }

int read(const QorMenFile& e, T_fil_kanriL& k, int flag, const std::string& path)
{
    QorInFile f;
    if (!QorOpenIn(path, f)) return open_err(e.fno, path);
    QorArrayBase& a = *e.array;
    // A yuk beyond the file's records is damaged: corrected before it sizes the array.
    const std::int32_t declared = k.yuk;
    k.yuk = QorFileValid(a, &f, declared, "qor_filMen");
    const long long n = alloc_count(e, k, flag);
    // A length that does not match the count (QOR_CHECK_YUKO) is only logged;
    // an allocation that failed (listed by the template) or a read error is a failure.
    const int ret = QorAllocReadMemory(a, as_count(n), &f, declared, __FILE__, a.name(), 0);
    return n >= 0 && a.size() == static_cast<std::size_t>(n) && ret != 2 ? 0 : kFailed;
}

int write(const QorMenFile& e, const T_fil_kanriL& k, bool append, const std::string& path)
{
    const QorArrayBase& a = *e.array;
    // More valid records than the array holds would write what is not there:
    // the file is left as it is.
    if (k.yuk < 0 || static_cast<std::size_t>(k.yuk) > a.size()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filMen fno(%d) yuk(%d) outside %s(%zu): nothing written\n", e.fno, k.yuk,
                   a.name(), a.size());
        return kFailed;
    }
    const std::size_t bytes = static_cast<std::size_t>(k.yuk) * a.rec_size();
    const int err = append ? qor::file::append(path, a.bytes(), bytes) : qor::file::write_atomic(path, a.bytes(), bytes);
    return err != 0 ? open_err(e.fno, path) : 0;
}

int empty_file(const QorMenFile& e, bool append, const std::string& path)
{
    const int err = append ? qor::file::append(path, nullptr, 0) : qor::file::write_atomic(path, nullptr, 0);
    return err != 0 ? open_err(e.fno, path) : 0;
}

int grow(const QorMenFile& e, T_fil_kanriL& k)
{
    const long long yuk = static_cast<long long>(k.yuk) + k.max;
    if (yuk < 0 || yuk > INT_MAX) {
        qor_printf(1, __FILE__, __LINE__, "qor_filMen fno(%d) yuk(%d) + max(%d) refused\n", e.fno, k.yuk, k.max);
        return kFailed;
    }
    k.yuk = static_cast<std::int32_t>(yuk);
    if (e.fno == INP_ZMLINKDB_FILNO) {
        qor_error("qor_filMen", "not suport inp_zmlinkdb REalloc err", 0);
        return 0;
    }
    QorArrayBase& a = *e.array;
    if (!a.resize(static_cast<std::size_t>(yuk))) {
        qor_error(__FILE__, (std::string(a.name()) + " memory alloc err").c_str(), static_cast<int>(yuk));
        qor::stop(1);
    }
    return 0;
}

int allocate(const QorMenFile& e, const T_fil_kanriL& k, int flag)
{
    if (e.fno == INP_ZMLINKDB_FILNO) {
        qor_error("qor_filMen", "not suport inp_zmlinkdb alloc err", 0);
        return 0;
    }
    QorArrayBase& a = *e.array;
    return QorAllocMemory(a, as_count(alloc_count(e, k, flag)), __FILE__, a.name());
}

int run(int fno, int mode, int flag)
{
    const QorMenFile* e = qor_men_catalog(fno);
    if (!e) {
        qor_error("qor_filMen", "ファイル番号ERROR", fno);
        return 0;
    }
    const int op = mode % 10;
    const bool append = mode / 10 == 1;
    if (op < 0 || op > 5) return 0;
    const std::string path = data_path(fno);
    if (op == 1) {
        e->array->release();
        return 0;
    }
    if (op == 4) return empty_file(*e, append, path);
    if (static_cast<std::size_t>(e->memno) >= men_kanri.size()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filMen fno(%d) men_kanri is not loaded\n", fno);
        return kFailed;
    }
    T_fil_kanriL& k = men_kanri[static_cast<std::size_t>(e->memno)];
    switch (op) {
    case 0: return read(*e, k, flag, path);
    case 2: return write(*e, k, append, path);
    case 3: return grow(*e, k);
    default: return allocate(*e, k, flag);
    }
}

}  // namespace

int qor_filMen(int fno, int mode, int flag)
{
    QOR_DB_IN;
    int ret = run(fno, mode, flag);
    QOR_DB_OUT;
    return ret;
}
