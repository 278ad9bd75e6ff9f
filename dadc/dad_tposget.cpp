// dad_tposget, dad_tposgetsearch: where on its carrying beam a member end lands.
#include "dadc/dad_members.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {

constexpr double kTol01 = static_cast<double>(0.1f);
constexpr double kTol0001 = static_cast<double>(0.001f);

struct Seg {
    ZxPoint2d a;
    ZxPoint2d b;
};

ZxPoint2d plan(const double* p, int xx, int yy) { return {p[xx], p[yy]}; }

ZxVector2d unit(const ZxPoint2d& a, const ZxPoint2d& b)
{
    ZxVector2d v{b.x - a.x, b.y - a.y};
    zx_normalize2d(&v);
    return v;
}

// 1 left, 2 right (0 on the line) of p against a->b.
int side(const ZxPoint2d& a, const ZxPoint2d& b, const ZxPoint2d& p)
{
    int s = 0;
    int on = 0;
    zxa302(a.x, a.y, b.x, b.y, p.x, p.y, kTol01, &s, &on);
    return s;
}

// The crossing of the lines of two segments; false when parallel or degenerate.
bool cross(const Seg& s, const Seg& t, ZxPoint2d* x)
{
    int icr = 0;
    int ier = 0;
    zxa509(s.a.x, s.a.y, s.b.x, s.b.y, t.a.x, t.a.y, t.b.x, t.b.y, kTol01, &x->x, &x->y, &icr, &ier);
    return ier == 0 && icr != kZxCrossParallel;
}

bool on_segment(const ZxPoint2d& p, const Seg& s)
{
    int code = 0;
    zx_point_on_seg2d(p.x, p.y, s.a.x, s.a.y, s.b.x, s.b.y, kTol01, &code);
    return code == 1 || code == 2;
}

// n: v turned +90 degrees for side 1, -90 otherwise.
ZxVector2d normal(const ZxVector2d& v, int s) { return s == 1 ? ZxVector2d{-v.y, v.x} : ZxVector2d{v.y, -v.x}; }

