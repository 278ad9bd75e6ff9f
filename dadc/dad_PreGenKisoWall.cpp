// Foundation walls: list entry, bottom level, centre line at mid-height and
// the cut plane at each end (at a foundation column, another wall, or square).
#include "dadc/dad_kiso.h"
#include "dadc/dad_kiso_geom.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_vector.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_names.h"

#include <cmath>
#include <cstring>
#include <vector>

using namespace kiso;

namespace {

constexpr double kInLine = 3 * M_PI / 4 + 0.001;

int wall_count() { return ntb_kiso_count(kj_inpwall, KJ_INPWALL_MEMNO); }
const T_kj_slablist* wall_list(const T_kj_inpwall& w) { return w.nListp >= 0 ? ntb_walllist(w.nListp) : nullptr; }
double height(const T_kj_inpwall& w)
{
    const T_kj_slablist* l = wall_list(w);
    return l ? l->wsize[0] / 10.0 : 0;
}
double thickness(const T_kj_inpwall& w)
{
    const T_kj_slablist* l = wall_list(w);
    return l ? l->wsize[1] / 10.0 : 0;
}

// True when some piece of the plan line a-b lies inside the closed outline.
bool crosses(const std::vector<ZxPoint2d>& outline, ZxPoint3d a, ZxPoint3d b)
{
    if (outline.size() < 4) return false;
    ZxSeg2d pieces[3];
    int codes[3] = {}, count = 3, mode = 1, status = 0;
    zxc402(0, static_cast<int>(outline.size()), outline.data(), a.x, a.y, b.x, b.y, kTol, &mode, &count, pieces,
           codes, &status);
    if (status != 0 && status != 1) return false;
    for (int i = 0; i < count; ++i)
        if (codes[i] != 3) return true;
    return false;
}

// The plan direction of wall w from its end e (along its node line).
ZxVector3d dir_from(const T_kj_inpwall& w, int e)
{
    return unit(flat(KGET(w.xzahyo[1 - e])) - flat(KGET(w.xzahyo[e])));
}
double angle(ZxVector3d a, ZxVector3d b) { return std::acos(std::fmax(-1.0, std::fmin(1.0, dot(a, b)))); }

}  // namespace

void dad_PreGenKisoWallZure_getWallLine(int wall, ZxPoint3d line[2], ZxVector3d uvw[3])
{
    const T_kj_inpwall* w = ntb_inpwall(wall);
    if (!w) return;
    line[0] = KGET(w->jzahyo[0]);
    line[1] = KGET(w->jzahyo[1]);
    line[0].z = line[1].z = w->xzahyo[0][2];
    qor_getMoveLine(line, w->dMoveHorzVal, w->nMoveHorzDir, uvw);
}

void dad_PreGenKisoWallBottom(int nKisoOpt, int wall, double fKisoMinZ)
{
    T_kj_inpwall* w = ntb_inpwall(wall);
    if (!w) return;
    ZxPoint3d line[2];
    ZxVector3d uvw[3];
    dad_PreGenKisoWallZure_getWallLine(wall, line, uvw);
    int taken = -1;
    double best = -1;
    std::vector<ZxPoint2d> pts(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1)));
    for (int i = 0; i < kiso_count(); ++i) {
        const T_kj_Kisoh* k = ntb_Kisoh(i);
        if (!k || (k->nType != 1 && k->nType != 3)) continue;
        int cnt = 0;
        qor_getKisoNGMotoArea(0, i, pts.data(), &cnt);
        if (cnt <= 0 || !crosses({pts.begin(), pts.begin() + cnt}, line[0], line[1])) continue;
        double c = 0;
        zx_cos_angle2d(line[0].x, line[0].y, line[1].x, line[1].y, k->fCntz[0][0][0], k->fCntz[0][0][1],
                       k->fCntz[0][1][0], k->fCntz[0][1][1], &c);
        c = std::fabs(c);
        if (c < best - 0.001) continue;
        best = c;
        taken = i;
        if (c >= 0.999 && c <= 1.001) break;
    }
    w->dBottom = fKisoMinZ;
    if (taken >= 0) {
        const T_kj_Kisoh& k = *ntb_Kisoh(taken);
        const T_kj_KisoGlist* l =
            k.nListp < 0 ? nullptr : (k.nType == 1 ? ntb_KisoGlist(k.nListp) : ntb_KisoNlist(k.nListp));
        w->dBottom = qor_getKisoGN_TopHosei(taken, -1) + k.fCntz[0][0][2] + (l ? l->lcr[0].depth / 2 : 0.0);
        return;
    }
    const int ny = ntb_kiso_count(kj_inpyuka, KJ_INPYUKA_MEMNO);
    for (int i = 0; i < ny; ++i) {
        const T_kj_inpyuka* y = ntb_inpyuka(i);
        if (!y || y->fdflg <= 1) continue;
        std::vector<ZxPoint2d> outline;
        for (int p = 0; p < y->nloop && p < 16; ++p) outline.push_back({y->jloop[p][0], y->jloop[p][1]});
        if (!crosses(outline, line[0], line[1])) continue;
        w->dBottom = y->level2 > y->level + kTol ? y->level2 : y->level;
        return;
    }
    if (nKisoOpt != 0) dad_Error_Printf(626, 9, wall, "dad_PreGenKisoWallBottom", __LINE__);
}

