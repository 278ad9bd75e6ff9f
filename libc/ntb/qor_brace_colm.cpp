// qor_brace_colm: where one end of a brace stops at the column it is fixed
// to: the cut point, the normal of the cutting plane and how the brace's
// plate sits against the column's flanges.
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using namespace ntbvec;

constexpr double kOnFlange = 99999.9;  // plate thickness that puts any plate on the flange

// The classification of side 3 of an angle column: the cut point against
// the planes of sides 2 and 1, with the leg thickness F.
int angle_side3(int colm, const ZxPoint3d& q, double t, double alw, double F)
{
    double p2[3], n2[3], p1[3], n1[3], G = 0.0, H = 0.0;
    qor_colmsokumen(colm, 2, 0, p2, n2);
    qor_colmsokumen(colm, 1, 0, p1, n1);
    zx_plane_distance3d(q, pt(p2), pt(n2), &G);
    zx_plane_distance3d(q, pt(p1), pt(n1), &H);
    const double h = t / 2;
    const bool onG = std::fabs(H) >= std::fabs(G);
    const double d = onG ? G : H;
    if (d > h + alw) return 9;
    if (d >= h - alw) return onG ? 3 : 4;
    if (d >= alw - h - F) return onG ? 1 : 2;
    if (d >= -h - F - alw) return onG ? 5 : 6;
    return 0;
}

// The insertion update by the flange code, with the overlap mode kasane;
// *iha set where the overlap replaces the clearance.
void update_insertion(int fln, int kasane, int* ins, int* iha)
{
    if (fln == 0) return;
    if (kasane == 1 || (kasane == 2 && fln >= 3 && fln <= 6)) {
        *ins = 0;
        *iha = 1;
        return;
    }
    *ins = fln == 1 || fln == 2 ? 0 : 1;
}
}  // namespace

