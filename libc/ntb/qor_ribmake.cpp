// qor_ribmake: the rib of an H column level with a beam flange.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_filkikgaibu.h"

#include <cmath>

int qor_ribmake(int hari, int seflg, int usflg, int id, int colm, int lr, double* rt, double* rp, double* rv,
                int* nrg, double (*rglz)[3], int* rbkik, int* awase)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "hari,seflg,usflg=%d %d %d\n", hari, seflg, usflg);
        qor_printf(2, __FILE__, __LINE__, "id,colm,lr=%d %d %d\n", id, colm, lr);
    }
    *awase = 0;
    T_kj_harih* h = ntb_harih(hari);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* cl = c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    int syu = 0, kjo = 0, mai = 0;
    if (cl != nullptr) qor_kouzai(cl->kcode, &syu, &kjo, &mai);
    if (h == nullptr || cl == nullptr || (seflg != 0 && seflg != 1) || (usflg != 0 && usflg != 1) ||
        (kjo != KZM_KJO_H && kjo != KZM_KJO_CT)) {
        QOR_DB_OUT;
        return 1;
    }
    rv[0] = 0.0;
    rv[1] = 0.0;
    rv[2] = 1.0;
    const ZxVector3d vr{0.0, 0.0, 1.0};
    if (trace) qor_printf(2, __FILE__, __LINE__, "rv=%f %f %f\n", rv[0], rv[1], rv[2]);
    const bool fix = qor_fixorpin(hari, seflg) > 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- fix(%d)\n", fix ? 1 : 0);

    const T_kj_comspec* s = ntb_comspec();
    if (s != nullptr && s->fixribkikoff == 0) {
        if (fix) {
            *rbkik = s->fixribkik((h->tpos[seflg] % 2) != 0 ? 1 : 0);
            if (*rbkik == 49) qor_filkikgaibu_relcode(cl->kcode, cl->kikaku, rbkik);
        } else {
            qor_PinRibKikaku(hari, seflg, colm, rbkik);
        }
    }

    const int yoko = qor_bit('?', h->buzaiflg, 5);
    const int jec = qor_harijnt_LCR(hari, -1, seflg);
    int jlist = jec >= 0 && jec < 3 ? h->jlist[jec] : -1;
    if (h->tugitype[seflg] >= 2) jlist = -1;
    const T_kj_tugitelist* tl = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "jec,jlist=%d %d\n", jec, jlist);
        qor_printf(2, __FILE__, __LINE__, "yoko,jflg=%d %d\n", yoko, tl != nullptr ? 1 : 0);
    }
    double b = 0, hh = 0, cc = 0, tw = 0, tf = 0;
    qor_KZhari(hari, h->glist, seflg, &b, &hh, &cc, &tw, &tf);
    int aw = 0;
    double ido = 0.0;
    qor_dia_awase(hari, seflg, usflg, usflg, -1, &aw, &ido);
    h->fawase[seflg][usflg] = static_cast<std::int16_t>(aw);
    const double gt = tl != nullptr ? tl->gase[0] * 0.1 : 0.0;

    const double* ax = h->buzaiz[seflg][0];
    ZxPoint3d rib{};
    if (yoko != 0) {
        double sl = -tf / 2.0;
        if (fix) {
            qor_plsize(tf, rt);
        } else if (gt > 0.1) {
            if (tl->ribkik() != 0) *rbkik = tl->ribkik();
            qor_plsize(gt, rt);
            int harai = 0, inph = 0;
            qor_hariharai(hari, seflg, &harai, &inph);
            double st = 0.0, ut[2] = {0.0, 0.0};
            int ms = 0;
            qor_hariguspos(harai, hari, seflg, 0, gt, &st, ut, &ms);
            if (trace) qor_printf(2, __FILE__, __LINE__, " --- harai(%d), tf(%.1f), st(%.1f)\n", harai, tf, st);
            sl = gt / 2.0 + st;
            const T_kj_harilist* gl = ntb_harilist(h->glist);
            const int slot = gl != nullptr ? qor_hari_LCR(h->glist, seflg) : -1;
            if (h->udflg == 0 && slot >= 0 && slot < 3) {
                int gs = 0, gk = 0, gm = 0;
                qor_kouzai(gl->su[slot].kcode, &gs, &gk, &gm);
                if (gk >= 4 && gk <= 7 && gm == 1) sl = st - gt / 2.0;
            }
        } else {
            qor_plsize(tf, rt);
        }
        if (!fix) qor_GetUraribT(0, rt);
        if (trace) qor_printf(2, __FILE__, __LINE__, "PL厚丸め後:rt(%.2f)\n", *rt);
        rib = add(pt(h->cntz[3 * seflg]), unit(pt(h->buzaiz[seflg][1])), sl);
    } else {
        const T_kj_harilist* gl = ntb_harilist(h->glist);
        int w = gl != nullptr ? gl->cover : 0;
        double wt = gl != nullptr ? gl->covert * 0.1 : 0.0;
        int wflag = 0, wk = w;
        double wt2 = wt, tf2 = tf, extra = 0.0;
        if (qor_wingpl_dia(hari, h->glist, seflg, w, wt, tf, &wflag, &wk, &wt2, &tf2, &extra) == 1) {
            tf = tf2;
            if (wflag != 0) {
                w = wk;
                wt = wt2;
            }
        }
        double yy = 0.0, yx = 0.0;
        if (fix) {
            qor_diayoatu(hari, seflg, usflg, 3, &yy, &yx);
            tf += yy;
        } else {
            if (gt > 0.1) tf = gt;
            qor_PinRibKikaku(hari, seflg, colm, rbkik);
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "tf, yy=%f, %f\n", tf, yy);
        if (w != 0) tf += wt;
        if (fix) {
            *rt = tf;
            qor_dia_plup(colm, 1, 3, hari, seflg, usflg, 0, rt);
        } else {
            qor_plsize(tf, rt);
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "tf,rt=%f %f\n", tf, *rt);
        const int side = (usflg == 1 || aw == 2) ? aw : 1 - aw;
        if (trace) qor_printf(2, __FILE__, __LINE__, "awase,awase2=%d %d\n", aw, side);
        double fp[3] = {h->cntz[3 * seflg][0], h->cntz[3 * seflg][1], h->cntz[3 * seflg][2]};
        qor_hari_point(hari, usflg + 10, seflg, side, fp);
        rib = pt(fp);
        if (id != aw) rib = add(rib, vr, id == 1 ? -*rt : *rt);
        if (std::fabs(yy) > 0.1) rib = add(rib, vr, aw != 0 ? -yy : yy);
    }
    *awase = aw;

    double fpnt[3] = {0, 0, 0}, fnor[3] = {0, 0, 0};
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm(%d), hen(%d)\n", colm, h->tpos[seflg]);
    qor_colmsokumen(colm, h->tpos[seflg], 0, fpnt, fnor);
    ZxPoint3d fp = pt(fpnt);
    const ZxVector3d fn = pt(fnor);
    if (yoko != 0 && h->tpos[seflg] % 2 == 0 && c->SRC != 'C') {
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "size[0][1](%.1f), size[0][2](%.1f)\n", cl->size[0][1],
                       cl->size[0][2]);
        }
        fp = add(fp, fn, -(cl->size[0][1] - cl->size[0][2]) / 2.0);
    }
    ZxPoint3d cut = rib;
    const int bret = zxe030a(fp, fn, rib, pt(ax), 0.1, &cut);
    if (trace) qor_printf(2, __FILE__, __LINE__, "bret=%d\n", bret);
    // A column axis lying in the rib's plane has no crossing: the rib stays at the cut point.
    const ZxVector3d cax = unit(pt(c->buzaiz[0]));
    ZxPoint3d r = cut;
    zxe030a(cut, vr, pt(c->cntz), cax, 1e-6, &r);
    r = add(r, cax, ido);
    put(r, rp);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "rp=%f %f %f\n", rp[0], rp[1], rp[2]);
        qor_printf(2, __FILE__, __LINE__, "ido=%f\n", ido);
    }
    int nt = 0;
    double cltz[COLM_LEVEL_POINT_MAX][3];
    qor_colmglvdan(1, lr + 4, 0, colm, &nt, cltz);
    *nrg = nt;
    if (trace) qor_printf(2, __FILE__, __LINE__, "rt=%f\n", *rt);
    for (int i = 0; i < nt; ++i) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "cltz[%d]=%f %f %f\n", i, cltz[i][0], cltz[i][1], cltz[i][2]);
        ZxPoint3d g = pt(cltz[i]);
        zxe030a(r, vr, g, cax, 1e-6, &g);
        put(g, rglz[i]);
        if (trace) qor_printf(2, __FILE__, __LINE__, "rglz[%d]=%f %f %f\n", i, rglz[i][0], rglz[i][1], rglz[i][2]);
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "rbkik=%d\n", *rbkik);
    QOR_DB_OUT;
    return 0;
}
