// The steel section of a beam-list slot as the outline routines of the beam
// faces need it: its group, piece count and sizes, the plate thickness of a
// beam end's joint, and placing a plane outline in space. Internal to
// libc/ntb; no state.
#pragma once

#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_vec3.h"

namespace ntbsec {

// A section slot of a list entry: its group (the section type qor_kzdan
// takes), piece count and six sizes.
struct Section {
    int cls = 0;
    int mai = 1;
    double size[6] = {};
};

// The section of slot k of list entry glist; false without the entry or slot.
inline bool section(int glist, int k, Section* s)
{
    const T_kj_harilist* g = glist >= 0 ? ntb_harilist(glist) : nullptr;
    if (!g || k < 0 || k > 2) return false;
    const int code = qor_kouzaiQ(g->su[k].kcode, _KCODE);
    s->cls = qor_kouzaiQ(code, _KZM);
    int syu = 0, kjo = 0;
    qor_kouzai(s->cls, &syu, &kjo, &s->mai);
    for (int i = 0; i < 6; ++i) s->size[i] = g->size[k][i];
    return true;
}

// The plate thickness (mm) of the joint at zone lr of a beam (its list
// entry's joint slot for that zone); 0 without a joint-list entry.
inline double joint_plate(int hari, const T_kj_harih& h, int lr)
{
    const int nec = qor_harijnt_LCR(hari, h.glist, lr);
    if (nec < 0 || nec > 2) return 0.0;
    const T_kj_tugitelist* t = h.jlist[nec] >= 0 ? ntb_tugitelist(h.jlist[nec]) : nullptr;
    return t ? t->gase[0] * 0.1 : 0.0;
}

// Point i of a beam's centre line.
inline ZxPoint3d cntz(const T_kj_harih& h, int i) { return {h.cntz[i][0], h.cntz[i][1], h.cntz[i][2]}; }
// Axis a (0 u, 1 v, 2 w) of element e as stored.
inline ZxVector3d axis(const T_kj_harih& h, int e, int a)
{
    return {h.buzaiz[e][a][0], h.buzaiz[e][a][1], h.buzaiz[e][a][2]};
}

// The n plane points tvw placed at o with x along ax and y along ay.
inline void place(const ZxPoint3d& o, const ZxVector3d& ax, const ZxVector3d& ay, int n, const double (*tvw)[2],
                  double (*xyz)[3])
{
    for (int i = 0; i < n; ++i) {
        xyz[i][0] = o.x + ax.x * tvw[i][0] + ay.x * tvw[i][1];
        xyz[i][1] = o.y + ax.y * tvw[i][0] + ay.y * tvw[i][1];
        xyz[i][2] = o.z + ax.z * tvw[i][0] + ay.z * tvw[i][1];
    }
}

}  // namespace ntbsec
