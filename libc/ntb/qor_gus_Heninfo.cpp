// qor_gus_Heninfo: weld kinds, root gaps and shrinkage of a gusset's sides.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kGusWeld = 74;       // weld application of a gusset side
constexpr double kGapTol = 0.01;   // a gap or shrinkage above this counts
}  // namespace

// Sides 0, 1 and 3 are welded (application 74), side 2 not (-1). Side 0 gets
// the root gap; sides 1 and 3 the clearances clear[0] and clear[2] (swapped
// when hoko / 2 is not 0) unless there is a root gap; side 2 clear[1]. The
// welded sides carry the shrinkage allowance when there is a gap or one.
void qor_gus_Heninfo(int iCGflg, int hoko, const double* clear, double tt, int* rtkno, double* rgap, double* rksd)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "clear(%.1f, %.1f, %.1f), tt(%.1f)\n", clear[0], clear[1], clear[2], tt);
    for (int i = 0; i < GUS_SIDE_MAX; ++i) {
        rtkno[i] = 0;
        rgap[i] = rksd[i] = 0.0;
    }
    double gap = 0, ksd = 0, tidimi = 0, sasikomi = 0;
    int muki = 0;
    buh_gap(kGusWeld, tt, &gap, &ksd, &tidimi, &muki, &sasikomi);
    const bool has_gap = gap > kGapTol;
    const bool shrink = has_gap || tidimi > kGapTol;
    rtkno[0] = rtkno[1] = rtkno[3] = kGusWeld;
    rtkno[2] = -1;
    rgap[0] = has_gap ? gap : 0.0;
    const bool swap = hoko / 2 != 0;
    rgap[1] = has_gap ? gap : (swap ? clear[2] : clear[0]);
    rgap[3] = has_gap ? gap : (swap ? clear[0] : clear[2]);
    rgap[2] = clear[1];
    if (shrink) rksd[0] = rksd[1] = rksd[3] = tidimi;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "iCGflg=%d\n", iCGflg);
        for (int i = 0; i < 4; ++i) qor_printf(2, __FILE__, __LINE__, "[5] rtkno(%d), rgap(%.1f), rksd(%.1f)\n", rtkno[i], rgap[i], rksd[i]);
    }
    QOR_DB_OUT;
}
