// qor_filinp: reads, allocates, writes and frees the input data files of the
// job (numbers 100 to 228, and -125 to -128 for 125 to 128 without their
// companion files) through their global record arrays.
//
// The counts come from the file's entry of inp_kanri: max, yuk (the valid
// records, also the records read and written) and limit. Writes raise the
// trigger files that tell the later passes that the input changed.
//
// Results: 0 success; 1 an unknown number, a refused request, or a failed
// allocation or length check; 2 a file that cannot be opened or written.
// One-record writes, comspec sections 0 and 1 and the page write of file 167
// give the number of records written by their (last) write: 1, or 0.
//
// Counts read from the management file and lengths of files are not trusted:
// every read and write stays inside the array and reports what it clamped.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/path.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kFileErr = 2;

constexpr int kRelationFilno = KJ_RELATION_FILNO;  // count taken from the file length
constexpr int kComspecFilno = KJ_COMSPEC_FILNO;    // section writes
constexpr int kYousetsuFilno = KJ_YOUSETSU_FILNO;  // never written
constexpr int kPageFilno = KJ_YOUSETSU_PAGE_FILNO; // written item by item
constexpr int kInpsetFilno = KJ_INPSET_FILNO;      // raises go_stm_trigger.dat
constexpr int kHarilistFilno = KJ_HARILIST_FILNO;  // addSRC bounds one-record writes
constexpr int kMenColFilno = KJ_MEN_COL_FILNO;     // lives under <system>/3D/

// The text that marks unused weld items when QOR_GCOLM is 0, with its NUL.
constexpr char kUnused[] = "未使用";
static_assert(sizeof kUnused == 7);

// One call: the file's catalogue entry and its management entry.
struct Call {
    int fno;      // as given
    int num;      // its absolute value
    int op;
    int quiet;
    int ym;
    const QorInpFile* e;
    bool add_src;
    const QorInpFile* comp;  // the companion's entry with addSRC, else null
};

T_fil_kanriL& kanri(int memno) { return inp_kanri[static_cast<std::size_t>(memno)]; }

void log_open_err(int fno, const std::string& path)
{
    qor_printf(1, __FILE__, __LINE__, "qor_filinp ﾌｧｲﾙ番号(%d)のﾌｧｲﾙ[%s]を開けませんでした\n", fno, path.c_str());
}
void log_write_err(int fno, const std::string& path)
{
    qor_printf(1, __FILE__, __LINE__, "qor_filinp ﾌｧｲﾙ番号(%d)のﾌｧｲﾙ[%s]に書けませんでした\n", fno, path.c_str());
}

// The data file of the call: the job folder and the file-name table's entry;
// 187 under the system folder's "3D/"; 124 from its "K.dat" variant when
// QOR_KZOPTION is 1 and that file exists.
std::string data_path(int num)
{
    const std::string name(qor_fil_name(num));
    if (num == kMenColFilno) return qor::path::with_sep(qor_getsystempath(nullptr)) + "3D/" + name;
    if (num == kComspecFilno && std::atoi(qor_getenv("QOR_KZOPTION").c_str()) == 1) {
        std::string k = qor_wkinp_path + name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + "K.dat";
        if (qor::path::is_file(k)) return k;
    }
    return qor_wkinp_path + name;
}

// The data file of a call that reads, allocates or writes; the batch flavour
// names it in the trace.
std::string call_path(const Call& c)
{
    std::string path = data_path(c.num);
    if (qor_get_flavour() == QOR_FLAVOUR_BATCH && QOR_DB_CHK(1))
        qor_printf(1, __FILE__, __LINE__, "filename=%s\n", path.c_str());
    return path;
}

// Weld items: an item marked unused gets "未使用" over its two texts when
// QOR_GCOLM is 0; every mark is cleared.
void clear_marks(T_kj_yousetsu* items, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        T_kj_yousetsu& it = items[i];
        if (QOR_GCOLM == 0 && it.unuse == 1) {
            std::memcpy(it.text1, kUnused, sizeof kUnused);
            std::memcpy(it.text2, kUnused, sizeof kUnused);
        }
        it.unuse = 0;
    }
}

// ---- Read and allocate ---------------------------------------------------------

