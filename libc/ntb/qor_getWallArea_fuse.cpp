// qor_getWallArea_fuse: the plan outlines of a low wall, whole or per piece,
// with their ends on the wall's end planes.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

namespace {
constexpr double kTol = 0.1;
}  // namespace

void qor_getWallArea_fuse(int nWall, int mode, int* nPiece, int cnts[4], ZxPoint2d* out)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *nPiece = 0;
    const T_kj_inpwall* w = ntb_inpwall(nWall);
    if (!w) {
        QOR_DB_OUT;
        return;
    }
    ZxSeg3d pieces[4];
    int np = 1;
    pieces[0] = ZxSeg3d{QOR_KISO_P3(w->dCutp[0]), QOR_KISO_P3(w->dCutp[1])};
    if (mode == 1) qor_getWallLine(nWall, &np, pieces);
    *nPiece = np;
    const T_kj_slablist* list = ntb_walllist(w->nListp);
    const double thick = list ? list->wsize[1] / 10.0 : 0;
    double dx = 0, dy = 0;
    zxa104(w->dCutp[0][0], w->dCutp[0][1], w->dCutp[1][0], w->dCutp[1][1], &dx, &dy);
    const ZxVector3d d{dx, dy, 0};
    const ZxVector3d n[2] = {QOR_KISO_P3(w->dCutv[0]), QOR_KISO_P3(w->dCutv[1])};
    for (int i = 0; i < np; ++i) {
        ZxPoint2d* o = out + i * kWallAreaStride;
        const ZxPoint3d ends[2] = {pieces[i].p1, pieces[i].p2};
        const double line[4] = {ends[0].x, ends[0].y, ends[1].x, ends[1].y};
        int c = 0;
        qor_getWallArea(line, thick, &c, o);
        if (c == -1) {
            cnts[i] = -1;
            break;
        }
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            const int end = (k == 1 || k == 2) ? 1 : 0;
            const ZxPoint3d p{o[k].x, o[k].y, ends[end].z};
            ZxPoint3d q{};
            if (zxe030a(ends[end], n[end], p, d, kTol, &q) != 0) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "腰壁の断面が異常です!!\n");
                ok = false;
                break;
            }
            o[k] = ZxPoint2d{q.x, q.y};
        }
        if (!ok) {
            cnts[i] = -1;
            break;
        }
        o[4] = o[0];
        for (int k = 0; k < 4; ++k) cnts[k] = 5;
    }
    QOR_DB_OUT;
}
