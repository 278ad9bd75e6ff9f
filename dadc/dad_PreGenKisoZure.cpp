// The foundation placement pass: lowest levels, independent footings, strip
// footings, foundation columns, alignment of footings to their columns,
// foundation beams, then the ends of the linear foundations.
#include "dadc/dad_harizure.h"
#include "dadc/dad_kiso.h"
#include "dadc/dad_kiso_geom.h"

#include "libc/etc/dad_error.h"

#include <cmath>

using namespace kiso;

namespace {

const T_kj_inphashira* inp_column(int i)
{
    return QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), i);
}

// Centre point and axes of a column line from bottom to top at the plan
// point p, moved by the plan offset and turned by rad.
void column_frame(ZxPoint3d p, double zb, double zt, const double off[2], double rad, ZxPoint3d* cen,
                  ZxVector3d axes[3])
{
    const double zah[6] = {p.x, p.y, zb, p.x, p.y, zt};
    double c[3], u[3], v[3], w[3];
    qor_Ccenter(zah, off, rad, c, u, v, w);
    *cen = KGET(c);
    axes[0] = KGET(u);
    axes[1] = KGET(v);
    axes[2] = KGET(w);
}

// Places footing r at its column with the plan offset off (steps shared by
// the placement and the eccentric placement).
void place_footing(int nKisoOpt, double fKisoMinZ, T_kj_Kisoh& r, const T_kj_inphashira& col, const double off[2])
{
    ZxPoint3d cen{};
    ZxVector3d ax[3];
    column_frame(KGET(col.jzahyo[0]), r.fZahyo[0][2], r.fZahyo[1][2], off, r.dKaiten, &cen, ax);
    double bottom = fKisoMinZ, top = fKisoMinZ;
    if (const T_kj_KisoDlist* l = r.nListp >= 0 ? ntb_KisoDlist(r.nListp) : nullptr) top = bottom + l->size[2] * 0.1;
    if (std::fabs(col.kisoido()) > kTol) {
        bottom += col.kisoido();
        top += col.kisoido();
    }
    KPUT(r.fCntz[0][0], ZxPoint3d{cen.x, cen.y, bottom});
    KPUT(r.fCntz[0][1], ZxPoint3d{cen.x, cen.y, top});
    KPUT(r.fEndVec[0], ax[0]);
    KPUT(r.fEndVec[1], -ax[0]);
    if (bottom > top + kTol && nKisoOpt != 0) dad_Error_Printf(621, 0, r.nInpp, "dad_PreGenKisoZure_Dokukiso", 223);
}

}  // namespace

double dad_PreGenKisoSitaba(int nType)
{
    const int lv = nType == 0 ? spec_int(&T_kj_KisoSpec::nDokuSitaLv) : spec_int(&T_kj_KisoSpec::nNunoSitaLv);
    const int clr = nType == 0 ? spec_int(&T_kj_KisoSpec::nDokuSitaClr) : spec_int(&T_kj_KisoSpec::nNunoSitaClr);
    if (lv != 0) return lv;
    double result = 0;
    for (int i = 0; i < kiso_count(); ++i) {
        const T_kj_Kisoh* r = ntb_Kisoh(i);
        if (!r || r->nType != 1 || r->nInpp < 0 || r->nListp < 0) continue;
        const T_kj_KisoGlist* l = ntb_KisoGlist(r->nListp);
        const T_kj_inphari* b = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), r->nInpp);
        if (!l || !b) continue;
        double d = l->lcr[0].depth;
        if (d < -99999.9) d = -99999.9;
        if (l->lcr[1].depth >= d - kTol) d = l->lcr[1].depth;
        if (l->lcr[2].depth >= d - kTol) d = l->lcr[2].depth;
        if (d < -kTol) continue;
        const double z = spec_int(&T_kj_KisoSpec::nKisoHariTop) + b->lvlval1 - d - clr;
        if (z < result - kTol) result = z;
    }
    return result;
}