// Reads the companion of a list (same ym) and copies its valid records into
// the main array behind its first `main_records`; the main entry's yuk becomes
// the sum. Returns the companion read's result.
int merge_companion(const Call& c, QorArrayBase& a, long long main_records)
{
    const int sub = qor_filinp(c.comp->fno, 0, c.ym);
    const QorArrayBase& ca = *c.comp->array;
    std::size_t n = QorValidCount(ca, kanri(c.comp->memno).yuk);
    const std::size_t at = QorValidCount(a, main_records);
    if (n > a.size() - at) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) %zu companion records over %s(%zu): clamped\n", c.fno,
                   n, a.name(), a.size());
        n = a.size() - at;
    }
    if (n > 0) std::memcpy(a.bytes() + at * a.rec_size(), ca.bytes(), n * a.rec_size());
    kanri(c.e->memno).yuk = static_cast<std::int32_t>(at + n);
    return sub;
}

int read_or_alloc(const Call& c)
{
    QorArrayBase& a = *c.e->array;
    const T_fil_kanriL m = kanri(c.e->memno);
    const T_fil_kanriL cm = c.comp ? kanri(c.comp->memno) : T_fil_kanriL{};
    const char* name = a.name();
    const std::string path = call_path(c);

    if (c.op == 3) {
        long long count = static_cast<long long>(m.max) + (c.comp ? cm.max : 0);
        if (count > INT_MAX) count = -1;  // too many to allocate: reported as such
        return QorAllocReadMemory(a, static_cast<int>(count), nullptr, m.yuk, __FILE__, name, 3);
    }

    QorInFile f;
    const bool opened = QorOpenIn(path, f);
    long long yuk = m.yuk;
    if (opened && c.num == kRelationFilno) {
        // The relation file carries its own count: its length in records.
        const long long rs = static_cast<long long>(a.rec_size());
        if (f.length % rs != 0)
            qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) flen(%lld) not a whole number of %lld-byte records\n",
                       c.fno, static_cast<long long>(f.length), rs);
        yuk = std::min<long long>(f.length / rs, INT_MAX);
        kanri(c.e->memno).yuk = static_cast<std::int32_t>(yuk);
    }
    if (!opened) {
        // A missing file is an empty file to the pass: yuk 0 and an array
        // allocated as for the read.
        log_open_err(c.fno, path);
        kanri(c.e->memno).yuk = 0;
        yuk = 0;
    }
    // The count the file cannot back is damaged: the array is sized from the
    // records present and the entry corrected, so a later whole write writes
    // them and nothing more. The read is still told the declared count, for
    // its length check.
    const long long declared = yuk;
    if (opened && c.num != kRelationFilno) {
        yuk = QorFileValid(a, &f, yuk, "qor_filinp");
        kanri(c.e->memno).yuk = static_cast<std::int32_t>(yuk);
    }

    // The companion's count, bounded the same way (its own read corrects its entry).
    long long cyuk = 0;
    if (c.comp) {
        QorInFile cf;
        const long long held = QorOpenIn(data_path(c.comp->fno), cf)
                                   ? cf.length / static_cast<long long>(c.comp->array->rec_size())
                                   : 0;
        cyuk = std::clamp<long long>(cm.yuk, 0, held);
    }
    const long long valid = yuk + cyuk;
    long long count = 0;
    if (c.ym == 0) count = (yuk == 0 ? 1 : yuk) + cyuk;
    else if (c.ym == 2) count = m.limit;
    else count = static_cast<long long>(m.max) + (c.comp ? cm.max : 0);
    if (c.num == kRelationFilno && opened) count = yuk;
    else if (c.ym != 0 && count < valid) {
        qor_printf(2, __FILE__, __LINE__, "有効数をMAXとして処理続行 inp mno=%d max(%lld)→yuk(%lld)\n", c.e->memno,
                   count, valid);
        count = valid;
    }
    if (count > INT_MAX) count = -1;

    if (QOR_DB_CHK(3)) {
        if (c.ym == 0) {
            qor_printf(1, __FILE__, __LINE__, "addSRC(%d)\n", c.add_src ? 1 : 0);
            if (c.add_src && c.num == KJ_CHUKYAKU_FILNO)
                qor_printf(1, __FILE__, __LINE__, "yuko(%lld), inp_kanri[KJ_CHUKYAKUSRC_MEMNO].yuk(%lld)\n", yuk, cyuk);
        } else if (c.add_src && c.num == KJ_CHUKYAKU_FILNO) {
            qor_printf(1, __FILE__, __LINE__, "iyuk(%lld), inp_kanri[KJ_CHUKYAKUSRC_MEMNO].yuk(%lld)\n", yuk, cyuk);
        }
    }

    if (!opened) {
        if (count > 0 || a.growable()) QorAllocMemory(a, static_cast<int>(count), __FILE__, name);
        else a.release();
        // The companion's records still follow the (no) main records, so that
        // the main count keeps covering them and a later write splits the
        // array back without overwriting the companion file.
        if (c.comp && cyuk > 0 && !a.empty()) merge_companion(c, a, 0);
        return kFileErr;
    }
    int ret = QorAllocReadMemory(a, static_cast<int>(count), &f, static_cast<int>(declared), __FILE__, name, 0);
    if (a.empty() && count != 0) return ret;  // nothing allocated

    if (c.num == KJ_HASHIRALIST_FILNO && QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "READ\n");
        qor_printf(1, __FILE__, __LINE__, "ryuko=%lld\n", yuk);
        qor_printf(1, __FILE__, __LINE__, "inp_kanri[KJ_HASHIRALIST_MEMNO].yuk=%d\n", kanri(KJ_HASHIRALIST_MEMNO).yuk);
        qor_printf(1, __FILE__, __LINE__, "inp_kanri[KJ_HASHIRALISTSRC_MEMNO].yuk=%d\n",
                   kanri(KJ_HASHIRALISTSRC_MEMNO).yuk);
        qor_printf(1, __FILE__, __LINE__, "addSRC=%d\n", c.add_src ? 1 : 0);
    }

    if (c.comp && cyuk > 0) {
        const int sub = merge_companion(c, a, yuk);
        if (ret == 0 && sub != 0) ret = sub;
    }

    if (c.num == kYousetsuFilno || c.num == kPageFilno) {
        const std::size_t recs = QorValidCount(a, yuk);
        std::size_t items = recs * (a.rec_size() / sizeof(T_kj_yousetsu));
        clear_marks(reinterpret_cast<T_kj_yousetsu*>(a.bytes()), items);
    }
    return ret;
}

