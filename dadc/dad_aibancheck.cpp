// Match-number checks: no lower-case letters where the job asks for it, and
// no two members of one kind with the same match number unless the job's
// numbering type lets their keys tell them apart. A duplicate is reported
// for both members and both numbers are cleared.
#include "dadc/dad_checks.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace {

template <std::size_t N>
std::string text_of(const char (&field)[N])
{
    return qor::cp932::from_field(field, N);
}

// An empty number and "単" alone mean the member has no match number.
bool has_number(const std::string& n) { return !n.empty() && n != "単"; }

std::string storey_name(int storey)
{
    const T_kj_kihtouri* z = QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), storey);
    return z ? text_of(z->tname) : std::string();
}

int spec(std::int16_t T_kj_comspec::*field)
{
    const T_kj_comspec* c = ntb_comspec();
    return c ? c->*field : 0;
}

bool lower_case_check() { return spec(&T_kj_comspec::namechk) == 1; }

// One kind of the checks with per-record flags (studs, small beams, braces).
struct RecordKind {
    const char* func;
    int n;
    int lower_no, lower_line;
    int dup_no, dup_line_i, dup_line_j;
    const char* buffer_text;
    int buffer_line;
    std::function<bool(int)> taken = {};         // the record belongs to the check
    std::function<bool(int)> scan = {};          // the record is looked at by the lower-case scan
    std::function<std::string(int)> number = {}; // its match number
    std::function<bool(int)> usable = {};        // member number, list index (and key) not negative
    std::function<bool(int, int)> same_key = {}; // the key rule of the numbering type
    std::function<void(int, int)> report = {};   // the duplicate error for a record at a line
    std::function<void(int)> clear = {};         // clears its match number
};

void check_records(const RecordKind& k)
{
    if (k.n <= 0) return;
    if (lower_case_check()) {
        for (int j = 0; j < k.n; ++j) {
            if (!k.scan(j)) continue;
            const std::string num = k.number(j);
            if (has_number(num) && qor::cp932::has_ascii_lower(num)) {
                dad_Error_Printf(k.lower_no, -1, -1, k.func, k.lower_line);
                return;
            }
        }
    }
    std::unique_ptr<int[]> flag(new (std::nothrow) int[static_cast<std::size_t>(k.n)]());
    if (!flag) {
        dad_Error_Printf(12, -1, -1, k.func, k.buffer_line, k.buffer_text);
        return;
    }
    for (int j = 0; j + 1 < k.n; ++j) {
        if (flag[j] == 1 || !k.taken(j) || !k.usable(j)) continue;
        const std::string num = k.number(j);
        if (!has_number(num)) continue;
        for (int i = j + 1; i < k.n; ++i) {
            if (flag[i] == 1 || !k.taken(i) || !k.usable(i)) continue;
            const std::string other = k.number(i);
            if (!has_number(other) || !k.same_key(j, i)) continue;
            if (other != num) continue;
            k.report(i, k.dup_line_i);
            k.clear(i);
            flag[i] = flag[j] = 1;
        }
        if (flag[j] == 1) {
            k.report(j, k.dup_line_j);
            k.clear(j);
        }
    }
}

// Purlins and girts: derived records, their numbers in the input records,
// flags per input record (1 duplicate, -1 done).
struct PieceKind {
    const char* func;
    QorArray<T_kj_moyadouh>* pieces;
    int piece_memno;
    QorArray<T_kj_inpmoyadoub>* inputs;
    int input_memno;
    int lower_no, lower_line;
    int dup_no, dup_line_i, dup_line_j;
    int syu;
    const char* buffer_text;
    int buffer_line;
    std::function<bool(const T_kj_moyadouh&, const T_kj_moyadouh&)> same_key = {};
    std::function<std::string(const T_kj_moyadouh&)> place_name = {};  // storey or grid-line name
};

std::string list_name(int listp)
{
    const T_kj_moyadolist* l = QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), listp);
    return l ? text_of(l->name) : std::string();
}

