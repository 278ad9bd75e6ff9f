// dad_GenMoyaDo_SetNekoChk: whether a cleat point lies on the upper or lower
// band of a beam's side face, and its distance from that face's plane.
#include "dadc/dad_members.h"

#include "geometry/zx_polygon.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"

namespace {

// The outline section whose corners close the band, by position code and
// beam type.
int band_section(int ir, int gtp)
{
    switch (ir) {
    case 2: return gtp == 3 ? 1 : 3;
    case 0: case 1: case 3: case 10: case 11: case 13: return 3;
    case 12: return gtp == 3 || gtp == 5 ? 1 : 3;
    default: return 1;
    }
}

ZxPoint3d pt(const double* p) { return {p[0], p[1], p[2]}; }

}  // namespace

void dad_GenMoyaDo_SetNekoChk(int udflg, int hari, const double* point, double atu, int* chk, double* len)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *chk = 0;
    *len = 0.0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " >>> hari(%d), atu(%f)\n", hari, atu);
        qor_printf(1, __FILE__, __LINE__, " >>> czah=(%f, %f, %f)\n", point[0], point[1], point[2]);
    }
    const int ir = qor_haripos(hari, point);
    const int gtp = qor_hari_type(0, hari);
    double ten[3] = {}, vec[3] = {};
    double gtz[HARI_SIDE_OUTLINE_POINTS][3] = {};
    double cen[4][3] = {};
    qor_harisokumen(hari, ir, udflg == 1 ? 1 : 3, ten, vec, gtz, cen);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ir=%d gtp=%d\n", ir, gtp);
        qor_printf(1, __FILE__, __LINE__, "ten=(%f, %f, %f) vec=(%f, %f, %f)\n", ten[0], ten[1], ten[2], vec[0],
                   vec[1], vec[2]);
        for (int i = 0; i < HARI_SIDE_OUTLINE_POINTS; ++i)
            qor_printf(1, __FILE__, __LINE__, "gtz[%d][%d]=(%f, %f, %f)\n", i / HARI_OUTLINE_PLACES,
                       i % HARI_OUTLINE_PLACES, gtz[i][0], gtz[i][1], gtz[i][2]);
    }
    const int p = udflg == 1 ? 1 : 0;
    const int q = udflg == 1 ? 2 : 3;
    const int k = band_section(ir, gtp);
    auto at = [&](int sec, int place) { return pt(gtz[sec * HARI_OUTLINE_PLACES + place]); };
    ZxPoint3d loop[5] = {at(0, p), at(k, p), at(k, q), at(0, q), at(0, p)};
    auto dump = [&](const char* head) {
        if (!trace) return;
        qor_printf(1, __FILE__, __LINE__, head, udflg);
        for (const ZxPoint3d& l : loop) qor_printf(1, __FILE__, __LINE__, "(%f, %f, %f)\n", l.x, l.y, l.z);
    };
    dump("拡幅前の座標\n");

    double dist = 0.0;
    int same = 0;
    zx_dist3d_tol(loop[0].x, loop[0].y, loop[0].z, loop[1].x, loop[1].y, loop[1].z, 0.1, &dist, &same);
    if (same == 0) {
        ZxVector3d d{loop[1].x - loop[0].x, loop[1].y - loop[0].y, loop[1].z - loop[0].z};
        zx_normalize3d(&d);
        auto move = [&](ZxPoint3d& a, double f) {
            a.x += f * d.x;
            a.y += f * d.y;
            a.z += f * d.z;
        };
        move(loop[0], -5000.0);
        move(loop[3], -5000.0);
        move(loop[1], 5000.0);
        move(loop[2], 5000.0);
        loop[4] = loop[0];
    }
    dump("udflg=%d 拡幅後の座標\n");

    const ZxPoint3d c = pt(point);
    int where = 0;
    zx_point_in_polygon3d(5, loop, c, 0.001, nullptr, &where, 0.001);
    if (where == 1) *chk = 1;
    const ZxVector3d a{loop[1].x - loop[0].x, loop[1].y - loop[0].y, loop[1].z - loop[0].z};
    const ZxVector3d b{loop[2].x - loop[0].x, loop[2].y - loop[0].y, loop[2].z - loop[0].z};
    ZxVector3d n{};
    zx_cross3d(a, b, &n);
    zx_normalize3d(&n);
    *len = n.x * (c.x - loop[0].x) + n.y * (c.y - loop[0].y) + n.z * (c.z - loop[0].z);
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< *chk(%d) len(%f)\n", *chk, *len);
    QOR_DB_OUT;
}
