// dad_Error_Set: stores the sorted findings of the structure adjustment in
// the error-point array kj_dad_errp (file 182) and links each member input
// record to its entries through its error start and error count (16-bit
// fields of the record).
//
// Order of the records: the findings about the whole job (syu -1), then per
// member kind 0 to 9 and per record in index order. Findings of a knee brace
// taken over from the floor-brace input (a wall-brace record whose kind letter
// is 'H') follow the wall braces and are stored as findings of the floor brace
// they came from (the knee brace's hozuep). Records
// stop at the limit of input entry 182 ("st(%d) LIMIT OVER"); the members not
// reached then keep the links they had. The valid count of entry 182 becomes
// the number of records stored.
//
// The beam pre-generation changes the beams' end aim types and keeps the
// user's in neraitype_save: they are put back here, and an end whose aim
// type is then 0, 5 or 7 gets its aim offsets, aim value and fourth value
// cleared.
#include "libc/etc/dad_error.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr int kWallBrace = 4;
constexpr int kFloorBrace = 3;

// One member kind: its input array, management entry and the places of its
// error start and error count in the record (the records differ in type, so
// the table holds the fields' offsets).
struct Kind {
    int syu;
    QorArrayBase* array;
    int memno;
    std::size_t start_at;
    std::size_t count_at;
};

const Kind g_kinds[] = {
    {0, &kj_inphashira, KJ_INPHASHIRA_MEMNO, offsetof(T_kj_inphashira, errst),
     offsetof(T_kj_inphashira, errcnt)},
    {1, &kj_inphari, KJ_INPHARI_MEMNO, offsetof(T_kj_inphari, errst),
     offsetof(T_kj_inphari, errcnt)},
    {2, &kj_inpyuka, KJ_INPYUKA_MEMNO, offsetof(T_kj_inpyuka, errst),
     offsetof(T_kj_inpyuka, errcnt)},
    {3, &kj_inpbraceY, KJ_INPBRACEY_MEMNO, offsetof(T_kj_inpbrace, errst),
     offsetof(T_kj_inpbrace, errcnt)},
    {4, &kj_inpbraceK, KJ_INPBRACEK_MEMNO, offsetof(T_kj_inpbrace, errst),
     offsetof(T_kj_inpbrace, errcnt)},
    {5, &kj_inpmoya, KJ_INPMOYA_MEMNO, offsetof(T_kj_inpmoyadoub, errst),
     offsetof(T_kj_inpmoyadoub, errcnt)},
    {6, &kj_inpdoub, KJ_INPDOUB_MEMNO, offsetof(T_kj_inpmoyadoub, errst),
     offsetof(T_kj_inpmoyadoub, errcnt)},
    {7, &kj_inpHosoku, KJ_INPHOSOKU_MEMNO, offsetof(T_kj_inpHosoku, errst),
     offsetof(T_kj_inpHosoku, errcnt)},
    {8, &kj_inpKana, KJ_INPKANA_MEMNO, offsetof(T_kj_inpKana, errst),
     offsetof(T_kj_inpKana, errcnt)},
    {9, &kj_inpwall, KJ_INPWALL_MEMNO, offsetof(T_kj_inpwall, errst),
     offsetof(T_kj_inpwall, errcnt)},
};

// Records of a kind that are valid and present.
std::size_t records_of(const Kind& k)
{
    return QorValidCount(*k.array, inp_kanri[static_cast<std::size_t>(k.memno)].yuk);
}

template <class T>
void put_at(QorArrayBase& a, std::size_t i, std::size_t off, T v)
{
    std::memcpy(a.record_bytes(i) + off, &v, sizeof v);
}

void link(const Kind& k, std::size_t i, long long start, int count)
{
    put_at<std::int16_t>(*k.array, i, k.start_at, static_cast<std::int16_t>(start));
    put_at<std::int16_t>(*k.array, i, k.count_at, static_cast<std::int16_t>(count));
}

