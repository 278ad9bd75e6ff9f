// qor_hari_point: a flange point at a beam end.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"

#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kYokoBit = 5;  // buzaiflg[0]: beam used sideways
}

// The depths of the end (he) and of the centre (hc) place the flange: the
// upper faces of end and centre sections are flush, except under a haunch
// that keeps the lower faces flush (UDhunch 1).
void qor_hari_point(int hari, int udflg, int seflg, int soto, double* pt)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || seflg < 0 || seflg > 1) return;
    const int fln = udflg % 10;
    const int edge = udflg / 10;
    const int slot = qor_harijnt_LCR(hari, h->glist, seflg);
    int jlist = slot >= 0 && slot <= 2 ? h->jlist[slot] : -1;
    if (h->tugitype[seflg] >= 2) jlist = -1;
    double B = 0, he = 0, c = 0, tw = 0, tf = 0;
    qor_KZhari(hari, h->glist, seflg, &B, &he, &c, &tw, &tf);
    double hc = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    qor_KZhari(hari, h->glist, 2, &d0, &hc, &d1, &d2, &d3);
    const int cls = qor_hari_group(hari, -1);
    const double* base = h->cntz[3 * seflg];

    if (qor_bit_get(h->buzaiflg[0], kYokoBit) != 0) {
        const bool turns = qor_group_yoko_turns(cls) && fln == 0;
        double g = turns ? tw * 0.5 : tw * -0.5;
        if (edge == 1) {
            g = B / 2.0;
            if (fln == 1) g = -g;
            if (turns) g = -g;
        }
        const double* v = h->buzaiz[seflg][1];
        for (int k = 0; k < 3; ++k) pt[k] = base[k] + v[k] * g;
        return;
    }

    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    int ctkind = 0;
    qor_joint_hariCT(hari, seflg, &ctkind);
    if (ctkind == 2 && j != nullptr) {
        double ph = 0, pd = 0, pth = 0, ptf = 0, plen = 0, plth = 0, pltlen = 0, rec[4] = {};
        qor_PLT_size(hari, seflg, 0, jlist, &ph, &pd, &pth, &ptf, &plen, &plth, &pltlen, rec);
        const int t = qor_harijnttype_dir(hari, seflg, j->jtype);
        if (t == 3 || t == 4) he = ph;
    }
    int UDhunch = 0;
    int hflg = qor_hunchari(hari, seflg, &UDhunch);
    const T_kj_harilist* l = ntb_harilist(h->glist);
    if (hflg < 0) {
        hflg = -hflg;
        if (l != nullptr && slot >= 0 && slot <= 2) hc = l->size[slot][0];
    }
    const int drop = hflg == 0 ? h->dropflg() : 0;
    if (hflg < 10 && drop == 0) hc = he;

    const bool plain = soto == 10 || soto == 11 || soto == 12;
    int ct = l != nullptr ? l->cover : 0;
    double o = l != nullptr ? static_cast<double>(static_cast<float>(l->covert) / 10.0f) : 0.0;
    if (!plain) {
        int wflag = 0, wkind = 0;
        double wt = 0, wtf = 0, extra = 0;
        if (qor_wingpl_dia(hari, h->glist, seflg, ct, o, tf, &wflag, &wkind, &wt, &wtf, &extra) == 1) {
            tf = wtf;
            if (wflag != 0) {
                he += 2.0 * extra;
                hc += 2.0 * extra;
                ct = wkind;
                o = wt;
            }
        }
        if (ct != 0) {
            tf += o;
            he += 2.0 * o;
            hc += 2.0 * o;
        }
    }

    const double sign = h->udflg != 0 ? -1.0 : 1.0;
    const double ss = soto == 0 || soto == 10 ? tf : (soto == 2 || soto == 12 ? tf / 2.0 : 0.0);
    double off = 0;
    if (UDhunch == 1) {
        off = fln == 1 ? ss - hc / 2.0 : he - hc / 2.0 - ss;
    } else {
        off = fln == 1 ? hc / 2.0 - he + ss : hc / 2.0 - ss;
    }
    const double* w = h->buzaiz[seflg][2];
    for (int k = 0; k < 3; ++k) pt[k] = base[k] + sign * w[k] * off;
}