void check_pieces(const PieceKind& k)
{
    const auto inputs = QorValid(*k.inputs, ntb_inp_entry(k.input_memno));
    const auto pieces = QorValid(*k.pieces, ntb_inp_entry(k.piece_memno));
    const int ninp = static_cast<int>(inputs.size());
    const int n = static_cast<int>(pieces.size());
    if (ninp == 0) return;
    // The input record of a piece, null when the piece is excluded or names
    // no input record held.
    const auto input_of = [&](int r) -> const T_kj_inpmoyadoub* {
        const T_kj_moyadouh& m = pieces[static_cast<std::size_t>(r)];
        if (m.jogai == 1 || m.inpP < 0 || m.inpP >= ninp) return nullptr;
        return &inputs[static_cast<std::size_t>(m.inpP)];
    };
    if (lower_case_check()) {
        for (int j = 0; j < n; ++j) {
            const T_kj_inpmoyadoub* in = input_of(j);
            if (!in) continue;
            const std::string num = text_of(in->aiban);
            if (has_number(num) && qor::cp932::has_ascii_lower(num)) {
                dad_Error_Printf(k.lower_no, -1, -1, k.func, k.lower_line);
                return;
            }
        }
    }
    std::unique_ptr<int[]> flag(new (std::nothrow) int[static_cast<std::size_t>(ninp)]());
    if (!flag) {
        dad_Error_Printf(12, -1, -1, k.func, k.buffer_line, k.buffer_text);
        return;
    }
    const auto report = [&](const T_kj_moyadouh& m, const std::string& num, int line) {
        dad_Error_Printf(k.dup_no, k.syu, m.inpP, k.func, line, k.place_name(m).c_str(), list_name(m.listp).c_str(),
                         m.inpP, num.c_str());
    };
    const auto clear = [](T_kj_moyadouh& m) { m.aiban[0] = 0; };
    for (int j = 0; j + 1 < n; ++j) {
        const T_kj_inpmoyadoub* in = input_of(j);
        if (!in) continue;
        T_kj_moyadouh& mj = pieces[static_cast<std::size_t>(j)];
        const int p = mj.inpP;
        if (flag[p] == -1) continue;
        if (flag[p] == 1) {
            clear(mj);
            continue;
        }
        const std::string num = text_of(in->aiban);
        if (!has_number(num) || mj.listp < 0 || mj.tori < 0) continue;
        for (int i = j + 1; i < n; ++i) {
            const T_kj_inpmoyadoub* other = input_of(i);
            if (!other) continue;
            T_kj_moyadouh& mi = pieces[static_cast<std::size_t>(i)];
            const int q = mi.inpP;
            if (q == p || flag[q] == -1) continue;
            if (flag[q] == 1) {
                clear(mi);
                continue;
            }
            const std::string onum = text_of(other->aiban);
            if (!has_number(onum) || mi.listp < 0 || mi.tori < 0 || !k.same_key(mj, mi)) continue;
            if (mj.linflg != 0 && mi.linflg != 0 && mj.linsamep == i) {
                flag[q] = -1;  // the next piece of the same line
                continue;
            }
            if (onum != num) continue;
            report(mi, onum, k.dup_line_i);
            clear(mi);
            flag[p] = flag[q] = 1;
        }
        if (flag[p] == 1) {
            report(mj, num, k.dup_line_j);
            clear(mj);
        } else {
            flag[p] = -1;
        }
    }
}

}  // namespace

