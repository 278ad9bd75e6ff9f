// qor_filBuhincomp: reads one part file of an earlier part set into its
// comparison array, and releases that array again. The mark passes compare
// the freshly developed parts with these sets.
//
// Folder kinds: 0 the job's BUHHACHUU, 1 the job's BUHBEFORE, 2 the master
// folder's UserMark; any other kind the job folder itself. The valid counts
// are those of the folder's copy of the part management file, read into
// buh_kanri_comp by qor_filkanri (kinds 5, 6 and 8) before the sequence; a
// read corrects a count beyond the records the file holds.
//
// mode 0 read (the array is replaced), 1 release, others nothing.
// Results: 0 success (also for a number outside the comparison set, which is
// listed as "ファイル番号ERROR"); 1 a file that cannot be opened, a failed
// allocation, or a comparison table that is not loaded.
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/path.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kNoArrayFilno = 501;  // accepted, nothing to read

std::string folder_of(int kind)
{
    switch (kind) {
    case 0: return qor::path::join(qor_wkinp_path, "BUHHACHUU");
    case 1: return qor::path::join(qor_wkinp_path, "BUHBEFORE");
    case 2: return qor::path::join(qor_getmasterpath(nullptr), "UserMark");
    default: return qor_wkinp_path;
    }
}

// The comparison entry of the number; null (logged) when the table is not loaded.
T_fil_kanriL* entry_of(int fno)
{
    T_fil_kanriL* e = buh_kanri_comp.at(fno - 500);
    if (!e) qor_printf(1, __FILE__, __LINE__, "qor_filBuhincomp fno(%d) buh_kanri_comp is not loaded\n", fno);
    return e;
}

int read(int kind, const QorBuhFile* f, int fno)
{
    const std::string name(qor_fil_name(fno));
    const std::string path = qor::path::join(folder_of(kind), name);
    const std::int64_t length = name.empty() ? -1 : qor::file::size_of(path);
    if (length < 0) {
        qor_error("qor_filBuhincomp open err", name.c_str(), fno);
        return kFailed;
    }
    if (!f || !f->comp) return 0;  // 501: the file is there, nothing to read

    T_fil_kanriL* entry = entry_of(fno);
    if (!entry) return kFailed;
    QorArrayBase& a = *f->comp;
    // The file is not trusted to hold yuk records: a count it cannot back is
    // damaged, and the entry is corrected before it sizes the array.
    const QorInFile in{path, length};
    entry->yuk = QorFileValid(a, &in, entry->yuk, "qor_filBuhincomp");
    const long long count = entry->yuk;
    const long long n = count == 0 ? 1 : count;
    if (QOR_DB_CHK(2)) {
        qor_printf(1, __FILE__, __LINE__, "mno(%d)\n", fno - 500);
        qor_printf(1, __FILE__, __LINE__, "yuko(%lld), ryuko(%lld)\n", count, n);
    }
    // The live array's name names the records in the message.
    if (QorAllocMemory(a, static_cast<int>(n), "qor_filBuhincomp", f->array->name()) != 0) return kFailed;
    const std::size_t rec = a.rec_size();
    const std::size_t want = static_cast<std::size_t>(count);
    std::size_t got = 0;
    if (want > 0) {
        if (int err = qor::file::read_at(path, 0, a.bytes(), want * rec, got); err != 0) {
            std::memset(a.bytes(), 0, a.size_bytes());
            qor_printf(1, __FILE__, __LINE__, "qor_filBuhincomp fno(%d) read err(%d) %s\n", fno, err, path.c_str());
            return kFailed;
        }
    }
    // A file that shrank since its length was taken: the rest stays zero.
    const std::size_t whole = got / rec * rec;
    std::memset(a.bytes() + whole, 0, a.size_bytes() - whole);
    return 0;
}

int run(int kind, int fno, int mode)
{
    const QorBuhFile* f = qor_buh_catalog(fno);
    if (mode == 1) {
        if (f && f->comp) f->comp->release();
        return 0;
    }
    if (mode != 0) return 0;
    if (fno != kNoArrayFilno && (!f || !f->comp)) {
        qor_error("qor_filBuhincomp", "ファイル番号ERROR", fno);
        return 0;
    }
    return read(kind, fno == kNoArrayFilno ? nullptr : f, fno);
}

}  // namespace

int qor_filBuhincomp(int kind, int fno, int mode)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, "fkubun(%d), fno(%d), mode(%d)\n", kind, fno, mode);
    int ret = run(kind, fno, mode);
    QOR_DB_OUT;
    return ret;
}
