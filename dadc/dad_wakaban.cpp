// Member directions against the grid and the names of the grid lines they
// are measured from: beams against the first and last line of their
// direction, studs' flange and web axes against the first line across each.
#include "dadc/dad_checks.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointrec.h"
#include "geometry/zx_vector.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <cstring>
#include <span>
#include <string_view>

namespace {

constexpr double kTol01 = 0.10000000149011612;
constexpr double kTolParallel = 0.0000009999999974752427;
constexpr double kFar = 999999.0;
constexpr std::size_t kNameLen = 9;

// The first (last = false) or last counted grid line of a set: a name
// starting with '*' is not counted. Null when none.
const T_kj_kihtouri* counted_line(std::span<const T_kj_kihtouri> lines, bool last)
{
    const T_kj_kihtouri* found = nullptr;
    for (const T_kj_kihtouri& l : lines) {
        if (l.tname[0] == '*') continue;
        found = &l;
        if (!last) break;
    }
    return found;
}

std::span<const T_kj_kihtouri> grid_lines(bool y_lines)
{
    return y_lines ? std::span<const T_kj_kihtouri>(QorValid(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO)))
                   : std::span<const T_kj_kihtouri>(QorValid(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO)));
}

// The reference line of one counted grid line: its point moved off by
// `shift` across the line (a Y line's point holds y, an X line's x); the
// name goes into a 9-byte field, cut on a character boundary.
void reference(const T_kj_kihtouri* line, bool y_line, double shift, ZxPoint2d* pt, ZxVector2d* dir, char* name)
{
    *pt = {0.0, 0.0};
    *dir = y_line ? ZxVector2d{1.0, 0.0} : ZxVector2d{0.0, 1.0};
    if (!line) return;
    (y_line ? pt->y : pt->x) = line->glz + shift;
    qor::cp932::copy_to_field(name, kNameLen, qor::cp932::from_field(line->tname, sizeof line->tname));
}

// One direction flag of a stud axis: 1 when the axis points from the stud
// towards the reference line; -1 when the two are parallel.
int axis_flag(const ZxPoint2d& p, const ZxVector2d& axis, const ZxPoint2d& ref, const ZxVector2d& ref_dir)
{
    ZxPoint2d q{};
    int parallel = 0;
    zx_line_intersect_pd2d(p, axis, ref, ref_dir, kTolParallel, &q, &parallel);
    if (parallel) return -1;
    double d = 0.0;
    int near = 0;
    zx_dist2d_tol(p.x, p.y, q.x, q.y, kTol01, &d, &near);
    if (near) return 0;
    ZxVector2d u{};
    zx_unit_vector2d(p, q, &u);
    double dot = 0.0;
    zx_dot2d(u, axis, &dot);
    return dot > 0.0 ? 1 : 0;
}

}  // namespace

void dad_hariwakaban(int hari, int* hoko, char* waka, int* ohoko, char* oi)
{
    *hoko = *ohoko = 0;
    T_kj_harih* h = ntb_harih(hari);
    if (!h) return;
    int y = 0;
    if (h->nantorip < 0) {
        y = qor_bit('?', &h->buzaiflg[0], 6);
    } else {
        auto& set = h->nanset == 1 ? kj_nantouri : kj_subnantouri;
        const T_kj_nantouri* n =
            QorValidAt(set, ntb_inp_entry(h->nanset == 1 ? KJ_NANTOURI_MEMNO : KJ_SUBNANTOURI_MEMNO), h->nantorip);
        y = n && n->hoko == 1 ? 1 : 0;
    }
    const auto lines = grid_lines(y == 1);
    const ZxPoint2d s{h->cntz[0][0], h->cntz[0][1]};
    const ZxPoint2d e{h->cntz[3][0], h->cntz[3][1]};
    for (int pass = 0; pass < 2; ++pass) {
        ZxPoint2d pt{};
        ZxVector2d dir{};
        reference(counted_line(lines, pass == 1), y == 1, pass == 0 ? -kFar : kFar, &pt, &dir, pass == 0 ? waka : oi);
        ZxPoint2d foot{};
        double slen = 0.0, elen = 0.0;
        zx_perp_foot2d(s, pt, dir, &foot, &slen);
        zx_perp_foot2d(e, pt, dir, &foot, &elen);
        (pass == 0 ? *hoko : *ohoko) = elen + kTol01 <= slen ? 1 : 0;
    }
}

void dad_mabawakaban(int maba, int* fhoko, int* whoko, char* fname, char* wname)
{
    *fhoko = *whoko = 0;
    if (maba < 0 || qor_colm_HMtype(0, maba, 0) != 2) return;
    const T_kj_hashirah* c = ntb_hashirah(maba);
    if (!c || c->inphaship < 0) return;
    const T_kj_inphashira* inp = QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), c->inphaship);
    const int kaiten = inp ? inp->kaiten : 0;
    const ZxPoint2d p{c->cntz[0], c->cntz[1]};
    const ZxVector2d web{c->buzaiz[1][0], c->buzaiz[1][1]};
    const ZxVector2d flange{c->buzaiz[2][0], c->buzaiz[2][1]};
    // A stud set square (0 or 180 degrees) has its flange facing the Y lines.
    const bool flange_y = kaiten == 0 || kaiten == 180;
    ZxPoint2d fpt{}, wpt{};
    ZxVector2d fdir{}, wdir{};
    reference(counted_line(grid_lines(flange_y), false), flange_y, -kFar, &fpt, &fdir, fname);
    reference(counted_line(grid_lines(!flange_y), false), !flange_y, -kFar, &wpt, &wdir, wname);
    const int f = axis_flag(p, flange, fpt, fdir);
    if (f < 0) return;
    *fhoko = f;
    const int w = axis_flag(p, web, wpt, wdir);
    *whoko = w < 0 ? 0 : w;
}

void dad_wakaban()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        int hoko = 0, ohoko = 0;
        char waka[kNameLen] = {}, oi[kNameLen] = {};
        dad_hariwakaban(static_cast<int>(i), &hoko, waka, &ohoko, oi);
        T_kj_harih& h = beams[i];
        h.hoko = static_cast<std::int16_t>(hoko);
        h.ohoko = static_cast<std::int16_t>(ohoko);
        std::memcpy(h.waka, waka, kNameLen);
        std::memcpy(h.oi, oi, kNameLen);
    }
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    for (std::size_t j = 0; j < cols.size(); ++j) {
        if (qor_colm_HMtype(0, static_cast<int>(j), 0) != 2) continue;
        int fhoko = 0, whoko = 0;
        char fname[kNameLen] = {}, wname[kNameLen] = {};
        dad_mabawakaban(static_cast<int>(j), &fhoko, &whoko, fname, wname);
        T_kj_hashirah& c = cols[j];
        c.hoko = static_cast<std::int16_t>(fhoko);
        c.hoko2 = static_cast<std::int16_t>(whoko);
        std::memcpy(c.waka, fname, kNameLen);
        std::memcpy(c.waka2, wname, kNameLen);
    }
}
