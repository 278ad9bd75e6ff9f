// qor_Rharigaikei: the outline prism of a curved beam at a point of its arc.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

#include <algorithm>

int qor_Rharigaikei(int hari, int elno, const double* p, const double (*plane)[3], int a, int b, int* n,
                    double (*gtz)[3], double (*cen)[3])
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *n = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    ntbsec::Section s;
    if (!h || !ntbsec::section(h->glist, qor_hari_LCR(h->glist, 2), &s)) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_Rharigaikei: no section for hari=%d\n", hari);
        QOR_DB_OUT;
        return 0;
    }
    const double gt = s.mai == 2 ? ntbsec::joint_plate(hari, *h, 0) : 0.0;
    double u[3], v[3], w[3];
    qor_brazahyokei(hari, elno, u, v, w);
    double ss[3], ee[3], mm[3], tan[3], rad[3];
    put(ntbsec::cntz(*h, 0), ss);
    put(ntbsec::cntz(*h, 3), ee);
    put(ntbsec::cntz(*h, 1), mm);
    qor_Rhari_vector(ss, ee, mm, p, tan, rad);
    ZxVector3d vs = pt(tan), vm = pt(rad);
    const ZxPoint3d o = pt(p);
    if (b != -1) {
        // As wide as twice the distance from the tangent line at p to where the
        // other beam's axis meets this beam's faces.
        double crz[3][3];
        int corner = 0;
        double d = 0;
        qor_Rharicross(2, a, b, -1, -1, plane, hari, crz, &corner, &d);
        // A met face always gives a unit direction; without one the list's width stays.
        if (len(pt(crz[1])) > 0.0) {
            zx_point_line_dist3d(pt(crz[0]), o, vs, &d);
            s.size[1] = 2 * d;
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "a,b,len=%d %d %f\n", a, b, d);
    }
    double tvw[KZDAN_POINT_MAX][2];
    int nt = 0;
    qor_kzdan(1, 0, s.cls, s.size, gt, &nt, tvw);
    nt = std::clamp(nt, 0, HARI_OUTLINE_PLACES);
    // x radial, y upward, the section's normal along the arc in the sense of u.
    ZxVector3d up = cross(vs, vm);
    if (up.z < 0) {
        up = neg(up);
        vm = cross(up, vs);
    }
    if (dot(pt(u), vs) < 0) {
        vs = neg(vs);
        vm = neg(vm);
    }
    ntbsec::place(o, vm, up, nt, tvw, gtz);
    for (int j = 0; j < nt; ++j) put(add(pt(gtz[j]), vs, 1000), gtz[HARI_OUTLINE_PLACES + j]);
    put(o, cen[0]);
    put(add(o, vs, 1000), cen[1]);
    *n = nt;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "hari,elno,n,gt=%d %d %d %f\n", hari, elno, nt, gt);
        for (int j = 0; j < nt; ++j) qor_printf(1, __FILE__, __LINE__, " gtz[0][%d]=%f %f %f\n", j, gtz[j][0], gtz[j][1], gtz[j][2]);
    }
    QOR_DB_OUT;
    return 0;
}