int dad_PreGenKisoZure_GetRect(int k, double* rot, double size[2], ZxPoint2d corner[3])
{
    const T_kj_Kisoh* r = ntb_Kisoh(k);
    if (!r || (r->nType != 0 && r->nType != 2)) return -1;
    size[0] = size[1] = 0;
    if (r->nType == 2) {
        if (const T_kj_KisoDlist* l = r->nListp >= 0 ? ntb_KisoDlist(r->nListp) : nullptr) {
            size[0] = l->size[0] * 0.1;
            size[1] = l->size[1] * 0.1;
        }
    } else if (const T_kj_KisoClist* l = r->nListp >= 0 ? ntb_KisoClist(r->nListp) : nullptr) {
        size[0] = l->size[1] * 0.1;
        size[1] = l->size[0] * 0.1;
    }
    const T_kj_inphashira* c = inp_column(r->nInpp);
    *rot = c ? c->fkaiten : 0;
    // Turned by -rot; quarter turns exactly.
    const double a = -*rot;
    double ca = std::cos(a * M_PI / 180), sa = std::sin(a * M_PI / 180);
    const double q = std::fmod(std::fmod(a, 360) + 360, 360);
    for (int n = 0; n < 4; ++n)
        if (std::fabs(q - 90 * n) < 0.0001) {
            const double cs[4] = {1, 0, -1, 0}, ss[4] = {0, 1, 0, -1};
            ca = cs[n];
            sa = ss[n];
        }
    const double xs[3] = {-size[0] / 2, size[0] / 2, size[0] / 2}, ys[3] = {-size[1] / 2, -size[1] / 2, size[1] / 2};
    for (int i = 0; i < 3; ++i) corner[i] = {xs[i] * ca - ys[i] * sa, xs[i] * sa + ys[i] * ca};
    return 0;
}

int dad_PreGenKisoZure_Dokukiso(int nKisoOpt, int nMode, double fKisoMinZ, int k)
{
    T_kj_Kisoh* r = ntb_Kisoh(k);
    const T_kj_inphashira* col = r ? inp_column(r->nInpp) : nullptr;
    if (!col) return 0;
    if (nMode == 0) {
        const double off[2] = {col->kisozuretype == 1 ? col->kisozure(0) : 0.0,
                               col->kisozuretype == 1 ? col->kisozure(1) : 0.0};
        place_footing(nKisoOpt, fKisoMinZ, *r, *col, off);
        return 0;
    }
    if (col->kisozuretype != 0 && col->kisozuretype != 2) return 0;
    int partner = -1;
    for (int i = 0; i < kiso_count() && partner < 0; ++i) {
        const T_kj_Kisoh* c = ntb_Kisoh(i);
        if (c && c->nType == 0 && plan_dist(KGET(c->fZahyo[0]), KGET(r->fZahyo[0])) <= kTol) partner = i;
    }
    if (partner < 0) return 0;
    const T_kj_Kisoh& p = *ntb_Kisoh(partner);
    for (int e = 0; e < 2; ++e) {
        r->fCntz[0][e][0] = p.fCntz[0][e][0];
        r->fCntz[0][e][1] = p.fCntz[0][e][1];
    }
    const double dx = r->fCntz[0][0][0] - r->fZahyo[0][0], dy = r->fCntz[0][0][1] - r->fZahyo[0][1];
    double rotF = 0, rotP = 0, sF[2], sP[2];
    ZxPoint2d cF[3], cP[3];
    if (col->kisozuretype != 2 || (std::fabs(dx) <= kTol && std::fabs(dy) <= kTol)) return 0;
    if (dad_PreGenKisoZure_GetRect(partner, &rotP, sP, cP) != 0 || dad_PreGenKisoZure_GetRect(k, &rotF, sF, cF) != 0)
        return 0;
    if (std::fabs(std::fmod(std::fabs(rotP - rotF), 90.0)) > 0.0001) return 0;
    const auto unit2 = [](double x, double y) {
        const double l = std::hypot(x, y);
        return l > 0 ? ZxPoint2d{x / l, y / l} : ZxPoint2d{0, 0};
    };
    ZxPoint2d a[2] = {unit2(cF[1].x - cF[0].x, cF[1].y - cF[0].y), unit2(cF[2].x - cF[1].x, cF[2].y - cF[1].y)};
    double S[2] = {sF[0], sF[1]};
    if (sF[1] > sF[0] + kTol || (std::fabs(sF[0] - sF[1]) <= kTol && std::fabs(a[1].x) > std::fabs(a[0].x) + kTol)) {
        std::swap(a[0], a[1]);
        std::swap(S[0], S[1]);
    }
    double C[2] = {sP[0], sP[1]};
    const ZxPoint2d p01 = unit2(cP[1].x - cP[0].x, cP[1].y - cP[0].y);
    if (std::fabs(p01.x * a[0].y - p01.y * a[0].x) > kTol) std::swap(C[0], C[1]);
    const int y0 = along_y(a[0].x, a[0].y);
    for (int j = 0; j < 2; ++j) {
        const bool runs_y = (j == 0) == (y0 == 1);
        if ((runs_y ? a[j].y : a[j].x) < -1e-6) a[j] = {-a[j].x, -a[j].y};
    }
    double shift[2] = {0, 0};
    for (int j = 0; j < 2; ++j) {
        const ZxPoint2d o = a[1 - j];
        const double t = dx * o.x + dy * o.y;
        const ZxPoint2d foot{o.x * t, o.y * t};
        const double D = std::fabs(dx * o.y - dy * o.x);
        if (D <= kTol) continue;
        const ZxPoint2d n = unit2(dx - foot.x, dy - foot.y);
        const int s = n.x * a[j].x + n.y * a[j].y < -kTol ? -1 : 1;
        const double m = ((S[j] - C[j]) / 2 - spec_int(&T_kj_KisoSpec::nDokuCover) / 10.0) * s;
        shift[0] += a[j].x * m;
        shift[1] += a[j].y * m;
    }
    const double off[2] = {dx + shift[0], dy + shift[1]};
    place_footing(nKisoOpt, fKisoMinZ, *r, *col, off);
    return 0;
}

