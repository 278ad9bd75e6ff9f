// The layout queries of the common settings: the sizes and bolt lengths of a
// purlin or girt cleat or piece at a member end, taken from the record's
// cleat families (T_kj_comspec.h). Values stored in tenths of a millimetre
// become millimetres by /10. Where a rule says "override", the variant-1
// value (the galvanized switch of the member code) replaces the plain one
// when the switch is on and that value is not 0.
#include "kestrin/records/QorComSpec.h"

#include "platform/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using Layout = CQorComSpec::Layout;
using EndLayout = CQorComSpec::EndLayout;
using NekoSet = T_kj_comspec_NekoSet;

// Within 0.1 of zero counts as not given.
constexpr double kTolLength = 0.1;

double mm(int tenths) { return tenths / 10.0; }

// The variant-1 value when the switch is on and the value is given, else the plain one.
int over(int plain, int variant1, bool on) { return (on && variant1 != 0) ? variant1 : plain; }
double over_mm(int plain, int variant1, bool on) { return mm(over(plain, variant1, on)); }

// The three bolt lengths of a cleat family, in tenths.
struct Bolts {
    int pitch = 0, hasi = 0, heri = 0;
};
Bolts bolts_of(const NekoSet& s) { return {s.pitch, s.hasi, s.heri}; }
Bolts bolts_of(const T_kj_comspec_NekoSetV1& s) { return {s.pitch, s.hasi, s.heri}; }

// ---- piece layout -----------------------------------------------------------

// The member code of a piece: d with the galvanized offsets taken off, the
// variant-1 switch and the kind digit e.
struct PieceCode {
    int d = 0;
    bool v1 = false;
    int e = 0;
};

PieceCode piece_code(int code)
{
    PieceCode c{code, false, 0};
    if (c.d % 10 < 5 || c.d > 99) {
        if (c.d / 100 == 1) {
            c.d -= 108;
        } else if (c.d / 100 == 2) {
            c.d -= 206;
        }
    } else {
        c.v1 = true;
        c.d -= 4;
    }
    c.e = c.d % 10;
    return c;
}

// The set taken: by the mode the lip cleats' or the pieces' default, a
// forced choice of 1 or 2 winning.
int piece_set(const T_kj_comspec& r, const PieceCode& c, int forced, int mode)
{
    int set;
    if (mode == 1) {
        set = forced != 0 ? forced - 1 : r.nk7_uti_second;
    } else {
        set = c.e == 1 ? 0 : r.pc_second;
    }
    if (forced == 1 || forced == 2) set = forced - 1;
    return set;
}

// The flat-plate switch of the side for kinds 1 and 2; -1 for other kinds.
int piece_switch(const T_kj_comspec& r, const PieceCode& c, int side)
{
    if (c.e != 1 && c.e != 2) return -1;
    return side != 0 ? over(r.fp_sw_pc1, r.fp_sw_pc1_v1, c.v1) : over(r.fp_sw_pc, r.fp_sw_pc_v1, c.v1);
}

// The plate thickness of a piece on a side.
int piece_thickness(const T_kj_comspec& r, const PieceCode& c, int side)
{
    return side != 0 ? r.pc_thick1[c.v1 ? 1 : 0] : r.pc_thick[c.v1 ? 1 : 0];
}

// The flat-plate keys of a layout 40: the psL2flg keys of the second set, the
// keys by kind and side otherwise.
void piece_flat_plate(const T_kj_comspec& r, const PieceCode& c, int side, Layout& out)
{
    const int k = c.e == 2 ? 1 : 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (out.set == 1) {
            out.dims[i] = side == 1 ? r.fp_key_ps_md[c.v1 ? 3 : 2][i] : r.fp_key_ps[c.v1 ? 1 : 0][i];
        } else {
            const int plain = c.v1 ? r.fp_key2_v1[k][i] : r.fp_key2[k][i];
            const int md = c.v1 ? r.fp_key2_md_v1[k][i] : r.fp_key2_md[k][i];
            out.dims[i] = (side == 1 && md != 0) ? md : plain;
        }
    }
    out.dims[4] = c.e == 2 ? 2 : 1;
}

