// qor_neko_bolt: the bolt layout of a cleat from the common settings (or its own
// values); qor_neko_boltsw: the bolt-kind switch that applies to it.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

namespace {

struct Bolt {
    int kei = 0;
    double pit = 0, hasi = 0, heri = 0, pos = 0;
};

double mm(int tenths) { return tenths / 10.0; }
// A value of the job settings taken only when it is set.
void set_if(double& to, int tenths)
{
    if (tenths != 0) to = mm(tenths);
}
// One line of the tables: kind, pitch, end and edge distance, position.
void line(Bolt& b, int kei, int pit, int hasi, int heri, int pos, bool only_set)
{
    b.kei = kei;
    if (only_set) {
        set_if(b.pit, pit);
        set_if(b.hasi, hasi);
        set_if(b.heri, heri);
        set_if(b.pos, pos);
    } else {
        b.pit = mm(pit);
        b.hasi = mm(hasi);
        b.heri = mm(heri);
        b.pos = mm(pos);
    }
}
void set_line(Bolt& b, int kei, const T_kj_comspec_NekoSet& n) { line(b, kei, n.pitch, n.hasi, n.heri, n.pos, true); }

int pick(int sw, int own, int table) { return sw == 1 ? own : table; }

}  // namespace

int qor_neko_bolt(int nNekop, int* nKei, double* fPit, double* fHasi, double* fHeri, double* fPos)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "nNekop=%d\n", nNekop);
    Bolt b;
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), nNekop);
    const T_kj_comspec* sp = ntb_comspec();
    if (k && sp) {
        const T_kj_comspec& s = *sp;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "******** nType(%d), nNpFlg(%d), nMdFlg(%d) \n", k->type % 10, k->npflg,
                       k->mdflg);
            qor_printf(1, __FILE__, __LINE__, "******** nPsL2Flg(%d) nNkfil(%d) nLipps(%d) nUti(%d)\n", k->psL2flg,
                       k->nkfil, k->nLipps, k->nUti);
        }
        const bool A = k->npflg % 10 == 2;
        const bool U = k->nUti == 1;
        const bool K = k->nkfil % 10 == 4 || k->nkfil % 10 == 5;
        const int v = qor_neko_variant(nNekop);
        const int d = k->psL2flg;
        const bool isL = qor_neko_isL(nNekop);
        const bool isPL = qor_neko_isPL(nNekop);
        const bool lip = k->nkfil % 10 == 7 || k->nLipps == 6;
        bool f = false;
        if (!lip) {
            f = ((A || U) && ((isL && d == 1) || (isPL && d == 0))) || (K && d == 2);
        } else {
            f = d == 2;
            if (A || U) {
                const int n = qor_neko_boltcnt(nNekop);
                if (n == 2) {
                    if (isL && d == 1) f = true;
                    if (isPL && d == 2) f = U;
                    if (isPL && d == 0) f = true;
                } else if (n == 1) {
                    f = false;
                }
            }
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "ﾎﾞﾙﾄ並び(nNarabi) = %d\n", f ? 1 : 0);
        if (A || K) {
            line(b, pick(s.pc_kind_sw[0], s.pc_kind_own[0], s.pc_kind), s.pc_pitch, s.pc_hasi, s.pc_heri, s.pc_pos, false);
            if (v == 1) set_line(b, pick(s.pc_kind_sw[1], s.pc_kind_own[1], s.pc_v1[0].boltkind), s.pc_v1[0]);
            if (f) {
                line(b, pick(s.pc_kind_sw[2], s.pc_kind_own[2], s.pc_kind2), s.pc_pitch2, s.pc_hasi2, s.pc_heri2,
                     s.pc_pos2, false);
                if (v == 1) set_line(b, pick(s.pc_kind_sw[3], s.pc_kind_own[3], s.pc_v1[1].boltkind), s.pc_v1[1]);
            }
        } else if (U) {
            line(b, s.pc_kind, s.pc_pitch, s.pc_hasi, s.pc_heri, s.pc_pos, false);
            if (v == 1) {
                set_line(b, pick(s.uti_kind_sw, s.uti_kind_own[1], s.nk_uti[1][0].boltkind), s.nk_uti[1][0]);
            } else {
                set_line(b, pick(s.uti_kind_sw, s.uti_kind_own[0], s.nk_uti[0][0].boltkind), s.nk_uti[0][0]);
            }
            if (f) {
                line(b, s.pc_kind2, s.pc_pitch2, s.pc_hasi2, s.pc_heri2, s.pc_pos2, false);
                if (v == 1) {
                    set_line(b, pick(s.uti_kind_sw, s.uti_kind_own[3], s.nk_uti[1][1].boltkind), s.nk_uti[1][1]);
                } else {
                    set_line(b, pick(s.uti_kind_sw, s.uti_kind_own[2], s.nk_uti[0][1].boltkind), s.nk_uti[0][1]);
                }
            }
        } else {
            b.kei = pick(s.nk_kind_sw[0], s.nk_kind_own[0], s.nk_kind);
            b.pit = mm(s.nk_pitch);
            b.hasi = mm(s.nk_hasi);
            b.heri = mm(s.nk_heri);
            if (v == 1) {
                const T_kj_comspec_NekoSetV1& n = s.nk_v1[0];
                b.kei = pick(s.nk_kind_sw[1], s.nk_kind_own[1], n.boltkind);
                set_if(b.pit, n.pitch);
                set_if(b.hasi, n.hasi);
                set_if(b.heri, n.heri);
            }
            if (k->mdflg == 1) {
                b.kei = pick(s.nk_kind_sw[2], s.nk_kind_own[2], s.nk_md_kind);
                b.pit = mm(s.nk_md_pitch);
                b.hasi = mm(s.nk_md_hasi);
                b.heri = mm(s.nk_md_heri);
                if (v == 1) {
                    const T_kj_comspec_NekoSetV1& n = s.nk_v1[1];
                    b.kei = pick(s.nk_kind_sw[3], s.nk_kind_own[3], n.boltkind);
                    set_if(b.pit, n.pitch);
                    set_if(b.hasi, n.hasi);
                    set_if(b.heri, n.heri);
                }
            }
        }
        if ((A || K || U) && std::fabs(b.pit) <= qor::kTolBatch) b.pit = mm(s.nk_pitch);
        if (trace) qor_printf(1, __FILE__, __LINE__, "nNkfil=%d nLipps=%d nNarabi=%d\n", k->nkfil, k->nLipps, f ? 1 : 0);
        if (lip) {
            if (A || U) {
                // Kind, position, pitch, then the edge and the end distance.
                const T_kj_comspec_NekoSet& n = f ? s.nk7_uti2 : s.nk7_uti;
                b.kei = n.boltkind;
                b.pos = mm(n.pos);
                b.pit = mm(n.pitch);
                b.heri = mm(n.hasi);
                b.hasi = mm(n.heri);
            } else {
                const T_kj_comspec_NekoSet& n = f ? s.nk7_2 : s.nk7;
                b.kei = n.boltkind;
                b.pos = mm(n.pos);
                b.pit = mm(n.pitch);
                b.hasi = mm(n.hasi);
                b.heri = mm(n.heri);
            }
        }
        if (k->type >= 100 && k->type <= 199) {
            if (k->own_boltkind != 0) b.kei = k->own_boltkind;
            b.pos = k->own_pos / 10.0;
            b.pit = qor_flavour_div(k->own_pitch, 10.0f);
            b.hasi = qor_flavour_div(k->own_hasi, 10.0f);
            b.heri = qor_flavour_div(k->own_heri, 10.0f);
            if (k->own_heri == 0) b.heri = mm(k->mdflg == 1 ? s.nk_md_heri : s.nk_heri);
        }
    }
    if (nKei) *nKei = b.kei;
    if (fPit) *fPit = b.pit;
    if (fHasi) *fHasi = b.hasi;
    if (fHeri) *fHeri = b.heri;
    if (fPos) *fPos = b.pos;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nKei(%d), fPit(%.1f), fHasi(%.1f), fHeri(%.1f), fPos(%.1f)\n", b.kei, b.pit,
                   b.hasi, b.heri, b.pos);
    }
    QOR_DB_OUT;
    return 0;
}

int qor_neko_boltsw(int nNekop, int* sw)
{
    int out = 0;
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), nNekop);
    const T_kj_comspec* s = ntb_comspec();
    if (k && k->type >= 100 && k->type <= 199) {
        out = k->own_boltsw;
    } else if (k && s) {
        if (k->nUti == 1) {
            out = s->uti_kind_sw;
        } else {
            const int i = (qor_neko_variant(nNekop) != 0 ? 1 : 0) + 2 * (k->mdflg == 1 ? 1 : 0);
            out = k->npflg % 10 == 2 ? s->pc_kind_sw[i] : s->nk_kind_sw[i];
        }
    }
    if (sw) *sw = out;
    return 0;
}