// ---- Write -----------------------------------------------------------------------

void raise_triggers(const Call& c, const std::string& path)
{
    const char* job = qor_wkinp_path.c_str();
    if (c.e->triggers && c.quiet == 0 && !qor_exist_file(job, "go_dad_executing.dat")) {
        qor_make_trigger(job, "go_dad_trigger.dat");
        qor_make_trigger(job, "go_sek_trigger.dat");
        qor_make_trigger(job, "go_buh_trigger.dat");
    }
    if (c.num == kInpsetFilno) {
        qor_make_trigger(job, "go_stm_trigger.dat");
        qor_printf(2, __FILE__, __LINE__, "qor_filinp fno=%d make %s\n", kInpsetFilno, path.c_str());
    }
}

// Writes `len` bytes at `off` in place; 0 or kFileErr (logged).
int write_range(const Call& c, const std::string& path, std::size_t off, const void* src, std::size_t len)
{
    if (len == 0) return 0;
    if (qor::file::write_at(path, off, src, len) != 0) {
        log_write_err(c.fno, path);
        return kFileErr;
    }
    return 0;
}

// One record at its place: 1 when written, 0 otherwise.
int write_record(const Call& c, const std::string& path, const QorArrayBase& a, long long index)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= a.size()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) ym(%lld) outside %s(%zu): nothing written\n", c.fno,
                   index, a.name(), a.size());
        return 0;
    }
    const std::size_t i = static_cast<std::size_t>(index);
    return write_range(c, path, i * a.rec_size(), a.record_bytes(i), a.rec_size()) == 0 ? 1 : 0;
}

// File 124: ym selects a section of the first record, written at its slots.
int write_comspec(const Call& c, const std::string& path, const QorArrayBase& a)
{
    struct Piece {
        std::size_t from, to;  // inclusive bytes
    };
    Piece pieces[3];
    int count = 0;
    switch (c.ym) {
    case 0: pieces[count++] = {0, 199}; break;
    case 1: pieces[count++] = {200, 399}; break;
    case 112: pieces[count++] = {400, 429}; break;
    case 2: pieces[count++] = {430, 599}; break;
    case 3:
        pieces[count++] = {600, 623};
        pieces[count++] = {664, 689};
        pieces[count++] = {730, 763};
        break;
    case 113:
        pieces[count++] = {624, 663};
        pieces[count++] = {690, 729};
        break;
    default:
        if (c.ym >= 4 && c.ym <= 15) {
            std::size_t from = 800 + 200 * static_cast<std::size_t>(c.ym - 4);
            pieces[count++] = {from, from + 199};
        }
        break;
    }
    if (count == 0) return 0;
    const bool counted = c.ym == 0 || c.ym == 1;
    if (a.empty()) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) %s holds no record: nothing written\n", c.fno, a.name());
        return counted ? 0 : kFailed;
    }
    int ret = 0;
    for (int p = 0; p < count && ret == 0; ++p) {
        if (c.ym == 3 && p == 1) qor_printf(1, __FILE__, __LINE__, "qor_filinp siz=%d sizeof=%d", 13, 26);
        const Piece& pc = pieces[p];
        ret = write_range(c, path, pc.from, a.bytes() + pc.from, pc.to - pc.from + 1);
    }
    if (counted) return ret == 0 ? 1 : 0;
    return ret;
}