void dad_PreGenKisoWallZure(int wall)
{
    T_kj_inpwall* w = ntb_inpwall(wall);
    if (!w) return;
    ZxPoint3d line[2];
    ZxVector3d uvw[3];
    dad_PreGenKisoWallZure_getWallLine(wall, line, uvw);
    const double h = height(*w);
    const ZxVector3d d = unit(line[1] - line[0]);
    for (int e = 0; e < 2; ++e) {
        const ZxPoint3d p{line[e].x, line[e].y, w->dBottom + h / 2};
        KPUT(w->dCntz[e], p);
        KPUT(w->dCutp[e], p);
        KPUT(w->dCutv[e], e == 0 ? d : -d);
        int col = -1;
        if (qor_ChkWallToriKisoC(wall, e, &col) != 1) continue;
        ZxPoint3d fp{}, fc{};
        ZxVector3d fv{};
        dad_PreGenKisoZure_KisoDCmen(0, col, p, e == 0 ? -d : d, &fp, &fv, &fc);
        KPUT(w->dCutp[e], fp);
        KPUT(w->dCutv[e], fv);
    }
}

void dad_PreGenKisoWallToriai(int wall)
{
    T_kj_inpwall* a = ntb_inpwall(wall);
    if (!a) return;
    const int nw = wall_count();
    for (int e = 0; e < 2; ++e) {
        int dummy = -1;
        const int ka = qor_ChkWallToriKisoC(wall, e, &dummy);
        if (ka == 1) continue;
        const ZxPoint3d P = KGET(a->xzahyo[e]);
        int win = wall, win_end = e;
        double win_top = a->dBottom + height(*a);
        bool touched = false;
        for (int i = 0; i < nw; ++i) {
            const T_kj_inpwall* b = ntb_inpwall(i);
            if (i == wall || !b) continue;
            const int pos = on_seg(P, KGET(b->xzahyo[0]), KGET(b->xzahyo[1]), kTol);
            if (pos == 0) continue;
            const int be = norm(P - KGET(b->xzahyo[1])) <= kTol ? 1 : 0;
            if (pos == 1 && ka == 2) {
                const int kb = qor_ChkWallToriKisoC(i, be, &dummy);
                if (kb == 0 || kb == 1) continue;
            }
            touched = true;
            if (pos == 2) {
                win = i;
                win_end = -1;
                break;
            }
            const double top = b->dBottom + height(*b);
            if (top > win_top + kTol || (std::fabs(top - win_top) <= kTol && i < win)) {
                win = i;
                win_end = be;
                win_top = top;
            }
        }
        if (!touched) continue;
        const T_kj_inpwall& W = *ntb_inpwall(win);
        bool continued = false;
        if (win_end >= 0) {
            const int kw = qor_ChkWallToriKisoC(win, win_end, &dummy);
            const ZxPoint3d WP = KGET(W.xzahyo[win_end]);
            const ZxVector3d wd = dir_from(W, win_end);
            for (int i = 0; i < nw && !continued; ++i) {
                const T_kj_inpwall* c = ntb_inpwall(i);
                if (i == win || !c) continue;
                int ce = -1;
                for (int k = 0; k < 2 && ce < 0; ++k)
                    if (norm(KGET(c->xzahyo[k]) - WP) <= kTol) ce = k;
                if (ce < 0) continue;
                const int kc = qor_ChkWallToriKisoC(i, ce, &dummy);
                const bool compatible = kw != 2 ? kc != 2 : (kc != 0 && kc != 1);
                if (compatible && angle(dir_from(*c, ce), wd) > kInLine) continued = true;
            }
        }
        const ZxVector3d ad = dir_from(*a, e);
        const ZxVector3d a_line = unit(KGET(a->dCntz[1]) - KGET(a->dCntz[0]));
        const ZxPoint3d old = KGET(a->dCutp[e]);
        ZxPoint3d plane_p{};
        ZxVector3d plane_n{};
        if (win != wall) {
            if (win_end >= 0 && angle(dir_from(W, win_end), ad) > kInLine) {
                plane_p = KGET(W.dCutp[win_end]);
                plane_n = -KGET(W.dCutv[win_end]);
            } else {
                if (!wall_list(W)) continue;
                ZxVector3d n = unit(cross(unit(KGET(W.dCntz[1]) - KGET(W.dCntz[0])), {0, 0, 1}));
                if (dot(n, KGET(a->dCutv[e])) < -0.001) n = -n;
                plane_p = KGET(W.dCntz[0]) + n * (thickness(W) / 2);
                plane_n = n;
            }
            ZxPoint3d q{};
            if (line_plane(old, a_line, plane_p, plane_n, &q)) {
                KPUT(a->dCutp[e], q);
                KPUT(a->dCutv[e], plane_n);
            }
            continue;
        }
        if (continued) continue;
        double best = -1e300;
        const ZxPoint3d other = KGET(a->dCutp[1 - e]);
        for (int i = 0; i < nw; ++i) {
            const T_kj_inpwall* b = ntb_inpwall(i);
            if (i == wall || !b || !wall_list(*b)) continue;
            const int pos = on_seg(P, KGET(b->xzahyo[0]), KGET(b->xzahyo[1]), kTol);
            if (pos == 0) continue;
            if (pos == 1) {
                const int be = norm(P - KGET(b->xzahyo[1])) <= kTol ? 1 : 0;
                if (qor_ChkWallToriKisoC(i, be, &dummy) != ka) continue;
            }
            ZxVector3d n = unit(cross(unit(KGET(b->dCntz[1]) - KGET(b->dCntz[0])), {0, 0, 1}));
            if (dot(n, KGET(a->dCutv[e])) < -0.001) n = -n;
            ZxPoint3d q{};
            if (!line_plane(KGET(a->dCutp[e]), a_line, KGET(b->dCntz[0]) - n * (thickness(*b) / 2), n, &q)) continue;
            const double dist = norm(q - other);
            if (dist < best - kTol) continue;
            best = dist;
            KPUT(a->dCutp[e], q);
            KPUT(a->dCutv[e], n);
        }
    }
}