// The sizes: the flat-plate keys, the lip cleats' sizes (mode 1), or the
// angle size or plate thickness of the piece; codes above 100 leave them.
void piece_sizes(const T_kj_comspec& r, const PieceCode& c, int side, int code, int mode, bool firstSet,
                 Layout& out)
{
    const bool angle = c.e == 1 || c.e == 2;
    if (out.code == 40) {
        piece_flat_plate(r, c, side, out);
    } else if (mode == 1) {
        if (angle) {
            const NekoSet& s = firstSet ? r.nk7_uti : r.nk7_uti2;
            for (std::size_t i = 0; i < 3; ++i) out.dims[i] = s.size[i];
        } else {
            out.dims[0] = piece_thickness(r, c, side);
        }
    } else if (code <= 100) {
        if (!angle) {
            out.dims[0] = piece_thickness(r, c, side);
        } else if (out.set != 0 && c.e == 2) {
            for (std::size_t i = 0; i < 3; ++i) out.dims[i] = over(r.pc_size2[i], r.pc_v1[1].size[i], c.v1);
        } else {
            for (std::size_t i = 0; i < 3; ++i) out.dims[i] = over(r.pc_size[i], r.pc_v1[0].size[i], c.v1);
        }
    }
}

// The four bolt lengths (L1, L2, L4, L5): the lip cleats' (mode 1) or the
// pieces' first or second set.
void piece_lengths(const T_kj_comspec& r, const PieceCode& c, int mode, bool firstSet, Layout& out)
{
    const bool v1 = c.v1;
    if (mode == 1) {
        out.pos = mm(firstSet ? r.nk7_uti.pos : r.nk7_uti2.pos);
    } else {
        out.pos = firstSet ? over_mm(r.pc_pos, r.pc_v1[0].pos, v1) : over_mm(r.pc_pos2, r.pc_v1[1].pos, v1);
    }

    out.pitch = 0.0;
    if (c.e == 2 || c.e == 4) {
        if (mode == 1) {
            out.pitch = mm(out.set != 0 ? r.nk7_uti2.pitch : r.nk7_uti.pitch);
        } else {
            out.pitch = over_mm(r.pc_pitch2, r.pc_v1[1].pitch, v1);
            if (std::fabs(out.pitch) <= kTolLength) out.pitch = mm(r.nk_pitch);
            if (out.set == 0) out.pitch = over_mm(r.pc_pitch, r.pc_v1[0].pitch, v1);
        }
    }

    if (mode == 1) {
        out.hasi = mm(firstSet ? r.nk7_uti.hasi : r.nk7_uti2.hasi);
        out.heri = mm(out.set != 0 ? r.nk7_uti2.heri : r.nk7_uti.heri);
    } else {
        out.hasi = firstSet ? over_mm(r.pc_hasi, r.pc_v1[0].hasi, v1) : over_mm(r.pc_hasi2, r.pc_v1[1].hasi, v1);
        out.heri = out.set == 0 ? over_mm(r.pc_heri, r.pc_v1[0].heri, v1) : over_mm(r.pc_heri2, r.pc_v1[1].heri, v1);
    }
}

// ---- end layout -------------------------------------------------------------

// The inputs of the end layout and what the first steps derive from them.
struct EndCase {
    int endCode = 0;   // p
    int code = 0;      // q
    int pair = 0;      // r
    int mode = 0;      // e
    int count = 0;     // f
    int kind = 0;      // F: the member code without the galvanized offset
    bool v1 = false;   // G: the galvanized switch
    int family = 0;    // u: the last digit of the end code
    bool outer = true; // T0: the end code's tens digit is 0
    bool kind13 = false, kind12 = false;
    bool variant1 = false;  // L: the variant-1 values apply (not in mode 1)
    int bolts = -1;         // g (x): the bolt-line switch, -1 none
    bool flatPlate = false; // h = 1
    int minWidth = 0;       // v
};