// File 167: every item of the yuk pages, in place, except the items marked
// unused (unless QOR_GCOLM is 1). The result is that of the last item written.
int write_pages(const Call& c, const std::string& path, const QorArrayBase& a)
{
    const std::size_t pages = QorValidCount(a, kanri(c.e->memno).yuk);
    const T_kj_yousetsu* items = reinterpret_cast<const T_kj_yousetsu*>(a.bytes());
    int ret = 0;
    for (std::size_t k = 0; k < pages * T_kj_yousetsu_page::kItems; ++k) {
        if (QOR_GCOLM != 1 && items[k].unuse == 1) continue;
        ret = write_range(c, path, k * sizeof(T_kj_yousetsu), &items[k], sizeof(T_kj_yousetsu)) == 0 ? 1 : 0;
    }
    return ret;
}

int write(const Call& c)
{
    const std::string path = call_path(c);
    if (c.num == kYousetsuFilno) {
        raise_triggers(c, path);
        qor_printf(1, __FILE__, __LINE__, "KJ_YOUSETU_FILNO Write プロテクト \n");
        return 0;
    }
    if (!c.e->array) {  // a management entry without records
        raise_triggers(c, path);
        return 0;
    }
    const QorArrayBase& a = *c.e->array;
    const bool counted = (c.ym >= 0 && c.e->one_record && c.num != kComspecFilno) || c.num == kPageFilno ||
                         (c.num == kComspecFilno && (c.ym == 0 || c.ym == 1));
    // Writes other than whole writes change the file in place: it must exist.
    if ((c.num == kPageFilno || c.ym != -1) && !qor::path::is_file(path)) {
        log_open_err(c.fno, path);
        return counted ? 0 : kFileErr;
    }
    raise_triggers(c, path);
    if (c.num == kPageFilno) return write_pages(c, path, a);

    const long long yuk = kanri(c.e->memno).yuk;
    const long long cyuk = c.comp ? kanri(c.comp->memno).yuk : 0;
    // Records of the main file: with addSRC the array also holds the companion's.
    const long long own = std::clamp<long long>(yuk - cyuk, 0, std::max<long long>(yuk, 0));

    if (c.ym == -1) {
        if (c.num == KJ_HASHIRALIST_FILNO && QOR_DB_CHK(3)) {
            qor_printf(1, __FILE__, __LINE__, "WRITE\n");
            qor_printf(1, __FILE__, __LINE__, "inp_kanri[KJ_HASHIRALIST_MEMNO].yuk=%d\n", kanri(KJ_HASHIRALIST_MEMNO).yuk);
            qor_printf(1, __FILE__, __LINE__, "inp_kanri[KJ_HASHIRALISTSRC_MEMNO].yuk=%d\n",
                       kanri(KJ_HASHIRALISTSRC_MEMNO).yuk);
            qor_printf(1, __FILE__, __LINE__, "addSRC=%d\n", c.add_src ? 1 : 0);
        }
        // More valid records than the array holds (an array never loaded, say):
        // writing what is there would cut the file, so it is left as it is.
        if (static_cast<unsigned long long>(own) > a.size()) {
            qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) yuk(%lld) outside %s(%zu): nothing written\n",
                       c.fno, own, a.name(), a.size());
            return kFileErr;
        }
        const std::size_t n = static_cast<std::size_t>(own);
        if (qor::file::write_atomic(path, a.bytes(), n * a.rec_size()) != 0) {
            log_write_err(c.fno, path);
            return kFileErr;
        }
        if (c.comp && cyuk >= 1) {
            QorArrayBase& ca = *c.comp->array;
            std::size_t m = std::min<std::size_t>(QorValidCount(a, n + cyuk) - n, static_cast<std::size_t>(cyuk));
            if (ca.size() < m && QorAllocMemory(ca, static_cast<int>(m), __FILE__, ca.name()) != 0) return kFailed;
            if (m > 0) std::memcpy(ca.bytes(), a.bytes() + n * a.rec_size(), m * a.rec_size());
            return qor_filinp(c.comp->fno, 2 + 20 * c.quiet, -1);
        }
        return 0;
    }

    if (c.num == kComspecFilno) return write_comspec(c, path, a);

    if (!c.e->one_record) {
        // Files without one-record writes are overwritten from their start, in place.
        const std::size_t n = QorValidCount(a, yuk);
        return write_range(c, path, 0, a.bytes(), n * a.rec_size());
    }

    if (c.ym < 0) return write_record(c, path, a, c.ym);
    if (c.add_src && c.num == kHarilistFilno && c.ym >= yuk) return 0;
    if (c.comp) {
        if (c.ym < own) return write_record(c, path, a, c.ym);
        if (c.ym >= yuk) return 0;
        // A record of the companion part goes to the companion's record.
        QorArrayBase& ca = *c.comp->array;
        const std::size_t to = static_cast<std::size_t>(c.ym - own);
        if (static_cast<std::size_t>(c.ym) >= a.size() || to >= ca.size()) {
            qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) ym(%d) outside %s or %s: nothing written\n", c.fno,
                       c.ym, a.name(), ca.name());
            return 0;
        }
        std::memcpy(ca.record_bytes(to), a.record_bytes(static_cast<std::size_t>(c.ym)), a.rec_size());
        return qor_filinp(c.comp->fno, 2 + 20 * c.quiet, static_cast<int>(to));
    }
    return write_record(c, path, a, c.ym);
}