void dad_aibancheckP()
{
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    const int type = spec(&T_kj_comspec::buhtype_maba);
    const auto rec = [&](int r) -> T_kj_hashirah& { return cols[static_cast<std::size_t>(r)]; };
    const auto list = [&](int r) {
        const T_kj_hashiralist* l = ntb_hashiralist(rec(r).clistp);
        return l ? text_of(l->name) : std::string();
    };
    RecordKind k{"dad_aibancheckP", static_cast<int>(cols.size()), 148, 54, 100, 129, 140, "柱合番ﾜｰｸﾊﾞｯﾌｧ[chkflg]", 64};
    k.taken = [](int r) { return qor_colm_HMtype(0, r, 0) == 2; };
    k.scan = k.taken;
    k.number = [&](int r) { return text_of(rec(r).aiban); };
    k.usable = [&](int r) { return rec(r).inphaship >= 0 && rec(r).clistp >= 0; };
    k.same_key = [&](int a, int b) {
        return type == 0 || (rec(a).wkkai == rec(b).wkkai && list(a) == list(b));
    };
    k.report = [&](int r, int line) {
        dad_Error_Printf(100, 0, rec(r).inphaship, "dad_aibancheckP", line, storey_name(rec(r).wkkai).c_str(),
                         list(r).c_str(), rec(r).inphaship, text_of(rec(r).aiban).c_str());
    };
    k.clear = [&](int r) { rec(r).aiban[0] = 0; };
    check_records(k);
}

void dad_aibancheckB()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    const int type = spec(&T_kj_comspec::buhtype_hari);
    const auto rec = [&](int r) -> T_kj_harih& { return beams[static_cast<std::size_t>(r)]; };
    const auto entry = [&](int r) { return ntb_harilist(rec(r).glist); };
    const auto list = [&](int r) {
        const T_kj_harilist* l = entry(r);
        return l ? text_of(l->name) : std::string();
    };
    const auto list_type = [&](int r) {
        const T_kj_harilist* l = entry(r);
        return l ? l->type : 0;
    };
    RecordKind k{"dad_aibancheckB", static_cast<int>(beams.size()), 329, 53, 200, 128, 137, "梁合番ﾜｰｸﾊﾞｯﾌｧ[chkflg]", 63};
    k.taken = [](int r) { return qor_hari_OKtype(0, r) == 4; };
    k.scan = k.taken;
    k.number = [&](int r) { return text_of(rec(r).aiban); };
    k.usable = [&](int r) { return rec(r).inpP >= 0 && rec(r).glist >= 0; };
    k.same_key = [&](int a, int b) {
        return type == 0 || (rec(a).kai == rec(b).kai && list(a) == list(b) && list_type(a) == list_type(b));
    };
    k.report = [&](int r, int line) {
        char named[64];
        std::snprintf(named, sizeof named, "%s:ﾀｲﾌﾟ%d", list(r).c_str(), list_type(r));
        dad_Error_Printf(200, 1, rec(r).inpP, "dad_aibancheckB", line, storey_name(rec(r).kai).c_str(), named,
                         rec(r).inpP, text_of(rec(r).aiban).c_str());
    };
    k.clear = [&](int r) { rec(r).aiban[0] = 0; };
    check_records(k);
}

void dad_aibancheckM()
{
    const int type = spec(&T_kj_comspec::buhtype_moya);
    PieceKind k{"dad_aibancheckM", &kj_moyah, KJ_MOYAH_MEMNO, &kj_inpmoya, KJ_INPMOYA_MEMNO, 521, 59, 501, 178, 191, 5,
                "母屋合番ﾜｰｸﾊﾞｯﾌｧ[chkflg]", 69};
    k.same_key = [type](const T_kj_moyadouh& a, const T_kj_moyadouh& b) {
        switch (type) {
        case 1: return a.tori == b.tori && list_name(a.listp) == list_name(b.listp);
        case 2: return list_name(a.listp) == list_name(b.listp);
        case 4: return a.tori == b.tori;
        default: return true;
        }
    };
    k.place_name = [](const T_kj_moyadouh& m) { return storey_name(m.tori); };
    check_pieces(k);
}

