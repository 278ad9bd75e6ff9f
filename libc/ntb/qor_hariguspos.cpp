// qor_hariguspos: where a gusset plate lies beside a beam's web.
#include "libc/ntb/qor_ntb_beam.h"

#include <cstdlib>

namespace {
constexpr double kTenth = static_cast<double>(0.1f);  // tenths to mm, in single precision

struct Place {
    double st = 0.0;
    double ut[2] = {0.0, 0.0};
    int ms[2] = {0, 1};
};

// A plate of thickness gt beside a web (or plate) of thickness w.
void side_rule(Place& p, int awase, double w, double gt)
{
    p.st = (w + gt) * awase / 2;
    if (awase <= 0) {
        p.ut[0] = -gt - w / 2;
        p.ut[1] = -w / 2;
        p.ms[0] = 1;
        p.ms[1] = 0;
    } else {
        p.ut[0] = w / 2;
        p.ut[1] = w / 2 + gt;
    }
}
// A plate through the section, outside its width b by the offset D.
void through_rule(Place& p, int gno, double b, double gt, double D)
{
    if (gno == 1) {
        p.st = (b + gt) / 2 + D;
        p.ut[0] = b / 2 + D;
        p.ut[1] = b / 2 + gt + D;
    } else {
        p.st = -(b + gt) / 2 - D;
        p.ut[0] = -b / 2 - gt - D;
        p.ut[1] = -b / 2 - D;
        p.ms[0] = 1;
        p.ms[1] = 0;
    }
}
// A plate on the centre plane (between the two pieces of a doubled section).
void centred_rule(Place& p, int awase, double gt, bool set_st)
{
    if (set_st) p.st = 0.0;
    p.ut[0] = -gt / 2;
    p.ut[1] = gt / 2;
    p.ms[0] = awase <= 0 ? 1 : 0;
    p.ms[1] = awase <= 0 ? 0 : 1;
}
// A plate against the flange edge of a one-sided section.
void flange_rule(Place& p, int awase, double b, double wt, double gt)
{
    if (awase <= 0) {
        p.st = -(b + gt) / 2;
        p.ut[0] = -b / 2 - gt;
        p.ut[1] = -b / 2;
        p.ms[0] = 1;
        p.ms[1] = 0;
    } else {
        p.st = (gt - b) / 2 + wt;
        p.ut[0] = wt - b / 2;
        p.ut[1] = wt + gt - b / 2;
    }
}
}  // namespace

// st: the plate's mid-plane from the section's centre plane; ut: its two
// faces; ms: which face meets the member (1). By the shape class of the
// section at the zone and, for tubes and pipes, the joint type. Nothing is
// placed (0, (0, 0), (0, 1)) without a list entry, without a joint, or at a
// base-plate end or an end without a joint.
void qor_hariguspos(int awase, int hari, int seflg, int gno, double gt, double* st, double* ut, int* ms)
{
    Place p;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* l = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    const int ne = l != nullptr ? qor_hari_LCR(h->glist, seflg) : -1;
    const int slot = l != nullptr ? qor_harijnt_LCR(hari, h->glist, seflg) : -1;
    const int jlist = slot >= 0 && slot <= 2 ? h->jlist[slot] : -1;
    const bool joint = jlist >= 0 && (seflg > 1 || (seflg >= 0 && h->tugitype[seflg] < 2));
    const T_kj_tugitelist* j = joint ? ntb_tugitelist(jlist) : nullptr;
    if (j != nullptr && ne >= 0 && ne <= 2) {
        const int jtype = qor_harijnttype_dir(hari, seflg, j->jtype);
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(qor_kouzaiQ(l->su[ne].kcode, _KZM), &syu, &kjo, &mai);
        double b = 0.0, d = 0.0, c = 0.0, wt = 0.0, ft = 0.0;
        qor_KZhari(hari, h->glist, seflg, &b, &d, &c, &wt, &ft);
        const T_kj_comspec* spec = ntb_comspec();
        const double D = spec != nullptr ? spec->thruofs() : 0.0;
        switch (kjo) {
        case 1:
        case 32: side_rule(p, awase, wt, gt); break;
        case 2:
        case 3:
            if (jtype <= 4) {
                double w = 0.0;
                if (j->platethick() > 0) {
                    w = j->platethick() * kTenth;
                } else {
                    qor_plsizeup(gt, spec != nullptr ? spec->plsizeup : 0, 0, &w);
                }
                side_rule(p, awase, w, gt);
            } else if (jtype > 8) {
                side_rule(p, awase, j->ctsize[2] * kTenth, gt);
            } else {
                through_rule(p, gno, b, gt, D);
            }
            break;
        case 4:
        case 7:
            if (mai == 2) {
                centred_rule(p, awase, gt, true);
            } else {
                flange_rule(p, awase, b, wt, gt);
            }
            break;
        case 5:
            if (mai == 1) {
                flange_rule(p, awase, b, wt, gt);
            } else {
                centred_rule(p, awase, gt, false);
            }
            break;
        case 6:
            if (mai == 1) {
                flange_rule(p, awase, b, wt, gt);
            } else if (mai == 2) {
                centred_rule(p, awase, gt, true);
            } else {
                through_rule(p, gno, b, gt, D);
            }
            break;
        default: break;
        }
    }
    *st = p.st;
    ut[0] = p.ut[0];
    ut[1] = p.ut[1];
    ms[0] = p.ms[0];
    ms[1] = p.ms[1];
}