// Step 1: the member code.
void decode_end(EndCase& c)
{
    c.kind = c.code;
    if (c.kind < 5) {
        c.v1 = false;
    } else if (c.kind == 9) {
        c.kind = 1;
    } else if (c.kind == 10) {
        c.kind = 3;
    } else {
        c.v1 = true;
        c.kind -= 4;
    }
    c.family = c.endCode % 10;
    c.outer = c.endCode / 10 == 0;
    c.kind13 = c.kind == 1 || c.kind == 3;
    c.kind12 = c.kind == 1 || c.kind == 2;
    c.variant1 = c.mode != 1 && c.v1;
}

// Step 2: the set, from the lip cleats' or the inner cleats' default; a
// forced choice of 1 or 2 wins.
int end_set(const T_kj_comspec& r, const EndCase& c, int forced)
{
    int set = 0;
    if (c.mode == 1 && !c.kind13) {
        set = c.outer ? r.nk7_second : r.nk7_uti_second;
    } else if (c.mode != 1 && (!(c.outer || c.kind13) || c.code == 9 || c.code == 10)) {
        set = r.nk_uti_second;
    } else {
        return 0;
    }
    if (forced == 1 || forced == 2) set = forced - 1;
    return set;
}

// Step 3: the bolt-line switch of kinds 1 and 2.
int end_bolts(const EndCase& c)
{
    if (c.kind == 1) return c.pair == 1 ? 1 : 0;
    if (c.kind == 2) return c.pair == 1 ? 2 : 1;
    return -1;
}

// Step 5: the flat-plate switch of the family.
bool end_flat_plate(const T_kj_comspec& r, const EndCase& c)
{
    if (c.bolts == -1) return false;
    const bool v1 = c.variant1;
    int h;
    if (c.family != 0) {
        h = c.endCode == 11 ? (v1 ? r.fp_sw11_v1 : r.fp_sw11) : (v1 ? r.fp_sw_md_v1 : r.fp_sw_md);
    } else {
        h = v1 ? r.fp_sw_v1 : r.fp_sw;
    }
    return h == 1;
}

// Step 5: the least width of the cleat (0 in mode 1 and for inner cleats of a family).
int end_min_width(const T_kj_comspec& r, const EndCase& c)
{
    if (c.mode == 1) return 0;
    if (c.family != 0) return c.outer ? over(r.nk_md_minwidth, r.nk_v1[1].minwidth, c.variant1) : 0;
    return over(r.nk_minwidth, r.nk_v1[0].minwidth, c.variant1);
}

// A bolt length of the other cleats (not in mode 1): the plain or variant-1
// value; for family 1 the mdflg values, and for an inner cleat the inner
// cleats' second set when a set is taken, else their first set (or 0 when
// the length has none there).
double cleat_length(const T_kj_comspec& r, const EndCase& c, int set, int Bolts::*field, bool firstSetGiven)
{
    const bool v1 = c.variant1;
    double x = over_mm(Bolts{r.nk_pitch, r.nk_hasi, r.nk_heri}.*field, bolts_of(r.nk_v1[0]).*field, v1);
    if (c.family == 1) {
        x = over_mm(Bolts{r.nk_md_pitch, r.nk_md_hasi, r.nk_md_heri}.*field, bolts_of(r.nk_v1[1]).*field, v1);
        if (!c.outer) {
            const std::size_t v = v1 ? 1 : 0;
            if (set != 0) {
                x = mm(bolts_of(r.nk_uti[v][1]).*field);
            } else {
                x = firstSetGiven ? mm(bolts_of(r.nk_uti[v][0]).*field) : 0.0;
            }
        }
    }
    return x;
}

// The lip-cleat set of mode 1: outer or inner, first or second set.
const NekoSet& lip_set(const T_kj_comspec& r, bool outer, bool second)
{
    if (outer) return second ? r.nk7_2 : r.nk7;
    return second ? r.nk7_uti2 : r.nk7_uti;
}

