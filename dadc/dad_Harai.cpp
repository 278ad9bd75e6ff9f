// Flush-end settings of beam and stud ends, and the check of beams landing on beams.
#include "dadc/dad_members.h"
#include "dadc/dad_relations.h"
#include "dadc/dad_relations_util.h"

#include "geometry/zx_pointrec.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"

#include <cmath>
#include <optional>

namespace {

using dadrel::kTol1e6;

bool parallel(double d) { return std::fabs(std::fabs(d) - 1.0) <= kTol1e6; }
bool perpendicular(double d) { return std::fabs(d) <= kTol1e6; }

// A vector reduced to plan and normalised.
ZxVector2d plan_unit(const double* v)
{
    ZxVector2d p{v[0], v[1]};
    zx_normalize2d(&p);
    return p;
}

double dot2(const ZxVector2d& a, const ZxVector2d& b)
{
    double d = 0.0;
    zx_dot2d(a, b, &d);
    return d;
}

// The joint type of list entry r, -1 for none.
int joint_type(int r)
{
    if (r < 0) return -1;
    const T_kj_tugitelist* t = ntb_tugitelist(r);
    return t != nullptr ? t->jtype : -1;
}

// The plan axis of the support of kind `kind`, index `s`, for the flush-cut check.
std::optional<ZxVector2d> support_axis(int kind, int s)
{
    if (kind == 3 || kind == 4) {
        const T_kj_harih* b = ntb_harih(s);
        if (b == nullptr) return std::nullopt;
        return plan_unit(b->buzaiz[0][0]);
    }
    int col = s;
    if (kind == 9) {
        int u = -1, d = -1;
        col = -1;
        qor_PZcolm(s, &u, &d, &col);
    }
    const T_kj_hashirah* c = ntb_hashirah(col);
    if (c == nullptr) return std::nullopt;
    return plan_unit(c->buzaiz[1]);
}

void harai_end(int b, T_kj_harih& h, int i)
{
    h.harai[i] = 0;
    h.inpharai[i] = 0;
    int hcode = 0, ncode = 0;
    dad_hariharai(b, i, &hcode, &ncode);
    const std::int32_t* conn = i == 0 ? h.storif : h.etorif;
    const int kind = conn[0];
    const bool supported = (kind >= 1 && kind <= 4) || kind == 9;
    if (supported) {
        h.inpharai[i] = static_cast<std::int16_t>(ncode);
        h.harai[i] = static_cast<std::int16_t>(hcode);
    }
    if (h.flushcut[i] != 4 && h.flushcut[i] != 5) return;

    int s = -1, skind = 0;
    if (supported && conn[1] != -1) {
        s = conn[1];
        skind = kind;
    } else if (h.xbuzaip >= 0) {
        for (long long k = h.xbuzaip; k < static_cast<long long>(h.xbuzaip) + h.xc; ++k) {
            const T_kj_kousa* x = QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), k);
            if (x == nullptr) break;
            if ((x->syu == 3 || x->syu == 4) && x->kousaflg == i) {
                s = x->haichip;
                skind = x->syu;
                break;
            }
        }
    }
    int err = 240;
    if (s != -1) {
        const std::optional<ZxVector2d> v = support_axis(skind, s);
        if (!v) return;
        const double d = std::fabs(dot2(plan_unit(h.buzaiz[0][1]), *v));
        if (!perpendicular(d) && !parallel(d)) return;
        err = 241;
    }
    const T_kj_inphari* in = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), h.inpP);
    if (in != nullptr && (in->kejo[i] == 5 || in->kejo[i] == 6)) dad_Error_Printf(err, 1, h.inpP, "dad_HaraiHari", 120);
    h.flushcut[i] = 1;
}

