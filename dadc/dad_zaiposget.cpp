// dad_zaiposget, dad_zaiposgetsearch: the cross position of a member end's
// section on its carrying beam.
#include "dadc/dad_members.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include <cmath>

namespace {

constexpr double kTol01 = static_cast<double>(0.1f);
constexpr double kFar = 999999.875;
constexpr double kNoReach = 999999.9;

struct P2 {
    double x;
    double y;
};
struct Seg {
    P2 a;
    P2 b;
};

P2 plan(const double* p, int xx, int yy) { return {p[xx], p[yy]}; }

int side(const Seg& s, const P2& p)
{
    int sd = 0;
    int on = 0;
    zxa302(s.a.x, s.a.y, s.b.x, s.b.y, p.x, p.y, kTol01, &sd, &on);
    return sd;
}

bool line_cross(const Seg& s, const Seg& t, P2* x)
{
    int icr = 0;
    int ier = 0;
    zxa509(s.a.x, s.a.y, s.b.x, s.b.y, t.a.x, t.a.y, t.b.x, t.b.y, kTol01, &x->x, &x->y, &icr, &ier);
    return ier == 0 && icr != kZxCrossParallel;
}

bool seg_cross(const Seg& s, const Seg& t, P2* x)
{
    int status = 1;
    zx_seg_intersect2d(kZxSegments, s.a.x, s.a.y, s.b.x, s.b.y, t.a.x, t.a.y, t.b.x, t.b.y, kTol01, &x->x, &x->y,
                       &status);
    return status == 0;
}

Seg offset(const Seg& s, double d)
{
    Seg o = s;
    int status = 0;
    zx_offset_seg2d(s.a.x, s.a.y, s.b.x, s.b.y, d, kTol01, &o.a.x, &o.a.y, &o.b.x, &o.b.y, &status);
    return o;
}

// The foot of p on segment s's line (p itself for a degenerate segment).
P2 foot_on(const Seg& s, const P2& p)
{
    double dist = 0.0;
    P2 f = p;
    int degenerate = 0;
    int position = 0;
    zx_project_on_seg2d(s.a.x, s.a.y, s.b.x, s.b.y, p.x, p.y, kTol01, &dist, &f.x, &f.y, &degenerate, &position);
    return degenerate ? p : f;
}

void mark_end(int mode, int member, int e, int k)
{
    if (mode == 1) {
        if (T_kj_harih* h = ntb_harih(member); h && (e == 0 || e == 1)) h->diacolmark[e] = 1;
    } else if (T_kj_hashirah* c = ntb_hashirah(member)) {
        if (e == 2) {
            if (k >= 0 && k < 5) c->sijimark[k] = 1;
        } else if (e == 0 || e == 1) {
            c->diacolmark[e] = 1;
        }
    }
}

}  // namespace

int dad_zaiposget(int mode, int member, int end)
{
    int kind = 0;
    int carrier = -1;
    int list = -1;
    int tpos = 0;
    int hasami = 0;
    int yoko = 0;
    if (mode == 1) {
        const T_kj_harih* h = ntb_harih(member);
        if (!h || (end != 0 && end != 1)) return 0;
        const std::int32_t* torif = end == 0 ? h->storif : h->etorif;
        kind = torif[0];
        carrier = torif[1];
        list = h->glist;
        tpos = h->tpos[end];
        int side_code = 0;
        hasami = qor_joint_hariCT(member, end, &side_code);
        yoko = qor::rec::flag_bit(h->buzaiflg[0], 5) ? 1 : 0;
        const T_kj_harilist* gl = list >= 0 ? ntb_harilist(list) : nullptr;
        const int T = qor_hari_type(1, member);
        if (gl && T % 10 == 7) {
            const int n = qor_harijnt_LCR(member, list, end);
            const int J = n >= 0 && n < 3 ? h->jlist[n] : -1;
            const bool off_column = kind != 1 && kind != 2 && kind != 9;
            if ((end < 2 && h->tugitype[end] > 1) || J < 0) {
                const bool asks = (end == 0 && gl->sentan == 2) || (end == 1 && gl->sentan != 0);
                if (asks && off_column) dad_Error_Printf(321, 1, h->inpP, "dad_zaiposget", 118, 321);
            } else if (const T_kj_tugitelist* j = ntb_tugitelist(J); j && j->jtype == 2 && off_column && kind != 0) {
                const int N = T == 77 ? 320 : 321;
                dad_Error_Printf(N, 1, h->inpP, "dad_zaiposget", 108, N);
            }
        }
    } else {
        const T_kj_hashirah* c = ntb_hashirah(member);
        if (!c) return 0;
        const std::int32_t* torif = end != 0 ? c->storif : c->etorif;
        kind = torif[0];
        carrier = torif[1];
        list = c->clistp;
        tpos = end != 0 ? c->tpos[0] : c->tpos[1];
        int jflg = 0;
        hasami = qor_joint_colmCT(member, end == 0 ? 1 : 0, &jflg);
    }
    return dad_zaiposgetsearch(mode, member, end, kind, carrier, list, tpos, tpos, hasami, yoko);
}