int qor_brace_colm(int kub, int ins, int colm, int hen, int brace, int seflg, const double* bp, const double* bv,
                   double clear, double alw, double t, double* xp, double* xv)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    for (int k = 0; k < 3; ++k) {
        xp[k] = bp[k];
        xv[k] = bv[k];
    }
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_braceh* b = kub % 2 != 0 ? ntb_braceYh(brace) : ntb_braceKh(brace);
    if (c == nullptr || b == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return -1;
    }
    double end[3] = {};
    b->zahyo(seflg, end);
    double top[3];
    for (int k = 0; k < 3; ++k) top[k] = c->zahyo[1][k];
    const int nTaiko = dist(pt(end), pt(top)) <= qor::kTolBatch ? 1 : 0;
    const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
    int syu = 0, kjo = 0, mai = 0, group = 0;
    if (l != nullptr) {
        group = _KQ(l->kcode, _KZM);
        qor_kouzai(group, &syu, &kjo, &mai);
    }
    const T_kj_comspec* cs = ntb_comspec();
    const ZxPoint3d sp = pt(bp);
    const ZxVector3d sv = pt(bv);
    if (kjo == KZM_KJO_PIPE && ins == 1) hen = -1;

    if (kjo == KZM_KJO_PIPE && hen < 0) {
        ZxPoint3d pts[2]{};
        ZxVector3d dirs[2]{};
        const int k = zx_line_circle_intersect3d(sp, sv, l->size[0][0] / 2 + clear, pt(c->cntz), pt(c->buzaiz[0]),
                                                 qor::kSingle0_01, qor::kSingle0_001, pts, dirs);
        int ir = -1;
        if (k == 1) {
            put(pts[0], xp);
            ir = 0;
        } else if (k == 2) {
            const int pick = dot(unit(sub(pts[1], pts[0])), sv) > 0.0 ? 0 : 1;
            put(pts[pick], xp);
            put(dirs[pick], xv);
            ir = 0;
        }
        QOR_DB_OUT;
        return ir;
    }

    double p1[3], n[3];
    qor_colmsokumen(colm, hen, nTaiko, p1, n);
    for (int k = 0; k < 3; ++k) xv[k] = n[k];
    const ZxPoint3d face = pt(p1);
    const ZxVector3d nv = pt(n);
    const bool hform = kjo == KZM_KJO_H || kjo == KZM_KJO_CT;
    const bool angle_case = kjo == 5 && kub % 2 == 0 &&
                            ((mai == 1 && (hen == 0 || hen == 3)) || (mai == 2 && (hen == 0 || hen == 2 || hen == 3)));
    const bool shape4_case = kjo == 4 && kub % 2 == 0 && hen == 0;
    const bool srcflg = c->SRC == 'C';
    const int incoming = ins;
    int ir = 0, fln = 0, iha = 0;
    bool classify = false;
    if (hform && hen % 2 != 0) {
        ir = hen == 1 ? 2 : hen == 3 ? 1 : 0;
    } else if (hform && srcflg) {
        ir = (hen == 2 && _KQ(l->kcode2, _KZM) != 0) || (hen == 0 && _KQ(l->kcode3, _KZM) != 0) ? 1 : 0;
    } else if (hform || shape4_case || angle_case) {
        classify = true;
    }
    if (classify) {
        ZxPoint3d q{};
        if (zxe030a(face, nv, sp, sv, alw, &q) != 0) {
            QOR_DB_OUT;
            return -1;
        }
        const double qa[3] = {q.x, q.y, q.z};
        auto helper = [&](double thick) {
            int f = 0;
            if (kjo == 5 && hen == 3)
                f = angle_side3(colm, q, thick, alw, l->size[0][2]);
            else
                qor_colm_fside(colm, qa, thick, alw, &f);
            return f;
        };
        fln = helper(t);
        double bshw = 0.0;
        if (hform && kub == 4) qor_bsh_rap(4, brace, seflg, &fln, &bshw);
        // Code 9: with the kind's switch on the plate counts as lying on the flange.
        if (fln == 9 && cs != nullptr) {
            const bool own = kub == 4;  // the second switch, its result kept
            const bool mapped = hform ? kub != 4 : kub == 2;
            if (own && cs->fln9_sw2 == 1) {
                fln = helper(kOnFlange);
            } else if (mapped && cs->fln9_sw == 1) {
                fln = helper(kOnFlange);
                if (fln == 1) fln = 3;
                else if (fln == 2) fln = 4;
            }
        }
        int kasane = 0;
        if (hform && kub != 4 && incoming == 1) {
            const int jrap = b->jrap[seflg];
            const int width = cs != nullptr ? cs->kasane_w : 0;
            kasane = width != 0 ? (jrap != 0 && jrap != -2 ? 1 : 2) : 0;
        }
        if (incoming == 0 || incoming == 1) update_insertion(fln, kasane, &ins, &iha);
        ir = fln;
    }
    if (ins == 3) ins = 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm,hen,kjo,mai,fln,ins,iha=%d %d %d %d %d %d %d\n", colm, hen, kjo, mai, fln, ins, iha);

    // The cutting plane: inside the column where the plate is inserted, else the face.
    ZxPoint3d o{};
    const ZxPoint3d base = pt(c->cntz);
    if (hform && !srcflg && hen % 2 == 0 && hen >= 0 && ins != 0) {
        double s = l->size[0][2] / 2 + clear;
        if (hen == 2) s = -s;
        o = add(base, unit(pt(c->buzaiz[1])), s);
    } else if (shape4_case && ins != 0) {
        const double s = -(l->size[0][1] / 2 - l->size[0][2] + clear);
        o = add(base, unit(pt(c->buzaiz[1])), s);
    } else if (angle_case && ins != 0) {
        double s = 0.0;
        const double F = l->size[0][2];
        if (mai == 1) {
            s = (hen == 3 ? l->size[0][0] : l->size[0][1]) / 2 - F;
        } else {
            double g = 0.0;
            if (c->clistp >= 0 && (group == 9 || group == 11 || group == 42 || group == 43)) {
                for (int e = 0; e < 2; ++e)
                    if (const T_kj_tugitelist* j = ntb_tugitelist(c->jlist[e])) g = std::max(g, j->gase[0] / 10.0);
            }
            s = hen == 0 ? -g / 2 - F : hen == 2 ? g / 2 + F : l->size[0][0] / 2 - F;
        }
        o = add(base, unit(pt(c->buzaiz[hen == 3 ? 2 : 1])), -(s + clear));
    } else if (iha != 0) {
        o = add(face, nv, -std::abs(cs != nullptr ? cs->kasane_w : 0));
    } else {
        o = add(face, nv, clear);
    }
    ZxPoint3d x{};
    if (zxe030a(o, nv, sp, sv, alw, &x) != 0) {
        QOR_DB_OUT;
        return -1;
    }
    put(x, xp);
    QOR_DB_OUT;
    return ir;
}
