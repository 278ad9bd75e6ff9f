// The connection partner reset: beam and column ends that meet the beam
// across a ridge, or the beam integral with a bracket, rather than the
// partner recorded so far, move their connection there; then beam ends of
// end-connected types without any connection are reported.
#include "dadc/dad_members.h"

#include "dadc/dad_work.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_segrel2d.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_brace.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kTol = static_cast<double>(0.1f);

struct Seg {
    double x1, y1, x2, y2;
};

// The two pieces of a beam's centre line, projected: plan (plane -1), or the
// vertical plane x-z (0) or y-z (1).
void pieces(const T_kj_harih& h, int plane, Seg out[2])
{
    for (int k = 0; k < 2; ++k) {
        const double* a = h.cntz[2 * k];
        const double* b = h.cntz[2 * k + 1];
        if (plane < 0) {
            out[k] = {a[0], a[1], b[0], b[1]};
        } else {
            out[k] = {a[plane], a[2], b[plane], b[2]};
        }
    }
}

// Whether the position line meets the candidate's pieces (2, 3) but none of
// the current partner's (0, 1).
bool line_test(const Seg& line, const Seg check[4], bool trace)
{
    int lchk[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Seg& c = check[i];
        if (trace) qor_printf(1, __FILE__, __LINE__, "%d ckline=%f %f - %f %f\n", i, c.x1, c.y1, c.x2, c.y2);
        double x = 0.0, y = 0.0;
        int icr = 0, ier = 0;
        zxa509(line.x1, line.y1, line.x2, line.y2, c.x1, c.y1, c.x2, c.y2, kTol, &x, &y, &icr, &ier);
        if (ier != 0 || icr >= 3) continue;
        if (trace) qor_printf(1, __FILE__, __LINE__, "ten=%f %f\n", x, y);
        int code = 0;
        zx_point_on_seg2d(x, y, c.x1, c.y1, c.x2, c.y2, kTol, &code);
        if (code == 1 || code == 2) lchk[i] = 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "lchk=%d %d %d %d\n", lchk[0], lchk[1], lchk[2], lchk[3]);
    return lchk[0] == 0 && lchk[1] == 0 && (lchk[2] == 1 || lchk[3] == 1);
}

// The beam across the ridge of beam v, -1 none.
int across_ridge(const T_kj_harih& v)
{
    switch (std::abs(v.setgo)) {
    case 1: return v.storif[3];
    case 2: return v.etorif[3];
    default: return -1;
    }
}

// Points the crossing records of beam v that member pp lands with from v to c.
void repoint(const T_kj_harih& v, int vi, int pp, int c, bool trace)
{
    for (int k = 0; k < v.xc; ++k) {
        T_kj_kousa* x = QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), static_cast<long long>(v.xbuzaip) + k);
        if (x == nullptr) break;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "kousa[%d] syu=%d haichip=%d mysyu=%d myp=%d\n", v.xbuzaip + k, x->syu,
                       x->haichip, x->mysyu, x->myp);
        }
        if (x->haichip == pp && (x->mysyu == 3 || x->mysyu == 4) && x->myp == vi) x->myp = c;
    }
}

// The candidate partner of a beam end E meeting beam v: the beam integral
// with v's bracket at that end, else the beam across v's ridge; -1 none.
int beam_candidate(const T_kj_harih& v, int vi, const double E[2])
{
    for (int e = 0; e < 2; ++e) {
        const double* p = v.cntz[e == 0 ? 0 : 3];
        if (v.bracketflg(e) != 1 || std::hypot(E[0] - p[0], E[1] - p[1]) > kTol) continue;
        int through = 0, pair = -1, pairse = -1, use = -1, glist = -1, nec = -1;
        qor_bracket_IttaiInfo(&through, &pair, &pairse, &use, &glist, &nec, vi, e);
        return through == 1 ? use : -1;
    }
    return across_ridge(v);
}

