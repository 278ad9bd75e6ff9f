// qor_cantiF: how the flanges of a crossing beam stand against the flanges
// of a cantilever that meets it.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {
using namespace ntbvec;

// The flag of one flange of tori (udflg 0 upper, 1 lower) against hari's
// flange of face men (3 upper, 1 lower) of thickness t2: 1 when a face of
// tori's flange lies within hari's flange, 0 when it lies inside, -1 outside.
int flange_flag(int hari, int pos, int men, double t2, int tori, int udflg, int seflg, const ZxPoint3d& wp,
                const ZxVector3d& wn, const ZxVector3d& w, bool trace)
{
    double top[3] = {}, bot[3] = {};
    qor_hari_point(tori, udflg, seflg, 11, top);
    qor_hari_point(tori, udflg, seflg, 10, bot);
    ZxPoint3d pt_top{}, pt_bot{};
    zx_line_plane_point3d(wp, wn, pt(top), w, &pt_top);
    zx_line_plane_point3d(wp, wn, pt(bot), w, &pt_bot);
    double fo[3], fn[3], gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    qor_harisokumen(hari, pos, men, fo, fn, gtz, cen);
    const ZxPoint3d outer = pt(fo);
    const ZxVector3d on = pt(fn);
    const ZxPoint3d inner = add(outer, on, -t2);
    const ZxVector3d in = neg(on);
    double d0, d1, d2, d3;
    zx_plane_distance3d(pt_top, outer, on, &d0);
    zx_plane_distance3d(pt_top, inner, in, &d1);
    zx_plane_distance3d(pt_bot, outer, on, &d2);
    zx_plane_distance3d(pt_bot, inner, in, &d3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "d0..d3=%f %f %f %f\n", d0, d1, d2, d3);
    const double tol = qor::kTolBatch;
    if ((d0 <= tol && d1 <= tol) || (d2 <= tol && d3 <= tol)) return 1;
    return d1 > tol ? 0 : -1;
}
}  // namespace

void qor_cantiF(int hari, int tori, int seflg, int pos, int* fwflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "hari=%d\n", hari);
        qor_printf(1, __FILE__, __LINE__, "tori,seflg,pos=%d %d %d\n", tori, seflg, pos);
    }
    fwflg[0] = fwflg[1] = -1;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harih* t = ntb_harih(tori);
    if (h == nullptr || t == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return;
    }
    int hoko = 0, gas = 0, yoko = 0, Rhari = 0;
    qor_harizoku(hari, &hoko, &gas, &yoko, &Rhari);
    if (yoko != 0) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "横使いは未対応\n");
        QOR_DB_OUT;
        return;
    }
    int lr = 0, elno = 0, dir = 0;
    qor_hari_dir(pos, &lr, &elno, &dir);
    double b = 0, hh = 0, c = 0, t1 = 0, t2 = 0;
    qor_KZhari(hari, h->glist, lr, &b, &hh, &c, &t1, &t2);
    const int k = (pos >= 10 && pos <= 13) || (pos >= 40 && pos <= 49) ? 1 : 0;
    ZxVector3d u = pt(h->buzaiz[k][1]);
    if (k == 1) u = neg(u);
    ZxVector3d w = pt(t->buzaiz[seflg][0]);
    if (seflg == 1 && gas == 0) w = neg(w);
    int men = dot(w, u) > 0.0 ? 0 : 2;
    if (seflg == 1 && gas != 0) men = 2 - men;
    if (trace) qor_printf(1, __FILE__, __LINE__, "dir(%d),men(%d)\n", dir, men);
    double wp[3], wn[3], gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    qor_harisokumen(hari, pos, men, wp, wn, gtz, cen);
    fwflg[0] = flange_flag(hari, pos, 3, t2, tori, 0, seflg, pt(wp), pt(wn), w, trace);
    fwflg[1] = flange_flag(hari, pos, 1, t2, tori, 1, seflg, pt(wp), pt(wn), w, trace);
    if (trace) qor_printf(1, __FILE__, __LINE__, "fwflg(%d,%d)\n", fwflg[0], fwflg[1]);
    QOR_DB_OUT;
}