int dad_PreGenKisoZure_Hashira(int nKisoOpt, double fKisoMinZ, int k)
{
    T_kj_Kisoh* r = ntb_Kisoh(k);
    const T_kj_inphashira* col = r ? inp_column(r->nInpp) : nullptr;
    if (!col) return 0;
    double bottom = fKisoMinZ;
    bool decided = false;
    for (int i = 0; i < kiso_count() && !decided; ++i) {
        const T_kj_Kisoh* f = ntb_Kisoh(i);
        if (!f || (f->nType != 2 && f->nType != 3)) continue;
        for (int e = 0; e < (f->nType == 3 ? 2 : 1) && !decided; ++e) {
            if (plan_dist(KGET(f->fZahyo[e]), KGET(r->fZahyo[0])) > kTol) continue;
            decided = true;
            if (f->nType == 2) {
                bottom = f->fCntz[0][1][2];
            } else {
                const T_kj_KisoGlist* l = f->nListp >= 0 ? ntb_KisoNlist(f->nListp) : nullptr;
                bottom = f->fBaseCntz[e][2] + (l ? l->nBaseT() * 0.1 / 2 : 0.0);
            }
        }
    }
    const ZxPoint3d line{col->jzahyo[0][0], col->jzahyo[0][1], r->fZahyo[0][2]};
    double off[2] = {0, 0}, top = r->fZahyo[0][2];
    bool on_top = false;
    const int nh = ntb_kiso_count(kj_hashirah, KJ_HASHIRAH_MEMNO);
    for (int h = 0; h < nh; ++h) {
        const T_kj_hashirah& c = kj_hashirah[static_cast<std::size_t>(h)];
        if (std::fabs(c.zahyo[0][2] - r->fZahyo[0][2]) > kTol || plan_dist(KGET(c.zahyo[0]), line) > kTol) continue;
        if (c.storif[0] == 10) {
            on_top = true;
            off[0] = c.cntz[0] - line.x;
            off[1] = c.cntz[1] - line.y;
            top = c.basegl;
        }
        break;
    }
    if (col->kisozuretype != 0) {
        off[0] = col->kisozure(0);
        off[1] = col->kisozure(1);
    }
    top -= spec_int(&T_kj_KisoSpec::nColmTopDown);
    if (!on_top && nKisoOpt != 0) dad_Error_Printf(620, 0, r->nInpp, "dad_PreGenKisoZure_Hashira", 124);
    ZxPoint3d cen{};
    ZxVector3d ax[3];
    column_frame(line, r->fZahyo[0][2], r->fZahyo[1][2], off, r->dKaiten, &cen, ax);
    KPUT(r->fCntz[0][0], ZxPoint3d{cen.x, cen.y, bottom});
    KPUT(r->fCntz[0][1], ZxPoint3d{cen.x, cen.y, top});
    KPUT(r->fEndVec[0], ax[0]);
    KPUT(r->fEndVec[1], -ax[0]);
    if (bottom > top + kTol && nKisoOpt != 0) dad_Error_Printf(621, 0, r->nInpp, "dad_PreGenKisoZure_Hashira", 144);
    return 0;
}