void reset_beams(const DadPosLine& posline, const DadTpos& tpos, bool trace)
{
    const int n = static_cast<int>(QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size());
    for (int pp = 0; pp < n; ++pp) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "梁[%d]\n", pp);
        for (int se = 0; se < 2; ++se) {
            T_kj_harih& h = *ntb_harih(pp);
            std::int32_t* T = se == 0 ? h.storif : h.etorif;
            if (T[0] != 3 && T[0] != 4) continue;
            if (h.inptorif[se][0] == 2) continue;
            if (trace) qor_printf(1, __FILE__, __LINE__, "se=%d\n", se);
            double line[2][3] = {};
            posline(1, pp, se, line);
            const double* E = line[se == 0 ? 0 : 1];
            const int v = T[1];
            const T_kj_harih* V = v == -1 ? nullptr : ntb_harih(v);
            if (V == nullptr) continue;
            const int c = beam_candidate(*V, v, E);
            const T_kj_harih* C = c == -1 ? nullptr : ntb_harih(c);
            if (C == nullptr) continue;
            const Seg L{line[0][0], line[0][1], line[1][0], line[1][1]};
            if (trace) qor_printf(1, __FILE__, __LINE__, "cline=%f %f - %f %f\n", L.x1, L.y1, L.x2, L.y2);
            Seg check[4];
            pieces(*V, -1, check);
            pieces(*C, -1, check + 2);
            if (!line_test(L, check, trace)) continue;
            double d = 0.0;
            const int code = tpos ? tpos(1, pp, se, &d) : 0;
            if (code == 2 || code == 12) continue;
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "%s取り合いが変更された 梁[%d]  旧取合[%d] 新取合[%d]\n",
                           se == 0 ? "始点" : "終点", pp, v, c);
            }
            T[1] = c;
            repoint(*V, v, pp, c, trace);
        }
    }
}

void reset_columns(const DadPosLine& posline, const DadTpos& tpos, bool trace)
{
    const int n = static_cast<int>(QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO)).size());
    for (int pp = 0; pp < n; ++pp) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "柱[%d]\n", pp);
        for (int se = 0; se < 2; ++se) {
            T_kj_hashirah& col = *ntb_hashirah(pp);
            std::int32_t* T = se == 0 ? col.storif : col.etorif;
            if ((T[0] != 3 && T[0] != 4) || T[1] == -1) continue;
            const int g = T[1];
            const T_kj_harih* G = ntb_harih(g);
            if (G == nullptr) continue;
            const int plane = qor::rec::flag_bit(G->buzaiflg[0], 6) ? 1 : 0;
            const int c = across_ridge(*G);
            const T_kj_harih* C = c == -1 ? nullptr : ntb_harih(c);
            if (C == nullptr) continue;
            double line[2][3] = {};
            posline(0, pp, se, line);
            const Seg L{line[0][plane], line[0][2], line[1][plane], line[1][2]};
            if (trace) qor_printf(1, __FILE__, __LINE__, "cline=%f %f - %f %f\n", L.x1, L.y1, L.x2, L.y2);
            Seg check[4];
            pieces(*G, plane, check);
            pieces(*C, plane, check + 2);
            if (!line_test(L, check, trace)) continue;
            double d = 0.0;
            const int code = tpos ? tpos(0, pp, se == 0 ? 1 : 0, &d) : 0;
            if (code == 2 || code == 12) continue;
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "%s取り合いが変更された 柱[%d]  旧取合[%d] 新取合[%d]\n",
                           se == 0 ? "始点" : "終点", pp, g, c);
            }
            T[1] = c;
            repoint(*G, g, pp, c, trace);
        }
    }
}

bool one_of(int t, std::initializer_list<int> set)
{
    for (int s : set) {
        if (s == t) return true;
    }
    return false;
}

// Whether end e of beam h meets other members at its point without any connection.
bool unconnected(const T_kj_harih& h, int e)
{
    const int p = h.pntp[e];
    if (p < 0) return false;
    const T_dad_point* pt = p < dad_point_cnt ? dad_point.at(p) : nullptr;
    if (pt == nullptr || pt->c == 1) return false;
    const std::int32_t* T = e == 0 ? h.storif : h.etorif;
    return T[0] == 0 && T[2] == 0 && h.bracketflg(e) != 1;
}

void end_check()
{
    const int n = static_cast<int>(QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size());
    for (int pp = 0; pp < n; ++pp) {
        const T_kj_harih& h = *ntb_harih(pp);
        if (h.glist < 0 || h.inpP < 0) continue;
        const int t = qor_hari_type(1, pp);
        const int inpP = h.inpP;
        if (one_of(t, {11, 22, 44, 55, 58, 66}) && unconnected(h, 0)) {
            dad_Error_Printf(217, 1, inpP, "dad_Reset_Torif", 330, "梁始点", pp);
        }
        if (one_of(t, {11, 22, 66, 127, 167}) && unconnected(h, 1)) {
            dad_Error_Printf(217, 1, inpP, "dad_Reset_Torif", 340, "梁終点", pp);
        }
    }
}
}  // namespace

int dad_Reset_Torif(const DadPosLine& posline, const DadTpos& tpos)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(1);
    if (posline) reset_beams(posline, tpos, trace);
    end_check();
    if (posline) reset_columns(posline, tpos, trace);
    QOR_DB_OUT;
    return 0;
}
