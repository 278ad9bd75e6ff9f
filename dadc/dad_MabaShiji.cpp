// dad_MabaShiji: whether a beam carries a stud at one of its ends or
// intermediate supports, on which side of the beam the stud stands, and the
// default end treatment of a carried stud end.
#include "dadc/dad_harizure.h"
#include "dadc/dad_members.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_column.h"
#include "platform/env.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kName = "dad_MabaShiji";

ZxPoint3d pt(const double* p) { return {p[0], p[1], p[2]}; }

ZxPoint3d on_plane(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& p, const ZxVector3d& d)
{
    ZxPoint3d out{};
    zx_line_plane_point3d(o, n, p, d, &out);
    return out;
}

ZxVector2d plan_unit(const double* v)
{
    ZxVector2d u{v[0], v[1]};
    zx_normalize2d(&u);
    return u;
}

}  // namespace

int dad_MabaShiji(int colm, int hari, int tanb, int jtype, int k, double* point)
{
    if (hari < 0 || colm < 0 || jtype == -1) return 0;
    const bool support = tanb == 2 || tanb == 3;
    if (support && static_cast<unsigned>(k) >= 5) return 0;
    T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_harih* h = ntb_harih(hari);
    if (c == nullptr || h == nullptr) return 0;
    QOR_DB_IN;

    // The outline: room for every point the section lookup may give.
    int n = 0;
    double box[KZDAN_POINT_MAX][2] = {};
    dad_colmdan(colm, &n, box);
    n = std::clamp(n, 0, KZDAN_POINT_MAX);

    const int code = tanb == 0 ? c->tpos[0] : tanb == 1 ? c->tpos[1] : c->siji_tpos(k);
    if (code == -1) {
        QOR_DB_OUT;
        return 0;
    }
    const int men = tanb == 0 || tanb == 2 ? 3 : 1;
    double ten[3] = {}, vec[3] = {};
    double gtz[HARI_SIDE_OUTLINE_POINTS][3] = {};
    double cen[4][3] = {};
    qor_harisokumen(hari, code, men, ten, vec, gtz, cen);
    const ZxPoint3d o = pt(ten);
    const ZxVector3d nv = pt(vec);
    const ZxVector3d axis = pt(c->buzaiz[0]);
    const ZxPoint3d hit = on_plane(o, nv, pt(c->cntz), axis);
    point[0] = hit.x;
    point[1] = hit.y;
    point[2] = hit.z;

    // The outline's edges against the beam's edge line.
    int ion = 1;
    ZxPoint2d base{c->zahyo[0][0], c->zahyo[0][1]};
    if (tanb != 0) {
        const ZxPoint3d b = on_plane(o, nv, pt(c->zahyo[tanb == 3 ? 0 : 1]), axis);
        base = {b.x, b.y};
    }
    const ZxVector2d u = plan_unit(h->buzaiz[0][0]);
    const ZxPoint2d edge{cen[0][0], cen[0][1]};
    for (int i = 0; i + 1 < n && ion == 1; ++i) {
        const ZxPoint2d a{base.x + box[i][0], base.y + box[i][1]};
        const ZxPoint2d b{base.x + box[i + 1][0], base.y + box[i + 1][1]};
        ZxVector2d d{b.x - a.x, b.y - a.y};
        if (std::hypot(d.x, d.y) == 0.0) continue;
        zx_normalize2d(&d);
        ZxPoint2d x{};
        int parallel = 0;
        zx_line_intersect_pd2d(edge, u, a, d, 0.1, &x, &parallel);
        if (parallel != 0) continue;
        int on = 0;
        zx_point_on_seg2d(x.x, x.y, a.x, a.y, b.x, b.y, 0.1, &on);
        if (on == 1 || on == 2) ion = 0;
    }

    // Every corner, then the centre, on the beam's face.
    const int side = tanb == 0 || tanb == 2 ? 0 : 1;
    auto on_beam = [&](const ZxPoint3d& p) {
        const ZxPoint3d q = on_plane(o, nv, p, axis);
        const double qq[3] = {q.x, q.y, q.z};
        int chk = 0;
        double len = 0.0;
        dad_GenMoyaDo_SetNekoChk(side, hari, qq, 0.0, &chk, &len);
        return chk == 0 ? 1 : 0;
    };
    if (ion == 1) {
        const double* from = c->zahyo[tanb == 0 || tanb == 3 ? 0 : 1];
        for (int i = 0; i < n && ion == 1; ++i) {
            ZxPoint3d p{from[0] + box[i][0], from[1] + box[i][1], tanb == 2 ? c->zahyo[1][2] : c->cntz[2]};
            if (support) {
                ZxPoint3d moved{};
                if (zxe030a(o, nv, p, axis, 0.1, &moved) == 0) p = moved;
            } else {
                p.z = hit.z;
            }
            ion = on_beam(p);
        }
        if (ion == 1) ion = on_beam(pt(c->cntz));
    }
    if (ion != 1) {
        if (support) dad_Error_Printf(178, 0, c->inphaship, kName, 357, k + 1);
        QOR_DB_OUT;
        return 0;
    }

    // A carried stud: only on a plain H section beam.
    const T_kj_harilist* l = h->glist >= 0 ? ntb_harilist(h->glist) : nullptr;
    const int lcr = std::clamp(qor_hari_LCR(h->glist, 2), 0, 2);
    const int k7 = l != nullptr ? qor_kouzaiQ(l->su[lcr].kcode, 7) : 0;
    if (k7 != 1) {
        dad_Error_Printf(167, 0, c->inphaship, kName, 269);
        QOR_DB_OUT;
        return 0;
    }
    if (qor::rec::flag_bit(h->buzaiflg[2], 6) || qor::rec::flag_bit(h->buzaiflg[0], 5)) {
        dad_Error_Printf(166, 0, c->inphaship, kName, 277);
        QOR_DB_OUT;
        return 0;
    }
    if (!support && (tanb == 0 ? c->conword1 : c->conword2) == 2) {
        QOR_DB_OUT;
        return 0;
    }
    const int harai = support ? c->siji_harai(k) : c->harai[tanb];
    const ZxVector2d a = plan_unit(std::abs(harai) == 1 ? c->buzaiz[2] : c->buzaiz[1]);
    const double scl = a.x * u.x + a.y * u.y;

    int shiji = 0;
    if (qor::env::get_int("QOR_KOZO") == 0) {
        if (std::fabs(scl) <= 0.707) {
            const ZxVector3d v = pt(h->buzaiz[0][1]);
            const ZxPoint3d r = on_plane(o, v, hit, v);
            ZxVector3d rq{hit.x - r.x, hit.y - r.y, hit.z - r.z};
            zx_normalize3d(&rq);
            shiji = rq.x * v.x + rq.y * v.y + rq.z * v.z < 0 ? -1 : 1;
            const T_kj_inphashira* in = support ? nullptr : ntb_inphashira(c->inphaship);
            const T_kj_comspec* spec = ntb_comspec();
            if (in != nullptr && spec != nullptr) {
                const int e = tanb;
                const int req = in->sijigus[e];
                if ((req == 0 && spec->mabaharai[0] == 1) || req == 2) {
                    shiji = 0;
                    c->tugitype[e] = 9;
                    const int val = in->sijigusv[e];
                    c->endtreat2[e] = static_cast<std::int16_t>(val % 10 != 0 ? val % 10 : spec->mabaharai[1] + 1);
                    c->endtreat1[e] = val / 10 == 0 ? spec->mabaharai[2] : in->sijiguslen[e];
                }
            }
        } else if (support) {
            dad_Error_Printf(178, 0, c->inphaship, kName, 350, k + 1);
        }
    }
    QOR_DB_OUT;
    return shiji;
}