void dad_PreGenKisoWall(int nKisoOpt)
{
    const double minz = dad_PreGenKisoSitaba(1);
    for (int i = 0; i < wall_count(); ++i) {
        T_kj_inpwall* w = ntb_inpwall(i);
        if (!w) continue;
        char kai[QOR_KAINAME_LEN] = "";
        const int nn = ntb_kiso_count(kj_setten, KJ_SETTEN_MEMNO);
        for (int n = 0; n < nn; ++n)
            if (std::fabs(kj_setten[static_cast<std::size_t>(n)].xyz[2] - w->xzahyo[0][2]) <= kTol) {
                const int k = qor_kainoGetz(kj_setten[static_cast<std::size_t>(n)].xyz[2]);
                if (k >= 0) qor_kainameGet(2, k, kai);
                break;
            }
        char name[sizeof(w->name) + 1] = {};
        std::memcpy(name, w->name, sizeof(w->name));
        w->nListp = -1;
        const int nl = ntb_kiso_count(kj_walllist, KJ_WALLLIST_MEMNO);
        for (int l = 0; l < nl && w->nListp < 0; ++l) {
            char ln[sizeof(T_kj_slablist::name) + 1] = {};
            std::memcpy(ln, kj_walllist[static_cast<std::size_t>(l)].name, sizeof(T_kj_slablist::name));
            if (std::strcmp(ln, name) == 0) w->nListp = l;
        }
        if (w->nListp < 0 && nKisoOpt != 0)
            dad_Error_Printf(625, 9, i, "dad_PreGenKisoWall", __LINE__, kai, name, i, w->jzahyo[0][0], w->jzahyo[0][1],
                             w->jzahyo[0][2], w->jzahyo[1][0], w->jzahyo[1][1], w->jzahyo[1][2]);
        dad_PreGenKisoWallBottom(nKisoOpt, i, minz);
        dad_PreGenKisoWallZure(i);
    }
    for (int i = 0; i < wall_count(); ++i) dad_PreGenKisoWallToriai(i);
}