// Operations 4 and 14: one item of file 170's array, at the same byte of the file.
int write_item(const Call& c)
{
    const std::string path = call_path(c);
    const long long off = c.op == 4 ? T_kj_sakzdef::item16_at(c.ym) : T_kj_sakzdef::item5_at(c.ym);
    const long long len = c.op == 4 ? T_kj_sakzdef::kItem16Size : T_kj_sakzdef::kItem5Size;
    if (c.ym < 0 || off + len > static_cast<long long>(kj_sakzdef.size_bytes())) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) item(%d) outside kj_sakzdef(%zu bytes)\n", c.fno, c.ym,
                   kj_sakzdef.size_bytes());
        return kFailed;
    }
    if (!qor::path::is_file(path)) {
        log_open_err(c.fno, path);
        return kFileErr;
    }
    return write_range(c, path, static_cast<std::size_t>(off), kj_sakzdef.bytes() + off, static_cast<std::size_t>(len));
}

int run(int fno, int mode, int ym)
{
    Call c{};
    c.fno = fno;
    c.num = std::abs(fno);
    c.op = mode % 20;
    c.quiet = mode / 20;
    c.ym = ym;
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, "fno(%d), mode(%d), ym(%d)\n", fno, mode, ym);

    const bool known_op = c.op == 0 || c.op == 1 || c.op == 2 || c.op == 3 || c.op == 4 || c.op == 14;
    if (!known_op) return 0;
    c.e = qor_inp_catalog(fno);
    if (c.op == 1) {
        if (!c.e || !c.e->array) return 0;
        c.e->array->release();
        if (fno > 0 && c.e->companion) qor_filinp(c.e->companion, 1, ym);
        return 0;
    }
    if (!c.e) {
        qor_error("qor_filinp", "ファイル番号ERROR", fno);
        return kFailed;
    }
    c.add_src = fno >= 125 && fno <= 128;
    if (c.add_src && c.e->companion) c.comp = qor_inp_catalog(c.e->companion);
    if (inp_kanri.size() <= static_cast<std::size_t>(std::max(c.e->memno, c.comp ? c.comp->memno : 0))) {
        qor_printf(1, __FILE__, __LINE__, "qor_filinp fno(%d) inp_kanri is not loaded\n", fno);
        return kFailed;
    }
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "mno(%d)\n", c.e->memno);
        qor_printf(1, __FILE__, __LINE__, "yuk(%d)\n", kanri(c.e->memno).yuk);
        qor_printf(1, __FILE__, __LINE__, "ryuko(%d)\n", kanri(c.e->memno).yuk);
    }
    switch (c.op) {
    case 0:
    case 3: return c.e->array ? read_or_alloc(c) : 0;
    case 2: return write(c);
    default: return write_item(c);
    }
}

}  // namespace

int qor_filinp(int fno, int mode, int ym)
{
    QOR_DB_IN;
    int ret = run(fno, mode, ym);
    QOR_DB_OUT;
    return ret;
}
