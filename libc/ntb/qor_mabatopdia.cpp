// qor_mabatopdia: the diaphragm detail records of a stud end carried by beams.
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace ntbvec;

// The record at index n of kj_diadetail, the array grown to hold it, cleared.
T_kj_diadetail& new_record(int n)
{
    QorResizeArray(kj_diadetail, n, "kj_diadetail", "qor_mabatopdia", __LINE__);
    T_kj_diadetail& r = kj_diadetail[static_cast<std::size_t>(n)];
    r = T_kj_diadetail{};
    return r;
}

void put_common(T_kj_diadetail& r, int type, double t, const ZxVector3d& d, const ZxPoint3d& xyz, int kind)
{
    r.type = static_cast<std::int16_t>(type);
    r.t = t;
    r.val136 = 0.0;
    r.val134 = 0;
    // The record's vectors need not be 8-aligned: written by bytes.
    const double hv[3] = {d.x, d.y, d.z}, p[3] = {xyz.x, xyz.y, xyz.z};
    std::memcpy(r.hvec, hv, sizeof hv);
    std::memcpy(r.xyz, p, sizeof p);
    r.kind = static_cast<std::int16_t>(kind);
}

void trace_record(bool trace, int n, const T_kj_diadetail& r)
{
    if (!trace) return;
    qor_printf(2, __FILE__, __LINE__, "kj_diadetail[%d].type=%d\n", n, r.type);
    qor_printf(2, __FILE__, __LINE__, "kj_diadetail[%d].xyz=%f %f %f\n", n, r.xyz[0], r.xyz[1], r.xyz[2]);
    qor_printf(2, __FILE__, __LINE__, "kj_diadetail[%d].hvec=%f %f %f\n", n, r.hvec[0], r.hvec[1], r.hvec[2]);
}

}  // namespace