// The piece of length e across n at M + r n.
Seg edge(const ZxPoint2d& M, const ZxVector2d& n, double r, double e)
{
    Seg s;
    zx_move_point2d(M, n, 1, r, e / 2.0, &s.a);
    zx_move_point2d(M, n, 1, r, -e / 2.0, &s.b);
    return s;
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

int dad_tposget(int mode, int member, int end, double* dist)
{
    *dist = 0.0;
    int nosetori = 0;
    int kind = 0;
    int carrier = -1;
    int list = -1;
    int joint = -1;
    int hasami = 0;
    if (mode == 1) {
        const T_kj_harih* h = ntb_harih(member);
        if (!h || (end != 0 && end != 1)) return 0;
        nosetori = h->nosetori[end];
        const std::int32_t* torif = end == 0 ? h->storif : h->etorif;
        kind = torif[0];
        carrier = torif[1];
        list = h->glist;
        const int n = qor_harijnt_LCR(member, list, end);
        joint = n >= 0 && n < 3 ? h->jlist[n] : -1;
        int side_code = 0;
        hasami = qor_joint_hariCT(member, end, &side_code);
    } else {
        const T_kj_hashirah* c = ntb_hashirah(member);
        if (!c) return 0;
        const std::int32_t* torif = end != 0 ? c->storif : c->etorif;
        kind = torif[0];
        carrier = torif[1];
        list = c->clistp;
        joint = end != 0 ? c->jlist[1] : c->jlist[0];
        int jflg = 0;
        hasami = qor_joint_colmCT(member, end == 0 ? 1 : 0, &jflg);
    }
    return dad_tposgetsearch(mode, member, end, hasami, nosetori, kind, carrier, list, joint, dist);
}

int dad_tposgetsearch(int mode, int member, int end, int hasami, int ikoya, int kind, int carrier, int list,
                      int joint, double* dist)
{
    *dist = 0.0;
    bool done = false;
    int e = end;
    int k = 0;
    qor_getmabasijino(&e, &k);
    if (qor_db_chk(3, __FILE__, __LINE__))
        qor_printf(3, __FILE__, __LINE__, "mode,member,end,kind,carrier,list=%d %d %d %d %d %d\n", mode, member, end,
                   kind, carrier, list);
    T_kj_harih* mb = mode == 1 ? ntb_harih(member) : nullptr;
    const T_kj_hashirah* mc = mode == 0 ? ntb_hashirah(member) : nullptr;
    const int number = mb ? mb->inpP : mc ? mc->inphaship : -1;
    const bool yoko = mb && qor::rec::flag_bit(mb->buzaiflg[0], 5);
    const int be = e == 0 || e == 1 ? e : 0;  // a beam's end index
    const T_kj_harih* C = kind == 3 || kind == 4 ? ntb_harih(carrier) : nullptr;
    int code = 0;
    if (C) {
        const bool Z = qor::rec::flag_bit(C->buzaiflg[0], 4);
        const T_kj_tugitelist* jl = joint != -1 ? ntb_tugitelist(joint) : nullptr;
        const double tj = jl ? jl->gase[0] / 10.0 : 0.0;
        const int pk = qor_hari_LCR(C->glist, 2);
        const T_kj_harilist* cl = ntb_harilist(C->glist);
        const bool vertical = mode == 0 || ikoya != 0;
        const int xx = vertical ? (qor::rec::flag_bit(C->buzaiflg[0], 6) ? 1 : 0) : 0;
        const int yy = vertical ? 2 : 1;
        const double h = cl && pk >= 0 && pk < 3 ? cl->size[pk][vertical ? 0 : 1] : 0.0;

        double L[2][3] = {};
        dad_posline(mode, member, e, L);
        Seg P{plan(L[0], xx, yy), plan(L[1], xx, yy)};
        if (ikoya != 0 && (e == 0 || e == 1)) {
            double u[3] = {L[1][0] - L[0][0], L[1][1] - L[0][1], L[1][2] - L[0][2]};
            zx_normalize3d_xyz(&u[0], &u[1], &u[2]);
            const double d = Z ? 100.0 : 1.0;
            double Q[3];
            for (int i = 0; i < 3; ++i) Q[i] = e == 0 ? L[0][i] + d * u[i] : L[1][i] - d * u[i];
            P = {{Q[xx], Q[yy]}, {Q[xx], Q[yy] - 1000.0}};
        }
        auto test_point = [&]() { return e == 0 || e == 2 ? P.b : P.a; };
        ZxPoint2d T = test_point();
        double deha = 0.0;
        qor_diadehabaSpec(4, &deha);
        const double r = h / 2.0 + deha;
        bool hit = false;
        const int zones = Z ? (C->setgo != 0 ? 2 : 1) : 0;
        for (int i = 0; i < zones && !hit; ++i) {
            const double* z0 = C->cntz[0];
            const double* z1 = C->cntz[1];
            const double* M3 = C->cntz[1];
            double ez = C->apexdiat() / 10.0;
            if (i == 1) {
                if (C->setgo == 1) {
                    z0 = C->cntz[1];
                    z1 = C->cntz[0];
                    M3 = C->cntz[0];
                } else {
                    z0 = C->cntz[2];
                    z1 = C->cntz[3];
                    M3 = C->cntz[3];
                }
                ez = C->jntdiat() / 10.0;
            }
            if (std::abs(ez) > kTol01) ez += tj;
            ZxPoint2d Z0 = plan(z0, xx, yy);
            const ZxPoint2d Z1 = plan(z1, xx, yy);
            if (vertical) Z0.y = Z1.y;
            if (std::abs(ez) <= kTol01) continue;
            if (mode == 1 && ikoya == 0 && mb) {
                const double* a = mb->buzaiz[be][yoko ? 1 : 2];
                const ZxVector3d av{a[0], a[1], a[2]};
                const ZxPoint3d Mp{M3[0], M3[1], M3[2]};
                ZxPoint3d q0{L[0][0], L[0][1], L[0][2]};
                ZxPoint3d q1{L[1][0], L[1][1], L[1][2]};
                zxe030a(Mp, av, q0, av, kTol0001, &q0);
                zxe030a(Mp, av, q1, av, kTol0001, &q1);
                const double p0[3] = {q0.x, q0.y, q0.z};
                const double p1[3] = {q1.x, q1.y, q1.z};
                P = {plan(p0, xx, yy), plan(p1, xx, yy)};
                T = test_point();
            }
            const ZxVector2d v = unit(Z0, Z1);
            const int s = side(Z0, Z1, T);
            const ZxVector2d n = normal(v, s);
            const ZxPoint2d M = plan(M3, xx, yy);
            const Seg E = edge(M, n, r, ez);
            ZxPoint2d X{};
            if (!cross(E, P, &X) || !on_segment(X, E)) continue;
            hit = true;
            code = i == 0 ? 50 : C->setgo == 1 ? 2 : 12;
            if (i == 0 && mode == 1 && mb && mb->end_check(be) == 2)
                dad_Error_Printf(318, 1, number, "dad_tposgetsearch", 291);
            if (mode == 1 && mb && mb->gasend[be] > 0 && !yoko) {
                // The signed offset of the gable end to the apex diaphragm's edge.
                int harai = 0;
                int inpharai = 0;
                dad_hariharai(member, be, &harai, &inpharai);
                double a[3] = {mb->buzaiz[be][1][0], mb->buzaiz[be][1][1], mb->buzaiz[be][1][2]};
                if (harai == 1)
                    for (double& c : a) c = -c;
                const ZxVector2d a2{a[xx], a[yy]};
                double m0[3];
                double m1[3];
                for (int j = 0; j < 3; ++j) {
                    m0[j] = L[be][j] + a[j] * tj / 2.0;
                    m1[j] = L[1 - be][j] + a[j] * tj / 2.0;
                }
                ZxPoint2d U{};
                if (cross(Seg{plan(m0, xx, yy), plan(m1, xx, yy)}, E, &U)) {
                    const Seg Wd = edge(M, n, r, C->apexdiat() / 10.0);
                    const ZxVector2d w = unit(Wd.a, Wd.b);
                    const ZxPoint2d pick = w.x * a2.x + w.y * a2.y > kTol0001 ? Wd.b : Wd.a;
                    double D = 0.0;
                    zx_signed_dist2d(U, pick, a2, &D);
                    *dist = harai == 1 ? -D : D;
                    done = true;
                }
            }
            if (hasami == 1) {
                dad_Error_Printf(319, mode, number, "dad_tposgetsearch", 381);
                mark_end(mode, member, e, k);
            } else if (joint >= 0 && e != 2 && jl) {
                const int J = mode == 1 ? qor_harijnttype_dir(member, be, jl->jtype)
                                        : qor_mabajnttype_dir(member, e, jl->jtype);
                if (J == 5) {
                    dad_Error_Printf(378, mode, number, "dad_tposgetsearch", 395);
                    mark_end(mode, member, e, k);
                }
            }
        }
        if (!hit) {
            ZxPoint2d Z0 = plan(C->cntz[0], xx, yy);
            const ZxPoint2d Z1 = plan(C->cntz[1], xx, yy);
            if (vertical) Z0.y = Z1.y;
            const ZxVector2d v = unit(Z0, Z1);
            T = test_point();
            const ZxVector2d n = normal(v, side(Z0, Z1, T));
            const Seg F{{Z0.x + h / 2.0 * n.x, Z0.y + h / 2.0 * n.y}, {Z1.x + h / 2.0 * n.x, Z1.y + h / 2.0 * n.y}};
            ZxPoint2d X = T;  // a member line parallel to the face keeps its test point
            cross(F, P, &X);
            ZxPoint2d q{};
            double rr = 0.0;
            zx_perp_foot2d(X, Z0, v, &q, &rr);
            double g = 0.0;
            qor_harikijun(carrier, 0, &g);
            const double sl = (q.x - Z0.x) * v.x + (q.y - Z0.y) * v.y - g;
            code = dad_hariposget(xx, mode, member, end, carrier, sl);
        }
        if (qor::rec::flag_bit(C->buzaiflg[2], 6)) {
            double A3[3] = {};
            qor_Rhari_center(C->cntz[0], C->cntz[3], C->cntz[1], A3);
            ZxPoint2d A = plan(A3, xx, yy);
            const ZxPoint2d B = plan(C->cntz[1], xx, yy);
            if (std::abs(A.x - B.x) <= kTol01 && std::abs(A.y - B.y) <= kTol01) A.y -= 1000.0;
            const ZxPoint2d Tp = e == 0 ? P.a : P.b;
            code = side(A, B, plan(C->cntz[0], xx, yy)) == side(A, B, Tp) ? 30 : 40;
        }
    }
    if (mode == 1 && mb && mb->gasend[be] > 0 && !done) {
        mb->gasend[be] = 0;
        dad_Error_Printf(390, 1, number, "dad_tposgetsearch", 526, member);
    }
    return code;
}
