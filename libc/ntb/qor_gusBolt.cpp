// qor_gusBolt: the bolt data of a gusset joint at a member end.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_gauge.h"
#include "libc/ntb/qor_ntb_joints.h"

void qor_gusBolt(int hp, int seflg, int syu, int jlist, double haba, int* kei, int* kik, double* t, double* clear,
                 double* pitch, double* p2, double* e1, double* e2, int* type, int* yoko, int* heri, double* e3)
{
    QOR_DB_IN;
    static const T_kj_tugitelist none{};
    const T_kj_tugitelist* found = jlist < 0 ? nullptr : ntb_tugitelist(jlist);
    const T_kj_tugitelist& j = found ? *found : none;
    *type = j.gasbrow == 0 ? 1 : j.gasbrow;
    *yoko = j.yoko;
    *t = j.gase[0] * 0.1;
    *kei = j.gase[1];
    *kik = j.gase[2];

    // The member's own clearance of the end where it is marked, else the joint's.
    int cl = j.gascls;
    const bool end = hp >= 0 && (seflg == 0 || seflg == 1);
    if (end && syu == 1) {
        const T_kj_hashirah* c = ntb_hashirah(hp);
        if (c && c->muki[seflg] != 0) cl = c->clr[seflg];
    } else if (end) {
        const T_kj_harih* h = ntb_harih(hp);
        if (h && h->gsclrflg[seflg] != 0) cl = h->gsclr[seflg];
    }
    *clear = cl;

    *pitch = j.gase[3] / 10.0;
    *p2 = j.gasbpitch / 10.0;
    *e1 = j.gase[4] / 10.0;
    *e2 = j.heri / 10.0;
    *e3 = j.herie3 / 10.0;
    if (*kei > 0) {
        double g1 = 0, b = 0, p = 0, e = 0, g2 = 0;
        qor_boltgauge(haba, *kei, &g1, &b, &p, &e, &g2);
        if (*pitch < 1) *pitch = p;
        if (*e1 < 1) *e1 = e;
    }
    if (*e2 < 0.1) *e2 = *e1;
    if (*p2 < 0.1) *p2 = *pitch;
    if (*e3 < 0.1) *e3 = *yoko == 1 ? *e1 : *e2;
    *heri = seflg == 2 ? 0 : qor_gus_heritype(syu, jlist, hp, seflg);
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "kei,t,clear,pitch,p2,e1,e2,e3=%d %f %f %f %f %f %f %f\n", *kei, *t, *clear,
                   *pitch, *p2, *e1, *e2, *e3);
    QOR_DB_OUT;
}
