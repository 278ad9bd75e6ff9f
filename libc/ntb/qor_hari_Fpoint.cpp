// qor_hari_Fpoint: a flange point of a beam at a position code.
#include "libc/ntb/qor_ntb_beamline.h"

#include <cstdlib>

// At the start of the element of pos, by the depth of the zone of pos (he)
// against the centre depth (hc): the centre zone is symmetric about the
// line; an end keeps its upper face flush with the centre's, or its lower
// face under a haunch with UDhunch 1; positions 1 and 11 (past the haunch)
// keep both faces of the centre section.
void qor_hari_Fpoint(int hari, int udflg, int pos, int soto, double* pt, double* w, int mode)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return;
    int sec = 0, elno = 0, dir = 0;
    qor_hari_dir(pos, &sec, &elno, &dir);
    if (elno < 0 || elno > 1) elno = 0;
    const T_kj_harilist* l = ntb_harilist(h->glist);
    const int k = qor_hari_LCR(h->glist, 2);
    double hc = l != nullptr && k >= 0 && k <= 2 ? l->size[k][0] : 0.0;
    double B = 0, he = 0, c = 0, tw = 0, tf = 0;
    qor_KZhari(hari, h->glist, sec, &B, &he, &c, &tw, &tf);
    int UDhunch = 0;
    const int hflg = std::abs(qor_hunchari(hari, sec, &UDhunch));
    const int drop = hflg == 0 ? h->dropflg() : 0;
    if ((mode == 0 && hflg > 10) || drop != 0) {
        hc = he;
    } else if (mode == 1) {
        he = hc;
    }
    for (int i = 0; i < 3; ++i) w[i] = h->buzaiz[elno][2][i];
    const double ss = soto != 0 ? 0.0 : tf;
    const bool lower = udflg == 1;
    const bool past = pos == 1 || pos == 11;
    double off = 0;
    if (sec == 2) {
        off = lower ? ss - he / 2.0 : he / 2.0 - ss;
    } else if (UDhunch == 1) {
        off = lower ? ss - hc / 2.0 : (past ? hc / 2.0 - ss : he - hc / 2.0 - ss);
    } else {
        off = lower ? (past ? ss - hc / 2.0 : hc / 2.0 - he + ss) : hc / 2.0 - ss;
    }
    const double* base = h->cntz[3 * elno];
    for (int i = 0; i < 3; ++i) pt[i] = base[i] + w[i] * off;
}
