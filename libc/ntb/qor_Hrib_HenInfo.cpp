// qor_Hrib_HenInfo: the welds of the six edges of a rib plate.
//
// Case A (a rib across the member's direction with its sub flag set) welds
// edges 0 and 1 to the member when the rib is fixed, else leaves them to the
// plain places; case B welds edge 0, and edges 1 and 3 against the flanges
// and the web unless the rib is free. Edges without a weld take the gap
// clear[1].
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_ribweld.h"

namespace {
constexpr int kEdges = 9;
}  // namespace

int qor_Hrib_HenInfo(int iCGflg, int hoko, const int* subflg, const int* fixflg, const double* clear, double tt,
                     int* rtkno, double* rgap, double* rksd)
{
    using ntbrib::Place;
    for (int i = 0; i < kEdges; ++i) {
        rtkno[i] = 0;
        rgap[i] = rksd[i] = 0.0;
    }
    const Place p25 = ntbrib::place(25, tt), p26 = ntbrib::place(26, tt), p50 = ntbrib::place(50, tt);
    const int d = hoko / 2;
    auto fx = [&](int i) { return fixflg[i] == 1; };
    auto set = [&](int e, int no, double gap, double ang) {
        rtkno[e] = no;
        rgap[e] = gap;
        rksd[e] = ang;
    };
    auto flange = [&](int e, int fln, int web, int rev, const double* cl) {
        int ryno = 0;
        qor_Hrib_HenInfoFlange(fln, web, rev, cl, tt, &ryno, &rtkno[e], &rgap[e], &rksd[e]);
    };
    const bool caseA = (d == 0 && subflg[1] != 0) || (d == 1 && subflg[0] != 0);
    if (caseA) {
        bool fixed = false;
        int fa = 0, fb = 0;
        switch (hoko) {
        case 0: fixed = fx(0) || fx(3); fa = fixflg[3]; fb = fixflg[0]; break;
        case 1: fixed = fx(0) || fx(1); fa = fixflg[0]; fb = fixflg[1]; break;
        case 2: fixed = fx(2) || fx(3); fa = fixflg[2]; fb = fixflg[3]; break;
        case 3: fixed = fx(2) || fx(1); fa = fixflg[1]; fb = fixflg[2]; break;
        default: break;
        }
        if (fixed) {
            set(0, 50, p50.gap, p50.ang);
            set(1, 50, p50.gap, p50.ang);
            flange(2, fa, 0, fb, clear);
            flange(5, fb, 0, fa, clear);
        } else {
            for (int e : {0, 1}) set(e, 26, p26.present() ? p26.gap : 0.0, p26.present() ? p26.ang : 0.0);
            for (int e : {2, 5}) set(e, 25, p25.present() ? p25.gap : clear[0], p25.present() ? p25.ang : 0.0);
        }
        set(3, -1, clear[1], 0.0);
        set(4, -1, clear[1], 0.0);
        return 0;
    }
    const bool free = d == 1 ? !(fx(2) || fx(1) || fx(3)) : !(fx(0) || fx(1) || fx(3));
    if (free) {
        set(0, 26, p26.present() ? p26.gap : 0.0, p26.present() ? p26.ang : 0.0);
        double g1 = 0.0, g3 = 0.0;
        if (d == 1) {
            g1 = iCGflg == 1 ? clear[2] : clear[0];
            g3 = iCGflg == 1 ? clear[0] : 0.0;
        } else {
            g1 = iCGflg == 1 ? clear[0] : 0.0;
            g3 = iCGflg == 1 ? clear[2] : clear[0];
        }
        if (p25.present()) g1 = g3 = p25.gap;
        const double ang = p25.present() ? p25.ang : 0.0;
        set(1, 25, g1, ang);
        set(3, 25, g3, ang);
    } else {
        set(0, 50, p50.gap, p50.ang);
        const double none[3] = {0.0, 0.0, 0.0};
        if (d == 1) {
            flange(1, fixflg[1], fixflg[2], fixflg[3], none);
            flange(3, fixflg[3], fixflg[2], fixflg[1], none);
        } else {
            flange(1, fixflg[3], fixflg[0], fixflg[1], none);
            flange(3, fixflg[1], fixflg[0], fixflg[3], none);
        }
        if (rgap[1] == 0.0 && rgap[3] == 0.0) rgap[d == 1 ? 1 : 3] = clear[2];
    }
    set(2, -1, clear[1], 0.0);
    return 0;
}