// The walk over the sorted work list. `w` is the next entry, `p` the next
// kj_dad_errp record and so also the error start of the next member.
class Linker {
public:
    Linker(std::size_t entries, long long bound) : ec_(entries), bound_(bound) {}

    long long position() const { return p_; }
    bool stopped() const { return stopped_; }
    std::size_t dropped() const { return dropped_; }

    // Whole-job findings: every entry of syu -1, as it stands.
    void whole_job()
    {
        skip_before(-1, INT32_MIN);
        while (!stopped_ && w_ < ec_ && dad_errwk[w_].syu == -1) {
            const T_dad_errwk e = dad_errwk[w_];
            if (!store(e, -1, e.point)) return;
            ++w_;
        }
    }
    // Stores the entries of record `point` of kind `syu`; their number.
    int take(int syu, long long point)
    {
        int n = 0;
        skip_before(syu, point);
        while (!stopped_ && matches(syu, point)) {
            if (!store(dad_errwk[w_], syu, static_cast<std::int32_t>(point))) break;
            ++w_;
            ++n;
        }
        return n;
    }
    // Moves the entries of record `point` of kind `syu` out of the walk, unstored.
    std::vector<T_dad_errwk> hold(int syu, long long point)
    {
        std::vector<T_dad_errwk> held;
        skip_before(syu, point);
        while (matches(syu, point)) held.push_back(dad_errwk[w_++]);
        return held;
    }
    // Stores held entries as (syu, point); their number.
    int put(const std::vector<T_dad_errwk>& held, int syu, std::int32_t point)
    {
        int n = 0;
        for (const T_dad_errwk& e : held) {
            if (!store(e, syu, point)) break;
            ++n;
        }
        return n;
    }
    // Entries no member took (a kind or index outside the members).
    std::size_t rest() const { return ec_ - std::min(w_, ec_); }

private:
    bool matches(int syu, long long point) const
    {
        return w_ < ec_ && dad_errwk[w_].syu == syu && dad_errwk[w_].point == point;
    }
    // An entry sorted before (syu, point) belongs to no member that is still
    // to come (its kind or its index lies outside the members): it is passed
    // over, so that it cannot hold back the findings of the members after it.
    void skip_before(int syu, long long point)
    {
        while (w_ < ec_ && (dad_errwk[w_].syu < syu || (dad_errwk[w_].syu == syu && dad_errwk[w_].point < point))) {
            ++w_;
            ++dropped_;
        }
    }
    bool store(const T_dad_errwk& e, int syu, std::int32_t point)
    {
        if (p_ >= bound_) {
            qor_printf(3, __FILE__, __LINE__, "st(%lld) LIMIT OVER\n", p_);
            stopped_ = true;
            return false;
        }
        T_kj_dad_errp& r = kj_dad_errp[static_cast<std::size_t>(p_)];
        r.no = e.no;
        r.syu = static_cast<std::int16_t>(syu);
        r.point = point;
        r.msgno = e.msgno;
        ++p_;
        return true;
    }

    std::size_t w_ = 0;
    std::size_t ec_;
    long long p_ = 0;
    long long bound_;
    bool stopped_ = false;
    std::size_t dropped_ = 0;
};

bool is_knee(std::size_t i)
{
    return kj_inpbraceK[i].kind_letter() == 'H';
}

