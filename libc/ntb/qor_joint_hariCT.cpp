// qor_joint_hariCT: the joint kind at an end of a tube or pipe beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// For a tube or pipe section (shape class 2, 3) the end's joint type seen
// from the end: 3/4 give *kind 1 (end plate), 9/10 *kind 2 (cut T), 7/8 the
// result 1. A section of shape class 6 with -2 pieces gives 1. An end with a
// special joint kind (2 or more) has no joint.
int qor_joint_hariCT(int hari, int seflg, int* kind)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *kind = 0;
    int jflg = 0;
    const T_kj_harih* h = ntb_harih(hari);
    const int glist = h != nullptr ? h->glist : -1;
    if (trace) qor_printf(1, __FILE__, __LINE__, "glist,seflg=%d %d\n", glist, seflg);
    const T_kj_harilist* g = ntb_harilist(glist);
    if (g != nullptr) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(_KQ(g->su[0].kcode, _KZM), &syu, &kjo, &mai);
        if (trace) qor_printf(1, __FILE__, __LINE__, "syu,kjo,mai=%d %d %d\n", syu, kjo, mai);
        if (kjo == KZM_KJO_COLM || kjo == KZM_KJO_PIPE) {
            const int jec = qor_harijnt_LCR(-1, glist, seflg);
            int jl = (jec >= 0 && jec <= 2) ? h->jlist[jec] : -1;
            if ((seflg == 0 || seflg == 1) && h->tugitype[seflg] >= 2) jl = -1;
            const T_kj_tugitelist* j = ntb_tugitelist(jl);
            const int t = j != nullptr ? qor_harijnttype_dir(hari, seflg, j->jtype) : -1;
            if (trace) qor_printf(1, __FILE__, __LINE__, "jec,jlist,jtype=%d %d %d\n", jec, jl, t);
            if (t == 3 || t == 4) *kind = 1;
            if (t == 9 || t == 10) *kind = 2;
            if (t == 7 || t == 8) jflg = 1;
        } else if (kjo == 6) {
            jflg = mai == -2 ? 1 : 0;
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,jflg=%d %d\n", jflg, *kind);
    QOR_DB_OUT;
    return jflg;
}