void maba_check(T_kj_hashirah& c)
{
    const ZxVector2d u = plan_unit(c.buzaiz[1]);
    for (int i = 0; i < 2; ++i) {
        if (c.mabacut[i] != 4 && c.mabacut[i] != 5) continue;
        const std::int32_t* conn = i == 0 ? c.storif : c.etorif;
        int outcome = 1;
        if (conn[0] == 3 || conn[0] == 4) {
            const T_kj_harih* b = conn[1] == -1 ? nullptr : ntb_harih(conn[1]);
            if (b == nullptr) {
                outcome = 2;
            } else if (!parallel(std::fabs(dot2(u, plan_unit(b->buzaiz[0][0]))))) {
                outcome = 3;
            } else {
                double d3 = 0.0;
                if (!parallel(zx_dot3d(dadrel::p3(c.buzaiz[1]), dadrel::p3(b->buzaiz[0][0]), &d3))) continue;
                outcome = 4;
            }
        }
        const T_kj_inphashira* in = QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), c.inphaship);
        if (in != nullptr && (in->endkind[i] == 5 || in->endkind[i] == 6))
            dad_Error_Printf(116 + outcome, 0, c.inphaship, "dad_HaraiMaba", 127);
        c.mabacut[i] = 1;
    }
}

}  // namespace

void dad_HaraiHari()
{
    QOR_DB_IN;
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t b = 0; b < beams.size(); ++b)
        for (int i = 0; i < 2; ++i) harai_end(static_cast<int>(b), beams[b], i);
    QOR_DB_OUT;
}

void dad_HaraiMaba(int mode)
{
    QOR_DB_IN;
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    for (std::size_t j = 0; j < cols.size(); ++j) {
        const int cj = static_cast<int>(j);
        if (qor_colm_HMtype(0, cj, 0) == 1) {
            for (int k = 0; k < 2; ++k)
                if (qor_colm_HMtype(4, cj, k) == 2) cols[j].tugitype[k] = 6;
            continue;
        }
        if (mode == 0) {
            for (int k = 0; k < 2; ++k) {
                int flange = 0;
                const int e = dad_mabaOsame(cj, k, &flange);
                cols[j].harai[k] = static_cast<std::int16_t>(flange != 0 ? e * 2 : e);
            }
        } else if (mode == 1) {
            maba_check(cols[j]);
        }
    }
    QOR_DB_OUT;
}

void dad_Hari_KousaCHK()
{
    QOR_DB_IN;
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t jj = 0; jj < beams.size(); ++jj) {
        const T_kj_harih& j = beams[jj];
        const T_kj_harilist* gl = ntb_harilist(j.glist);
        const int s = gl != nullptr ? qor_kouzaiQ(qor_kouzaiQ(gl->su[0].kcode, 0), 4) : -1;
        const bool yoko = qor::rec::flag_bit(j.buzaiflg[0], 5);
        if (j.xbuzaip < 0) continue;
        for (long long k = j.xbuzaip; k < static_cast<long long>(j.xbuzaip) + j.xc; ++k) {
            const T_kj_kousa* x = QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), k);
            if (x == nullptr) break;
            if ((x->syu != 3 && x->syu != 4) || x->haichip < 0) continue;
            const int d = x->haichip;
            const int c = x->selfg;
            const T_kj_harih* dh = ntb_harih(d);
            if (dh == nullptr) continue;
            const int h = qor_hari_type(0, d);
            const int f = joint_type(c == 0 ? dh->jlist[0] : c == 1 ? dh->jlist[2] : -1);
            int err = 0;
            if (yoko) {
                if (h == 1 || h == 2 || h == 6) err = 221;
                else if (h == 4 || h == 5) err = c == 0 ? 221 : (f == 5 ? 222 : 0);
                else if (h == 3) err = f == 5 ? 222 : 0;
                else if (h == 7) err = c == 0 ? 221 : (f == 5 ? 222 : f == 2 ? 221 : 0);
            } else if (s != 1 && s != 2 && s != 4 && s != 29 && s != -1) {
                if ((h == 3 || ((h == 4 || h == 5 || h == 7) && c == 1)) && f == 5) err = 223;
            }
            if (err == 223) {
                dad_Error_Printf(err, 1, j.inpP, "dad_Hari_KousaCHK", 96, "梁");
                dad_Error_Printf(err, 1, dh->inpP, "dad_Hari_KousaCHK", 103, "梁");
            } else if (err != 0) {
                dad_Error_Printf(err, 1, j.inpP, "dad_Hari_KousaCHK", 99);
                dad_Error_Printf(err, 1, dh->inpP, "dad_Hari_KousaCHK", 106);
            }
        }
    }
    QOR_DB_OUT;
}
