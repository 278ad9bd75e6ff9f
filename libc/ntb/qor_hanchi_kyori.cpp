// qor_hanchi_kyori: the horizontal distance from a beam's end point to the
// end of its haunch.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_dia.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

int qor_hanchi_kyori(int type, int hari, int seflg, double shf, double hunc, double leng, double fe, double inphan,
                     double* hanlen)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "type,hari,seflg=%d %d %d shf,hunc,leng,fe=%f %f %f %f inphan=%f\n", type, hari, seflg, shf, hunc, leng, fe, inphan);
    *hanlen = inphan;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return type == 1 ? -1 : 0;
    }
    double dst[3], v[3], w[3];
    qor_brazahyokei(hari, seflg, dst, v, w);
    double L = inphan;
    if (type == 1) {
        // The length from the diaphragm rules: the haunch start past the
        // diaphragm and the level offset of the end.
        *hanlen = 0.0;
        const T_kj_harilist* l = ntb_harilist(h->glist);
        if (l == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        double yoc = l->desnpV[seflg];
        if (yoc < -qor::kTolBatch) {
            const T_kj_comspec* cs = ntb_comspec();
            yoc = cs != nullptr ? cs->yoc_def() : 0.0;
        }
        if (yoc < qor::kTolBatch) {
            QOR_DB_OUT;
            return -1;
        }
        int UDhunch = 0;
        qor_hunchari(hari, seflg, &UDhunch);
        const int d = qor_hari_LCR(h->glist, seflg);
        const double tf = d >= 0 && d < 3 ? l->size[d][3] : 0.0;
        int pzno = -1, col = -1, lowdia = -1;
        qor_hariPZ(hari, seflg, &pzno);
        if (pzno >= 0) {
            int ucolm = -1, dcolm = -1, udia = -1;
            qor_PZcolm(pzno, &ucolm, &dcolm, &col);
            qor_PZcolmDia(0, 0, pzno, &udia, &lowdia);
        } else {
            int kind = -1, tori = -1;
            qor_haritori(hari, seflg, &kind, &tori);
            col = kind == 1 || kind == 2 ? tori : -1;
        }
        double dh[2] = {0.0, 0.0};
        for (int side = 0; side < 2 && col != -1; ++side) {
            const int idx = h->diadtp[seflg][side];
            const T_kj_diadetail* dd = idx >= 0 ? ntb_diadetail(idx) : nullptr;
            if (dd == nullptr) continue;
            double hvec[3], deh = 0.0;
            for (int k = 0; k < 3; ++k) hvec[k] = dd->hvec[k];
            qor_diaDDehaba(hari, seflg, side, col, dd->type % 10, hvec, h->buzaiz[seflg][2], tf, 1, 0, dd->t,
                           side == 1 && idx == lowdia ? 1 : 0, &dh[side], &deh);
        }
        shf += UDhunch == 1 ? dh[0] : dh[1];
        L = shf + yoc;
    }
    // The end point moved along the end axis, projected on the plan line.
    const double* e = h->cntz[seflg];
    const double cen[2] = {e[0] + dst[0] * L, e[1] + dst[1] * L};
    double vx = h->cntz[1][0] - h->cntz[0][0], vy = h->cntz[1][1] - h->cntz[0][1];
    const double vl = std::hypot(vx, vy);
    if (vl > 0.0) {
        vx /= vl;
        vy /= vl;
    }
    ZxPoint2d foot{};
    double dist = 0.0;
    zx_perp_foot2d({cen[0], cen[1]}, {e[0], e[1]}, {vx, vy}, &foot, &dist);
    int flag = 0;
    zx_dist2d_tol(e[0], e[1], foot.x, foot.y, qor::kTolBatch, hanlen, &flag);
    if (trace) qor_printf(2, __FILE__, __LINE__, "L=%f hanlen=%f\n", L, *hanlen);
    QOR_DB_OUT;
    return 0;
}