// Steps 7 to 9: pitch, end and edge distance, and the group gap.
void end_lengths(const T_kj_comspec& r, const EndCase& c, EndLayout& out)
{
    const bool second = out.set != 0;
    if (c.mode == 1) {
        out.pitch = c.outer ? mm(lip_set(r, true, second).pitch) : (second ? mm(r.nk7_uti2.pitch) : 0.0);
    } else {
        out.pitch = cleat_length(r, c, out.set, &Bolts::pitch, false);
    }
    if (c.kind13 && !((c.code == 9 || c.code == 10) && c.count > 1)) out.pitch = 0.0;

    out.pitch2 = 0.0;
    if (c.mode == 1) {
        const bool first = out.set == 0 || c.kind13;
        out.hasi = mm(lip_set(r, c.outer, !first).hasi);
    } else {
        out.hasi = cleat_length(r, c, out.set, &Bolts::hasi, true);
    }

    out.clear = 0.0;
    if (c.mode == 1) {
        out.heri = mm(lip_set(r, c.outer, second).heri);
    } else {
        out.heri = cleat_length(r, c, out.set, &Bolts::heri, true);
        out.clear = r.clear;
    }
}

// Step 10: the sizes without a flat-plate layout.
void end_sizes(const T_kj_comspec& r, const EndCase& c, EndLayout& out)
{
    const bool second = out.set != 0;
    const std::size_t v = c.variant1 ? 1 : 0;
    if (c.mode == 1 && c.kind12) {
        const NekoSet& s = lip_set(r, c.outer, second);
        for (std::size_t i = 0; i < 3; ++i) out.dims[i] = s.size[i];
    } else if (c.mode == 1 || (c.code < 9 && !c.kind12)) {
        const std::int16_t* thick = c.endCode == 0 ? r.nk_thick : (c.endCode == 1 ? r.nk_md_thick : r.nk_uti_thick);
        out.dims[0] = thick[v];
    } else if (c.code < 9) {
        for (std::size_t i = 0; i < 3; ++i) {
            int val = r.nk_size[i];
            if (c.family == 1) {
                if (r.nk_md_size[i] != 0) val = r.nk_md_size[i];
                if (c.variant1 && r.nk_v1[1].size[i] != 0) val = r.nk_v1[1].size[i];
                if (!c.outer) val = r.nk_uti[v][second ? 1 : 0].size[i];
            } else if (c.family == 0 && c.variant1 && r.nk_v1[0].size[i] != 0) {
                val = r.nk_v1[0].size[i];
            }
            out.dims[i] = val;
        }
    }
}

// Step 11: the flat-plate keys by the bolt-line switch (0, 1 or 2).
void end_flat_plate_keys(const T_kj_comspec& r, const EndCase& c, EndLayout& out)
{
    const std::size_t x = static_cast<std::size_t>(c.bolts);
    const auto& plain = c.variant1 ? r.fp_key3_v1 : r.fp_key3;
    const auto& md = c.variant1 ? r.fp_key3_md_v1 : r.fp_key3_md;
    const std::int16_t* ps = r.fp_key_ps_md[c.variant1 ? 1 : 0];
    for (std::size_t i = 0; i < 4; ++i) {
        int val = plain[x][i];
        if (c.family == 1) val = out.set == 1 ? ps[i] : md[x][i];
        out.dims[i] = val;
    }
    out.dims[4] = c.bolts > 0 ? 2 * c.bolts : 1;
}

// Steps 12 and 13: the overall width; a pair spaces its groups by the
// second pitch; the least width holds for kinds 1 and 2.
void end_width(const T_kj_comspec& r, const EndCase& c, EndLayout& out)
{
    out.width = 2.0 * out.hasi + out.pitch;
    if (c.pair == 1 && !c.flatPlate) {
        if (r.nk_halfpitch != 0) {
            out.pitch2 = cleat_length(r, c, out.set, &Bolts::pitch, true);
        } else {
            out.pitch2 = 2.0 * out.hasi + out.clear;
        }
        out.width = 2.0 * (out.hasi + out.pitch + out.pitch2 / 2.0);
    }
    if (!c.flatPlate && c.kind12 && (c.pair == 0 || c.pair == 1) && c.minWidth > out.width + 0.1)
        out.width = c.minWidth;
}