void qor_mabatopdia(int colm, int seflg, int* ndia)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm,seflg,ndia=%d, %d, %d\n", colm, seflg, *ndia);
    T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr || (seflg != 0 && seflg != 1) || *ndia < 0) {
        QOR_DB_OUT;
        return;
    }
    const int jt = c->tugitype[seflg];
    if (trace) qor_printf(2, __FILE__, __LINE__, "kj_hashirah[%d].tugitype[%d](%d)\n", colm, seflg, jt);
    const T_kj_hashiralist* cl = c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    const int kcode = qor_kouzaiQ(cl != nullptr ? cl->kcode : 0, _KCODE);
    if (trace) qor_printf(2, __FILE__, __LINE__, "clist,kcode=%d %d\n", c->clistp, kcode);
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(qor_kouzaiQ(kcode, _KZM), &syu, &kjo, &mai);
    if (trace) qor_printf(2, __FILE__, __LINE__, "syu,kjo=%d %d\n", syu, kjo);
    if (jt != 3 && jt != 4 && jt != 9) {
        QOR_DB_OUT;
        return;
    }
    const bool hkjo = kjo == KZM_KJO_H || kjo == KZM_KJO_CT;
    double b = 0, h = 0, cc = 0, t1 = 0, t2 = 0;
    int loop = 0;
    qor_KZcolm(colm, &b, &h, &cc, &t1, &t2, &loop);
    double t = 0.0;
    qor_plsize(t2, &t);
    ZxVector3d d{0.0, 0.0, seflg == 0 ? -1.0 : 1.0};
    const int mode = jt == 4 ? 1 : 0;
    const bool src = c->SRC == 'C';
    const int specidx = (qor_colm_HMtype(0, colm, -1) == 2 ? 5 : 2) + (src ? 10 : 0);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "t=%f\n", t);
        qor_printf(2, __FILE__, __LINE__, "srcflg(%d)\n", src ? 1 : 0);
    }
    double wdeh[4] = {0, 0, 0, 0};
    char wcode[4] = {0, 0, 0, 0};
    std::vector<std::pair<int, int>> gp;  // (beam, end), as many as meet here

    const ZxPoint3d cend = pt(c->zahyo[seflg]);
    const T_fil_kanriL* kent = ntb_inp_entry(KJ_KOUSA_MEMNO);
    // The beam ends of the stud's crossing records that meet its end.
    std::vector<std::pair<int, int>> ends;
    for (int k = 0; k < c->xc; ++k) {
        const T_kj_kousa* x = QorValidAt(kj_kousa, kent, static_cast<long long>(c->xbuzaip) + k);
        if (x == nullptr || (x->syu != 3 && x->syu != 4) || x->kousaflg != 2) continue;
        const T_kj_harih* hb = ntb_harih(x->haichip);
        if (hb == nullptr || x->selfg < 0 || x->selfg > 1) continue;
        const double len = dist(pt(hb->zahyo[x->selfg]), cend);
        if (trace) qor_printf(2, __FILE__, __LINE__, "len=%f\n", len);
        if (len > 0.1) continue;
        ends.emplace_back(x->haichip, x->selfg);
    }
    int allyoko = 0;
    {
        int harip = -1;
        for (const auto& [hi, e] : ends) {
            T_kj_harih* hb = ntb_harih(hi);
            const int f = qor_fixorpin(hi, e);
            if (qor_bit('?', hb->buzaiflg, 5) == 0 && f > 0 && f != 4) {
                harip = hi;
                break;
            }
        }
        allyoko = !ends.empty() && harip < 0 ? 1 : 0;
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "harip(%d)\n", harip);
            qor_printf(2, __FILE__, __LINE__, "allyoko(%d)\n", allyoko);
        }
    }
    const ZxVector3d cax = pt(c->buzaiz[0]);
    ZxPoint3d pp = cend;
    zxe030a(cend, d, pt(c->cntz), cax, 1e-6, &pp);

    int hflg = 0, level = 0, kindv = 0, lastHari = -1, lastE = 0;
    double rt = 0.0;
    for (const auto& [hi, e] : ends) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "harip,harise=%d, %d\n", hi, e);
        T_kj_harih* hb = ntb_harih(hi);
        const int fix = qor_fixorpin(hi, e);
        const int yoko = qor_bit('?', hb->buzaiflg, 5);
        if (!(allyoko != 0 || yoko == 0) || fix == 4) continue;
        const int side = 1 - seflg;
        std::int16_t& fw = seflg == 1 ? hb->fawase[e][0] : hb->fawase[e][1];
        fw = seflg == 1 ? 0 : 1;
        int o = 0;
        const T_kj_inphari* inp = hb->inpP >= 0 ? ntb_inphari(hb->inpP) : nullptr;
        if (inp != nullptr) {
            int dtype = 0;
            qor_hunchhantei(hb->inpP, e, side, hb->glist, &dtype);
            if (dtype != 0) {
                o = inp->dia[e][side][1];
                const int f = inp->dia[e][side][2];
                if (o != 0 && (f == 0 || f == 1)) fw = static_cast<std::int16_t>(seflg == 1 ? f : 1 - f);
                if (inp->dia[e][side][0] == 2) d = unit(pt(hb->buzaiz[e][2]));
            }
        }
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "fawase[0](%d) [1](%d)\n", hb->fawase[e][0], hb->fawase[e][1]);
            qor_printf(2, __FILE__, __LINE__, "tugitype(%d)\n", jt);
        }
        double tc = 0.0, dp[3] = {0, 0, 0}, dv[3] = {0, 0, 0};
        ZxPoint3d diap{};
        if (jt == 3) {
            int nrg = 0, rk = 0, aw = 0;
            double rglz[COLM_LEVEL_POINT_MAX][3];
            // A stud that takes no rib (not an H) gives no plate for this beam.
            if (qor_ribmake(hi, e, side, 0, colm, hb->tpos[e] != 0 ? 1 : 0, &tc, dp, dv, &nrg, rglz, &rk, &aw) != 0)
                continue;
            kindv = rk;
            diap = pt(dp);
            if (o != 0) {
                double up = tc;
                if (o == 1) qor_plsizeup(tc, 1, 0, &up);
                else if (o == 2) qor_plsizeup(tc, 3, 0, &up);
                else if (o == 3) qor_plsizeup(tc, 0, 0, &up);
                else qor_plsizeup(o, 0, 0, &up);
                const double grow = up - tc;
                if (fw == 1) diap = add(diap, unit(pt(dv)), grow);
                else if (fw == 2) diap = add(diap, unit(pt(dv)), grow / 2.0);
                tc = up;
            }
            rt = tc;
        } else {
            const int code = mode == 1 && (o < 0 || o > 3) ? -2 : -1;
            const int hen = hb->tpos[e];
            double dh = 0.0, rtv = 0.0;
            int kd = 0;
            // No plate without a diaphragm rule: this beam gives nothing.
            if (qor_diamake(hi, e, side, code, fix, hen, dp, dv, &rtv, &kd, &dh) != 0) continue;
            if (hen >= 0 && hen < 4) {
                wdeh[hen] = dh;
                wcode[hen] = hb->ikeiDia[e][side];
            }
            kindv = kd;
            if (allyoko != 0 && fix != 0 && fix != 4) rtv = t;
            qor_plsize(rtv, &tc);
            rt = rtv;
            if (trace) qor_printf(2, __FILE__, __LINE__, "rt(%.1f), diat(%.1f)\n", rtv, tc);
            diap = pt(dp);
            if (seflg == 0) diap = add(diap, unit(pt(dv)), tc - rtv);
            if (jt == 9) {
                if (seflg == 0) diap = add(diap, unit(pt(dv)), -tc);
                tc = 0.0;
            }
        }
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "hflg(%d), seflg(%d), tugitype(%d)\n", hflg, seflg, jt);
            qor_printf(2, __FILE__, __LINE__, "diap(%.1f, %.1f, %.1f)\n", diap.x, diap.y, diap.z);
            qor_printf(2, __FILE__, __LINE__, "pp(%.1f, %.1f, %.1f)\n", pp.x, pp.y, pp.z);
            qor_printf(2, __FILE__, __LINE__, "rt(%.1f) t(%.1f)\n", rt, t);
        }
        if (qor_mabatopdia_gp(seflg, mode, hflg, diap.z, tc, rt, pp.z, t, {hi, e}, gp) != 0) continue;
        pp = diap;
        t = tc;
        if (hb->tpos[e] == 0 || hb->tpos[e] == 2) level = 1;
        hflg = 1;
        lastHari = hi;
        lastE = e;
        if (trace) qor_printf(2, __FILE__, __LINE__, "hflg (%d)\n", hflg);
    }
    if (trace) {
        for (std::size_t i = 0; i < gp.size(); ++i)
            qor_printf(2, __FILE__, __LINE__, "gp[%d](%d, %d)\n", static_cast<int>(i), gp[i].first, gp[i].second);
    }
    if (hflg == 0 && seflg == 0 && t > 0.1) pp = add(pp, d, t);
    if (trace) qor_printf(2, __FILE__, __LINE__, "pp(%.1f, %.1f, %.1f), t(%.1f)\n", pp.x, pp.y, pp.z, t);
    const T_kj_inphashira* ic = c->inphaship >= 0 ? ntb_inphashira(c->inphaship) : nullptr;
    const double g = ic != nullptr ? ic->tugiencho[seflg] * 0.1 : 0.0;

    const T_kj_comspec* s = ntb_comspec();
    // The stud's default overhang of side i, or the job's when the stud has none.
    const auto stud_default = [&](int i, bool job) {
        double v = c->diade[i];
        if (job && std::fabs(v) <= 0.1) qor_diadehabaSpec(specidx, &v);
        return v;
    };
    ZxPoint3d diap = pp;
    int type = 4;
    if ((hkjo && mode == 0) || jt == 9) {
        T_kj_diadetail& r = new_record(*ndia);
        const double hoff = hkjo && s != nullptr ? (src ? s->mabadiaoff_src : s->mabadiaoff) : 0.0;
        put_common(r, 4, 0.0, d, add(pp, d, hoff + (seflg == 0 ? t : 0.0) + g), kindv);
        for (int i = 0; i < 4; ++i) {
            if (std::fabs(wdeh[i]) > 0.1) {
                r.dehaba[i] = wdeh[i];
                r.dehacode[i] = wcode[i];
            } else {
                r.dehaba[i] = stud_default(i, true);
                r.dehacode[i] = c->diadecode[i];
            }
        }
        trace_record(trace, *ndia, r);
        ++*ndia;
        if (level != 0 || jt == 9) {
            QOR_DB_OUT;
            return;
        }
        type = 3;
        c->diaflg = 1;
    } else {
        for (const auto& [hi, e] : gp) {
            T_kj_harih* hb = ntb_harih(hi);
            if (hb != nullptr) hb->diadtp[e][1 - seflg] = *ndia;
        }
        c->diaflg = 0;
        diap = add(pp, d, g);
    }
    T_kj_diadetail& r = new_record(*ndia);
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- kj_diadetail[%d].type=%d\n", *ndia, type);
    ZxPoint3d xyz = diap;
    if (lastHari >= 0) {
        const T_kj_harih* hb = ntb_harih(lastHari);
        const T_kj_inphari* inp = hb != nullptr && hb->inpP >= 0 ? ntb_inphari(hb->inpP) : nullptr;
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- inph=%d, harise=%d, seflg=%d\n", hb->inpP, lastE, seflg);
        if (inp != nullptr) {
            const double hv = inp->dia[lastE][1 - seflg][2];
            if (std::fabs(hv) > 1.1) xyz = add(diap, d, hv);
        }
    }
    put_common(r, type, t, d, xyz, kindv);
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(wdeh[i]) <= 0.1) {
            r.dehaba[i] = stud_default(i, hkjo);
            r.dehacode[i] = c->diadecode[i];
        } else {
            r.dehaba[i] = wdeh[i];
            r.dehacode[i] = wcode[i];
        }
    }
    trace_record(trace, *ndia, r);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "kj_diadetail[%d].dehaba=%f %f %f %f\n", *ndia, r.dehaba[0], r.dehaba[1],
                   r.dehaba[2], r.dehaba[3]);
    }
    ++*ndia;
    if (seflg == 0 && hkjo && mode == 0 && *ndia >= 2)
        std::swap(kj_diadetail[static_cast<std::size_t>(*ndia - 1)], kj_diadetail[static_cast<std::size_t>(*ndia - 2)]);
    QOR_DB_OUT;
}
