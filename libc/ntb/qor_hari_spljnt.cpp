// qor_hari_spljnt: which joints of a beam piece carry their splice bolts on it.
#include "libc/ntb/qor_ntb_beam.h"

// tori[0] the piece's start joint, tori[1] its end joint; 1 when the splice
// bolts of that joint are on this piece. Bracket connections bolt at the
// start bracket's end; centre pieces by the number of centre joints (m) or
// the gable pattern, a site-welded kind (w 0) leaving welded joints unbolted;
// kind 78 by its splice flags.
void qor_hari_spljnt(int hari, int isp, int* tori)
{
    tori[0] = tori[1] = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    const int nj = h->jointc;
    const int g = qor_hari_type(0, hari);
    const int g2 = qor_hari_type(1, hari);
    int pattern = 0, nps = 0, apex = 0;
    qor_gassyou_type(0, hari, &pattern, &nps, &apex);
    const int m = g == 1 || g == 2 ? nj - 2 : (g == 5 ? nj - 1 : nj);
    if (g == 6) {
        tori[1] = isp == 0 ? 1 : 0;
        if (g2 == 67) tori[1] = 0;
        if (g2 == 167) tori[1] = isp == 5 ? 1 : 0;
        return;
    }
    if (isp < 1 || isp > 4) return;
    const int w = g2 % 10 != 7 ? 1 : 0;
    switch (pattern) {
    case 0:
        if (m == 0) {
            tori[0] = tori[1] = w;
        } else if (m == 1) {
            tori[0] = isp == 1 ? w : 0;
            tori[1] = isp == 1 ? 1 : w;
        } else if (m == 2) {
            tori[0] = isp == 1 ? w : (isp == 2 ? 1 : 0);
            tori[1] = isp == 1 ? 0 : (isp == 2 ? 1 : w);
        }
        if (w == 0 && (g2 == 127 || g2 == 57)) {
            if (m == 0 || (m == 1 && isp >= 2) || (m == 2 && isp >= 3)) tori[1] = 1;
            return;
        }
        break;
    case 1: tori[0] = 1; break;
    case 2:
        if (isp == 1) tori[0] = tori[1] = 1;
        if (isp == 3) tori[0] = 1;
        break;
    case 3:
        if (isp == 3) tori[0] = tori[1] = 1;
        if (isp == 1) tori[0] = 1;
        break;
    case 4:
        if (isp == 1 || isp == 4) tori[0] = tori[1] = 1;
        break;
    default: break;
    }
    if (g2 == 78) {
        int sgus = 0, egus = 0, sspl = 0, espl = 0, cspl = 0;
        qor_haritype2pl(hari, &sgus, &egus, &sspl, &espl, &cspl);
        const int S = sspl == 1 ? 1 : 0, E = espl == 1 ? 1 : 0;
        tori[0] = tori[1] = 0;
        if (nj == 2 && isp == 1) {
            tori[0] = S;
            tori[1] = E;
        } else if (nj == 3) {
            if (isp == 1) tori[0] = S;
            if (isp == 2) {
                tori[0] = 1;
                tori[1] = E;
            }
        } else if (nj == 4) {
            if (isp == 1) tori[0] = S;
            if (isp == 2) tori[0] = tori[1] = 1;
            if (isp == 3) tori[1] = E;
        }
    }
}