// Step 14: an inner cleat's width from its bolt position; an outer lip
// cleat's from the first filler size.
void end_inner_width(const T_kj_comspec& r, const EndCase& c, EndLayout& out)
{
    const int lines = std::abs(c.bolts);
    if (!c.outer) {
        int z;
        if (c.mode == 1) {
            z = lip_set(r, false, out.set != 0).pos;
        } else {
            z = r.nk_uti[c.variant1 ? 1 : 0][out.set != 0 ? 1 : 0].pos;
        }
        out.width = lines * out.pitch + out.hasi + z / 10.0;
        out.dims[5] = z;
        if (c.flatPlate) {
            out.width = out.dims[2] / 10.0;
        } else if (c.kind12) {
            out.width = out.dims[0] / 10.0;
        }
    } else if (c.mode == 1) {
        out.width = mm(r.fil37_a);
        out.dims[5] = qor::to_int32(mm(r.fil37_a));
    }
}

}  // namespace

void CQorComSpec::QueryLayout(int side, int code, int forced, int mode, Layout& out) const
{
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        out = Layout{};
        return;
    }
    const T_kj_comspec& r = *rec;

    const PieceCode c = piece_code(code);
    out.z = 0.0;
    out.set = piece_set(r, c, forced, mode);
    const int sw = piece_switch(r, c, side);
    out.code = c.e < 3 ? 8 : 15;
    if (sw == 1) out.code = 40;

    const bool firstSet = out.set == 0 || c.d == 1 || c.d == 3;
    piece_sizes(r, c, side, code, mode, firstSet, out);
    piece_lengths(r, c, mode, firstSet, out);
    if (sw == 1) out.pos = out.dims[3] / 10.0;
    out.extent = 60.0 + (out.code == 8 ? out.dims[2] : out.dims[0]) / 10.0;
}

int CQorComSpec::QueryLayoutFixed(int side, int code, int kind, int forced, FixedLayout& out) const
{
    out.filler = {0, 0, 0};
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        out = FixedLayout{};
        return 0;
    }
    const T_kj_comspec& r = *rec;
    Layout& l = out.layout;
    QueryLayout(side, code, forced, 0, l);
    l.code = 15;
    out.point = {mm(r.lipp_d), mm(r.lipp_w), mm(r.lipp_e)};
    if (kind == 3) {
        out.filler = {r.lipp_a, r.lipp_b, r.lipp_t4};
    } else {
        out.filler[0] = r.lipp_c * 10;
        out.filler[2] = r.lip5;
    }
    l.dims[2] = r.slope_len;
    l.dims[1] = 0;
    l.dims[0] = qor::to_int32((out.point[2] - out.point[0]) * 10.0 + out.filler[0]);
    out.length = qor::tenths_div(static_cast<float>(l.dims[0]));
    l.z = 0.0;
    l.extent = (l.dims[2] + out.filler[2]) / 10.0;
    return l.dims[2] + out.filler[2];
}

void CQorComSpec::QueryEndLayout(int endCode, int code, int pair, int forced, int mode, int count,
                                 EndLayout& out) const
{
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        out = EndLayout{};
        return;
    }
    const T_kj_comspec& r = *rec;

    EndCase c;
    c.endCode = endCode;
    c.code = code;
    c.pair = pair;
    c.mode = mode;
    c.count = count;
    decode_end(c);
    out.set = end_set(r, c, forced);
    c.bolts = end_bolts(c);
    c.flatPlate = end_flat_plate(r, c);
    c.minWidth = end_min_width(r, c);
    out.code = c.kind < 3 ? 8 : 15;
    if (c.flatPlate) out.code = 40;

    end_lengths(r, c, out);
    if (c.flatPlate) {
        end_flat_plate_keys(r, c, out);
    } else {
        end_sizes(r, c, out);
    }
    end_width(r, c, out);
    end_inner_width(r, c, out);

    out.z = 0.0;
    out.extent = 30.0 + (out.code == 8 ? out.dims[2] : out.dims[0]) / 10.0;
}
