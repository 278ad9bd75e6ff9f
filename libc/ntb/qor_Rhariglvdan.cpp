// qor_Rhariglvdan: the steel outline of a curved beam placed at its start or end.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

#include <algorithm>

void qor_Rhariglvdan(int side, int hari, int seflg, int* n, double (*xyz)[3])
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *n = 0;
    const T_kj_harih* h = hari >= 0 && (seflg == 0 || seflg == 1) ? ntb_harih(hari) : nullptr;
    ntbsec::Section s;
    if (!h || !ntbsec::section(h->glist, qor_hari_LCR(h->glist, 2), &s)) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_Rhariglvdan: no section for hari,seflg=%d %d\n", hari, seflg);
        QOR_DB_OUT;
        return;
    }
    const double gt = s.mai == 2 ? ntbsec::joint_plate(hari, *h, 0) : 0.0;
    double tvw[KZDAN_POINT_MAX][2];
    int nt = 0;
    qor_kzdan(1, side, s.cls, s.size, gt, &nt, tvw);
    nt = std::clamp(nt, 0, HARI_LEVEL_POINT_MAX);
    double u[3], v[3], w[3];
    qor_brazahyokei(hari, seflg, u, v, w);
    // x runs along the arc's radius, to the side of v; the third axis along the arc.
    double ss[3], ee[3], mm[3], at[3], tan[3], rad[3];
    put(ntbsec::cntz(*h, 0), ss);
    put(ntbsec::cntz(*h, 3), ee);
    put(ntbsec::cntz(*h, 1), mm);
    const ZxPoint3d o = ntbsec::cntz(*h, 3 * seflg);
    put(o, at);
    qor_Rhari_vector(ss, ee, mm, at, tan, rad);
    ZxVector3d m = pt(rad);
    if (dot(m, pt(v)) < 0) m = neg(m);
    ntbsec::place(o, m, pt(w), nt, tvw, xyz);
    *n = nt;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "hari,seflg,cls,gt=%d %d %d %f\n", hari, seflg, s.cls, gt);
        for (int i = 0; i < nt; ++i) qor_printf(1, __FILE__, __LINE__, " xyz[%d]=%f %f %f\n", i, xyz[i][0], xyz[i][1], xyz[i][2]);
    }
    QOR_DB_OUT;
}