int dad_zaiposgetsearch(int mode, int member, int end, int kind, int carrier, int list, int code0, int code1,
                        int hasami, int yoko)
{
    (void)list;
    int e = end;
    int k = 0;
    qor_getmabasijino(&e, &k);
    int t = 0;
    bool mata = false;
    int result = 0;
    double len[2] = {kNoReach, kNoReach};
    int code[2] = {0, 0};
    const T_kj_harih* mb = mode == 1 ? ntb_harih(member) : nullptr;
    const T_kj_hashirah* mc = mode == 0 ? ntb_hashirah(member) : nullptr;
    const int number = mb ? mb->inpP : mc ? mc->inphaship : -1;
    const T_kj_harih* C = kind == 3 || kind == 4 ? ntb_harih(carrier) : nullptr;
    bool geometry = false;
    if (code0 == 2 || code0 == 12 || code0 == 50) {
        result = code0;
        if (mode == 1 && yoko == 1) t = 2;
    } else if (!C) {
        result = 0;
    } else if (qor::rec::flag_bit(C->buzaiflg[2], 6)) {
        result = code1;
    } else if (mode == 1 && mb && (e == 0 || e == 1) && mb->nosetori[e] != 0) {
        result = mb->tpos[e];
    } else {
        geometry = true;
    }
    if (geometry) {
        const int p = qor_hari_LCR(C->glist, 2);
        const T_kj_harilist* cl = ntb_harilist(C->glist);
        const bool colm = mode == 0;
        const int xx = colm && qor::rec::flag_bit(C->buzaiflg[0], 6) ? 1 : 0;
        const int yy = colm ? 2 : 1;
        const double h = cl && p >= 0 && p < 3 ? cl->size[p][colm ? 0 : 1] : 0.0;
        int c = 0;
        double w = 0.0;
        if (mb) {
            const int q = qor_hari_LCR(mb->glist, 2);
            const T_kj_harilist* ml = ntb_harilist(mb->glist);
            if (ml && q >= 0 && q < 3) {
                c = qor_kouzaiQ(ml->su[q].kcode, 0);
                w = yoko == 1 ? ml->size[q][0] : ml->size[q][1];
            }
        } else if (mc) {
            const int r = qor::rec::flag_bit(mc->buzaiflg, 3) ? 1 : 0;
            if (const T_kj_hashiralist* l = ntb_hashiralist(mc->clistp)) {
                c = qor_kouzaiQ(l->kcode, 0);
                int f = 0;
                qor_colm_hoko(xx, r, qor_kouzaiQ(c, 4), &f);
                w = l->size[0][f == 1 ? 1 : 0];
            }
        }
        double L[2][3] = {};
        dad_posline(mode + 10, member, e, L);
        const Seg P{plan(L[0], xx, yy), plan(L[1], xx, yy)};
        const Seg S0{plan(C->cntz[0], xx, yy), plan(C->cntz[1], xx, yy)};
        const Seg E{plan(C->cntz[2], xx, yy), plan(C->cntz[3], xx, yy)};
        Seg S = S0;
        if (colm) S.a.y = S.b.y;
        ZxVector2d v{S.b.x - S.a.x, S.b.y - S.a.y};
        zx_normalize2d(&v);
        const P2 T = e == 0 || e == 2 ? P.b : P.a;
        const int s = side(S, T);
        const ZxVector2d n = s == 1 ? ZxVector2d{-v.y, v.x} : ZxVector2d{v.y, -v.x};
        const Seg F{{S.a.x + h / 2.0 * n.x, S.a.y + h / 2.0 * n.y}, {S.b.x + h / 2.0 * n.x, S.b.y + h / 2.0 * n.y}};
        Seg Pi[2] = {offset(P, w / 2.0), offset(P, -w / 2.0)};
        P2 X[2];
        for (int i = 0; i < 2; ++i) {
            X[i] = e == 0 ? Pi[i].b : Pi[i].a;  // a side parallel to the face keeps its end point
            line_cross(F, Pi[i], &X[i]);
        }
        const int k7 = qor_kouzaiQ(c, 7);
        if (mb && (k7 == 1 || k7 == 32) && (e == 0 || e == 1) && (mb->flushcut[e] == 1 || mb->flushcut[e] == 2)) {
            double d[2];
            for (int i = 0; i < 2; ++i) {
                const P2 R = e == 0 ? Pi[i].b : Pi[i].a;
                d[i] = std::hypot(R.x - X[i].x, R.y - X[i].y);
            }
            if (d[0] < d[1] - kTol01) {
                X[1] = foot_on(Pi[1], X[0]);
            } else if (d[1] < d[0] - kTol01) {
                X[0] = foot_on(Pi[0], X[1]);
            }
        }
        double g = 0.0;
        qor_harikijun(carrier, 0, &g);
        const int m = colm && qor::rec::flag_bit(C->buzaiflg[0], 6) ? 1 : 0;
        double sl[2];
        for (int i = 0; i < 2; ++i) {
            ZxPoint2d f{};
            double dist = 0.0;
            zx_perp_foot2d({X[i].x, X[i].y}, {S.a.x, S.a.y}, v, &f, &dist);
            sl[i] = (f.x - S.a.x) * v.x + (f.y - S.a.y) * v.y - g;
            code[i] = dad_hariposget(m, mode, member, e, carrier, sl[i]);
            // Reach: the side line extended far both ways against the carrier's pieces.
            ZxVector2d u{Pi[i].b.x - Pi[i].a.x, Pi[i].b.y - Pi[i].a.y};
            zx_normalize2d(&u);
            const Seg far{{Pi[i].a.x - kFar * u.x, Pi[i].a.y - kFar * u.y}, {Pi[i].b.x + kFar * u.x, Pi[i].b.y + kFar * u.y}};
            P2 hit{};
            const Seg& first = i == 0 ? S0 : E;
            const Seg& second = i == 0 ? E : S0;
            if (seg_cross(far, first, &hit) || seg_cross(far, second, &hit))
                len[i] = std::hypot(hit.x - Pi[i].a.x, hit.y - Pi[i].a.y);
        }
        double bzl = 0.0;
        double gsl = 0.0;
        qor_harifuseL(carrier, qor::rec::flag_bit(C->buzaiflg[0], 4) ? 1 : 0, &bzl, &gsl);
        const int a = code[0];
        const int b = code[1];
        const int f2 = yoko == 1 ? 2 : 0;
        const int tm = hasami == 1 ? 1 : mode == 1 ? f2 : 0;
        if ((a / 10 == 3 && b / 10 == 4) || (a / 10 == 4 && b / 10 == 3)) {
            result = C->apexdiat() != 0 ? 50 : a;
            mata = true;
            t = tm;
        } else if (a != b) {
            if (sl[0] < 0 || sl[1] < 0) {
                result = std::abs(C->setgo) == 1 && C->jntdiat() != 0 ? 2 : a;
                mata = true;
                t = tm;
            } else if (sl[0] > bzl || sl[1] > bzl) {
                result = std::abs(C->setgo) == 2 && C->jntdiat() != 0 ? 12 : a;
                mata = true;
                t = tm;
            } else {
                result = a;
            }
        } else {
            result = a;
        }
        if (t == 1) {
            const int no = dad_Error_Printf(319, -1, -1, "dad_zaiposgetsearch", 387);
            dad_Error_Put(no, mode, number, 319);
            mark_end(mode, member, e, k);
        }
        if (mode == 0 && mata) result = len[0] > len[1] + kTol01 ? b : a;
    }
    if (t == 2) {
        const int no = dad_Error_Printf(322, -1, -1, "dad_zaiposgetsearch", 416);
        dad_Error_Put(no, mode, number, -1);
        mark_end(mode, member, e, k);
    }
    return result;
}