void dad_aibancheckD()
{
    const int type = spec(&T_kj_comspec::buhtype_doub);
    PieceKind k{"dad_aibancheckD", &kj_doubh, KJ_DOUBH_MEMNO, &kj_inpdoub, KJ_INPDOUB_MEMNO, 522, 60, 500, 178, 189, 6,
                "胴縁合番ﾜｰｸﾊﾞｯﾌｧ[chkflg]", 70};
    k.same_key = [type](const T_kj_moyadouh& a, const T_kj_moyadouh& b) {
        const bool line = a.trxy == b.trxy && a.tori == b.tori;
        switch (type) {
        case 1: return line && list_name(a.listp) == list_name(b.listp);
        case 2: return list_name(a.listp) == list_name(b.listp);
        case 4: return line;
        default: return true;
        }
    };
    k.place_name = [](const T_kj_moyadouh& m) -> std::string {
        if (m.trxy == 1) {
            const T_kj_kihtouri* x = QorValidAt(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO), m.tori);
            return x ? text_of(x->tname) : std::string();
        }
        if (m.trxy / 10 < 1) {
            const T_kj_kihtouri* y = QorValidAt(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO), m.tori);
            return y ? text_of(y->tname) : std::string();
        }
        const T_kj_nantouri* s = QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), m.tori);
        return s ? text_of(s->tname) : std::string();
    };
    check_pieces(k);
}

void dad_aibancheckV(char kind, int count)
{
    auto& array = kind == 'Y' ? kj_braceYh : kj_braceKh;
    const auto held = QorValid(array, ntb_inp_entry(kind == 'Y' ? KJ_BRACEYH_MEMNO : KJ_BRACEKH_MEMNO));
    const int n = std::min(count, static_cast<int>(held.size()));
    const int type = spec(kind == 'Y' ? &T_kj_comspec::buhtype_braceY
                                      : (kind == 'H' ? &T_kj_comspec::buhtype_braceH : &T_kj_comspec::buhtype_braceK));
    const auto rec = [&](int r) -> T_kj_braceh& { return held[static_cast<std::size_t>(r)]; };
    const auto pos = [&](int r) { return rec(r).poskey[0] * 1000 + rec(r).poskey[1]; };
    const auto list = [&](int r) {
        const T_kj_bracelist* l = ntb_bracelist(rec(r).listp);
        return l ? text_of(l->name) : std::string();
    };
    RecordKind k{"dad_aibancheckV", n, 431, 55, 430, 150, 158, "ﾌﾞﾚｰｽ合番ﾜｰｸﾊﾞｯﾌｧ[chkflg]", 65};
    k.taken = [&](int r) {
        if (kind == 'H') return rec(r).kind == 'H';
        if (kind == 'K') return rec(r).kind != 'H';
        return true;
    };
    k.scan = [](int) { return true; };
    k.number = [&](int r) { return text_of(rec(r).aiban); };
    k.usable = [&](int r) { return rec(r).inpidx >= 0 && rec(r).listp >= 0 && pos(r) >= 0; };
    k.same_key = [&](int a, int b) {
        switch (type) {
        case 1: return pos(a) == pos(b) && list(a) == list(b);
        case 2: return list(a) == list(b);
        default: return true;
        }
    };
    k.report = [&](int r, int line) {
        dad_Error_Printf(430, kind == 'Y' ? 3 : 4, rec(r).inpidx, "dad_aibancheckV", line, text_of(rec(r).aiban).c_str());
    };
    k.clear = [&](int r) { rec(r).aiban[0] = 0; };
    check_records(k);
}

void dad_aibancheck()
{
    dad_aibancheckP();
    dad_aibancheckB();
    dad_aibancheckM();
    dad_aibancheckD();
    const T_fil_kanriL* y = ntb_inp_entry(KJ_BRACEYH_MEMNO);
    const T_fil_kanriL* k = ntb_inp_entry(KJ_BRACEKH_MEMNO);
    dad_aibancheckV('Y', y ? y->yuk : 0);
    dad_aibancheckV('H', k ? k->yuk : 0);
    dad_aibancheckV('K', k ? k->yuk : 0);
}