int dad_PreGenKisoZure_Nuno(double fKisoMinZ, int k)
{
    T_kj_Kisoh* r = ntb_Kisoh(k);
    if (!r) return 0;
    double z[2] = {0, 0};
    dad_PreGenKisoZure_Hari_GetHorzMove(r->nInpp, z);
    ZxVector3d ax[3];
    dad_PreGenCenter_KisoNuno(fKisoMinZ, k, z, ax);
    KPUT(r->fEndVec[0], ax[0]);
    KPUT(r->fEndVec[1], -ax[0]);
    KPUT(r->fBaseVec[0], ax[0]);
    KPUT(r->fBaseVec[1], -ax[0]);
    return 0;
}

int dad_PreGenKisoZure_Hari(int k)
{
    T_kj_Kisoh* r = ntb_Kisoh(k);
    if (!r) return 0;
    double z[2] = {0, 0};
    const int dir = dad_PreGenKisoZure_Hari_GetHorzMove(r->nInpp, z);
    int tura[2] = {0, 0}, hen[2] = {0, 0};
    if (T_kj_inphari* b = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), r->nInpp)) {
        std::int16_t tin[2] = {b->tura(0), b->tura(1)};
        const std::int16_t hin[2] = {b->turahen[0], b->turahen[1]};
        dad_PreGenHariZure_GetTura(dir, tin, hin, tura, hen);
        b->set_tura(0, tin[0]);
        b->set_tura(1, tin[1]);
    }
    int cols[2] = {-1, -1};
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < kiso_count() && cols[e] < 0; ++i) {
            const T_kj_Kisoh* c = ntb_Kisoh(i);
            if (c && c->nType == 0 && norm(KGET(c->fZahyo[0]) - KGET(r->fZahyo[e])) <= kTol) cols[e] = i;
        }
    dad_PreGenKisoHari_ZureSet(k, tura, hen, cols, z);
    ZxVector3d ax[3];
    dad_PreGenCenter_KisoHari(k, z, ax);
    KPUT(r->fEndVec[0], ax[0]);
    KPUT(r->fEndVec[1], -ax[0]);
    return 0;
}

void dad_PreGenKisoZure(int nKisoOpt)
{
    const double minz[2] = {dad_PreGenKisoSitaba(0), dad_PreGenKisoSitaba(1)};
    const auto each = [](int type, auto&& f) {
        for (int i = 0; i < inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk; ++i) {
            const T_kj_Kisoh* r = ntb_Kisoh(i);
            if (r && r->nType == type) f(i);
        }
    };
    each(2, [&](int i) { dad_PreGenKisoZure_Dokukiso(nKisoOpt, 0, minz[0], i); });
    each(3, [&](int i) { dad_PreGenKisoZure_Nuno(minz[1], i); });
    each(0, [&](int i) { dad_PreGenKisoZure_Hashira(nKisoOpt, minz[0], i); });
    each(2, [&](int i) { dad_PreGenKisoZure_Dokukiso(nKisoOpt, 1, minz[0], i); });
    each(1, [&](int i) { dad_PreGenKisoZure_Hari(i); });
    dad_PreGenKisoZure_HariTanbu();
    dad_PreGenKisoZure_NunoTanbu(nKisoOpt);
}