// Wall braces, then the knee braces among them for the floor braces they came from.
void link_wall_braces(Linker& lk, const Kind& k)
{
    const std::size_t n = records_of(k);
    std::vector<std::pair<std::size_t, std::vector<T_dad_errwk>>> knees;
    for (std::size_t i = 0; i < n && !lk.stopped(); ++i) {
        if (is_knee(i)) {
            knees.emplace_back(i, lk.hold(kWallBrace, static_cast<long long>(i)));
            continue;
        }
        const long long start = lk.position();
        const int count = lk.take(kWallBrace, static_cast<long long>(i));
        if (lk.stopped()) return;
        link(k, i, start, count);
    }
    const Kind& floor = g_kinds[kFloorBrace];
    const std::size_t floors = records_of(floor);
    for (const auto& [i, held] : knees) {
        const std::int32_t from = kj_inpbraceK[i].hozuep;
        const long long start = lk.position();
        const int count = lk.put(held, kFloorBrace, from);
        if (lk.stopped()) return;
        if (from < 0 || static_cast<std::size_t>(from) >= floors) {
            qor_printf(1, __FILE__, __LINE__, "dad_Error_Set knee brace(%zu) from floor brace(%d) outside %zu\n", i,
                       from, floors);
            continue;
        }
        link(floor, static_cast<std::size_t>(from), start, count);
    }
}

// Puts back the beams' end aim types; an end aimed at nothing to move (0, 5
// or 7) loses its offsets, third value and level value.
void restore_beam_aims(std::size_t beams)
{
    for (std::size_t i = 0; i < beams; ++i) {
        T_kj_inphari& b = kj_inphari[i];
        const std::int16_t aim[2] = {b.neraitype_save[0], b.neraitype_save[1]};
        b.neraitype[0] = aim[0];
        b.neraitype[1] = aim[1];
        for (std::size_t end = 0; end < 2; ++end) {
            if (aim[end] != 0 && aim[end] != 5 && aim[end] != 7) continue;
            if (end == 0) {
                b.stidos[0] = 0.0;
                b.stidos[1] = 0.0;
            } else {
                b.stidoe[0] = 0.0;
                b.stidoe[1] = 0.0;
            }
            b.flatype[end] = 0;
            b.neraisub[end] = 0;
        }
    }
}

void run()
{
    if (inp_kanri.size() <= static_cast<std::size_t>(KJ_INPWALL_MEMNO)) {
        qor_printf(1, __FILE__, __LINE__, "dad_Error_Set inp_kanri is not loaded\n");
        return;
    }
    const std::size_t ec = QorValidCount(dad_errwk, dad_ec);
    T_fil_kanriL& entry = inp_kanri[static_cast<std::size_t>(KJ_DAD_ERRP_MEMNO)];
    // Room for every finding before any is stored.
    QorResizeArray(kj_dad_errp, static_cast<int>(ec), "kj_dad_errp", "SetDadErrP", 31);

    Linker lk(ec, entry.limit);
    lk.whole_job();
    for (const Kind& k : g_kinds) {
        if (lk.stopped()) break;
        const std::size_t n = records_of(k);
        if (k.syu == kWallBrace) {
            link_wall_braces(lk, k);
            continue;
        }
        for (std::size_t i = 0; i < n && !lk.stopped(); ++i) {
            if (k.syu == 5 || k.syu == 6) {
                link(k, i, -1, 0);
                std::memset(k.array->record_bytes(i) + offsetof(T_kj_inpmoyadoub, errbit), 0,
                            sizeof(T_kj_inpmoyadoub::errbit));
            }
            const long long start = lk.position();
            const int count = lk.take(k.syu, static_cast<long long>(i));
            if (!lk.stopped()) link(k, i, start, count);
        }
        if (QOR_DB_CHK(3))
            qor_printf(1, __FILE__, __LINE__, "syu(%d) %s(%zu) st(%lld)\n", k.syu, k.array->name(), n, lk.position());
    }
    // The beams get their aim types back even when the records stopped early.
    restore_beam_aims(records_of(g_kinds[1]));

    const std::size_t strays = lk.dropped() + (lk.stopped() ? 0 : lk.rest());
    if (strays > 0)
        qor_printf(1, __FILE__, __LINE__, "dad_Error_Set %zu findings belong to no member record\n", strays);
    entry.yuk = static_cast<std::int32_t>(lk.position());
}

}  // namespace

void dad_Error_Set()
{
    QOR_DB_IN;
    run();
    QOR_DB_OUT;
}
