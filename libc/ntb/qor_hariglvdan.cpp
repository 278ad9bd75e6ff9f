// qor_hariglvdan: the steel outline of a straight or gable beam placed at one of its centre points.
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

#include <algorithm>

void qor_hariglvdan(int side, int hari, int pos, int* n, double (*xyz)[3])
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *n = 0;
    const T_kj_harih* h = hari >= 0 && pos >= 0 && pos <= 3 ? ntb_harih(hari) : nullptr;
    int glist = h ? h->glist : -1;
    int k = h ? qor_hari_LCR(glist, 2) : -1;
    if (h && (pos == 0 || pos == 3)) {
        // At an end, a piece run through the column as one bracket stands for the beam.
        int elist = -1, epos = -1, epcode = 0, clist = -1, cpos = -1, cpcode = 0;
        qor_bracket_IttaiLCR(&elist, &epos, &epcode, &clist, &cpos, &cpcode, hari, glist, pos == 0 ? 0 : 1);
        glist = elist;
        k = epos;
    }
    ntbsec::Section s;
    if (!h || !ntbsec::section(glist, k, &s)) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_hariglvdan: no section for hari,pos,glist,k=%d %d %d %d\n", hari, pos, glist, k);
        QOR_DB_OUT;
        return;
    }
    // A doubled section is spread by the thicker plate of the joints at its ends.
    double gt = 0;
    if (s.mai == 2) {
        for (int e = 0; e < 2; ++e) {
            if (h->tugitype[e] <= 1) gt = std::max(gt, ntbsec::joint_plate(hari, *h, e));
        }
    }
    double tvw[KZDAN_POINT_MAX][2];
    int nt = 0;
    qor_kzdan(1, side, s.cls, s.size, gt, &nt, tvw);
    nt = std::clamp(nt, 0, HARI_LEVEL_POINT_MAX);
    double u[3], v[3], w[3];
    qor_brazahyokei(hari, pos / 2, u, v, w);
    ntbsec::place(ntbsec::cntz(*h, pos), pt(v), pt(w), nt, tvw, xyz);
    *n = nt;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "hari,pos,glist,k,cls,gt=%d %d %d %d %d %f\n", hari, pos, glist, k, s.cls, gt);
        for (int i = 0; i < nt; ++i) qor_printf(1, __FILE__, __LINE__, " xyz[%d]=%f %f %f\n", i, xyz[i][0], xyz[i][1], xyz[i][2]);
    }
    QOR_DB_OUT;
}
