// qor_filBuhin: reads, writes, resizes and releases the part data files of the
// job (numbers 501 to 560) through their global record arrays.
//
// The counts come from the file's entry of buh_kanri (number - 500): max (the
// planned records) and yuk (the valid records in the file and the array). The
// passes keep yuk; the layer only corrects, on a read, a yuk beyond the
// records the file holds (a missing file holds none), so that a damaged count
// sizes no array and makes no later whole write pad the file with zeros.
//
// mode 0 allocate the array and read the file's valid records into it
//      1 release the array
//      2 write the array's valid records to the file (the file is replaced)
//      3 resize the array to `arg` records (contents kept, new ones zero)
//      4 create the file, or empty it
//      5 allocate the array empty, without touching the file
// For modes 0 and 5 `arg` non-zero lets a room-class array allocate up to max.
//
// Results: 0 success (also for a number outside the set, which is listed as
// "ファイル番号ERROR", and for modes that do not apply to the number); 1 a
// file that cannot be written, a refused write, a failed allocation or length
// check, or a management table that is not loaded.
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/stop.h"

#include <climits>
#include <string>

namespace {

constexpr int kFailed = 1;

void open_err(int fno)
{
    qor_error("qor_filBuhin open err", std::string(qor_fil_name(fno)).c_str(), fno);
}

// The file of the number in the job folder; empty when the file-name table
// has no name for it.
std::string data_path(int fno)
{
    const std::string name(qor_fil_name(fno));
    return name.empty() ? std::string() : qor_wkinp_path + name;
}

// The management entry of the number, or null (logged) when buh_kanri is not loaded.
T_fil_kanriL* entry_of(int fno)
{
    T_fil_kanriL* e = buh_kanri.at(fno - 500);
    if (!e) qor_printf(1, __FILE__, __LINE__, "qor_filBuhin fno(%d) buh_kanri is not loaded\n", fno);
    return e;
}

// The records to allocate: max for a room-class array asked for room (yuk
// when max is smaller), otherwise yuk, or 1 when yuk is 0.
long long alloc_count(const QorBuhFile& f, const T_fil_kanriL& e, int arg)
{
    if (!f.exact && arg != 0) {
        if (e.max < e.yuk) {
            qor_printf(2, __FILE__, __LINE__, "有効数をMAXとして処理続行 buh mno=%d max(%d)→yuk(%d)\n", f.fno - 500,
                       e.max, e.yuk);
            return e.yuk;
        }
        return e.max;
    }
    return e.yuk == 0 ? 1 : e.yuk;
}

int read(const QorBuhFile& f, T_fil_kanriL& entry, int arg)
{
    QorArrayBase& a = *f.array;
    const std::string path = data_path(f.fno);
    QorInFile in;
    // A missing file is an empty file to the pass: the array is allocated all the same.
    const bool opened = !path.empty() && QorOpenIn(path, in);
    const std::int32_t declared = entry.yuk;
    entry.yuk = QorFileValid(a, opened ? &in : nullptr, declared, "qor_filBuhin");
    const T_fil_kanriL e = entry;
    const int ret = QorAllocReadMemory(a, static_cast<int>(alloc_count(f, e, arg)), opened ? &in : nullptr, declared,
                                       __FILE__, a.name(), 0);
    return ret == 0 ? 0 : kFailed;  // also a file that cannot be read
}

// Replaces the file with the array's valid records. More valid records than
// the array holds (an array never loaded, say), or a negative count, would
// cut the file: it is then left as it is and the call fails.
int write(const QorBuhFile& f, const T_fil_kanriL& e)
{
    const QorArrayBase& a = *f.array;
    const std::string path = data_path(f.fno);
    if (e.yuk < 0 || static_cast<unsigned long long>(e.yuk) > a.size()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filBuhin fno(%d) yuk(%d) outside %s(%zu): nothing written\n", f.fno,
                   e.yuk, a.name(), a.size());
        return kFailed;
    }
    if (path.empty() || qor::file::write_atomic(path, a.bytes(), static_cast<std::size_t>(e.yuk) * a.rec_size()) != 0) {
        open_err(f.fno);
        return kFailed;
    }
    return 0;
}

int empty_file(int fno)
{
    const std::string path = data_path(fno);
    if (path.empty() || qor::file::write_atomic(path, nullptr, 0) != 0) {
        open_err(fno);
        return kFailed;
    }
    return 0;
}

// Makes the array `count` records long; a growth that fails is listed and
// stops the pass, as every failed growth of a record array does.
int resize(const QorBuhFile& f, int count)
{
    QorArrayBase& a = *f.array;
    if (count < 0) {
        qor_printf(1, __FILE__, __LINE__, "qor_filBuhin fno(%d) resize to %d refused\n", f.fno, count);
        return kFailed;
    }
    if (!a.resize(static_cast<std::size_t>(count))) {
        qor_error(__FILE__, (std::string(a.name()) + " memory alloc err").c_str(), count);
        qor::stop(1);
    }
    return 0;
}

int run(int fno, int mode, int arg)
{
    const QorBuhFile* f = qor_buh_catalog(fno);
    if (!f) {
        qor_error("qor_filBuhin", "ファイル番号ERROR", fno);
        return 0;
    }
    if (!f->array) return mode == 4 ? empty_file(fno) : 0;
    if (mode < 0 || mode > 5) return 0;
    if (f->exact && (mode == 3 || mode == 5)) return 0;

    switch (mode) {
    case 1: f->array->release(); return 0;
    case 3: return resize(*f, arg);
    case 4: return empty_file(fno);
    default: break;
    }
    T_fil_kanriL* entry = entry_of(fno);
    if (!entry) return kFailed;
    if (mode == 0) return read(*f, *entry, arg);
    const T_fil_kanriL e = *entry;
    if (mode == 2) return write(*f, e);
    // 5: the array emptied and zero-filled to the allocation count.
    const long long count = alloc_count(*f, e, arg);
    return QorAllocMemory(*f->array, count > INT_MAX ? -1 : static_cast<int>(count), __FILE__, f->array->name());
}

}  // namespace

int qor_filBuhin(int fno, int mode, int arg)
{
    QOR_DB_IN;
    int ret = run(fno, mode, arg);
    QOR_DB_OUT;
    return ret;
}
