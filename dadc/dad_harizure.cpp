// Face alignment of beam ends to the columns there: entered types, entered
// moves, the parallel shift and the per-end constructions.
#include "dadc/dad_harizure.h"

#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_kiso.h"

#include <cmath>

namespace {

constexpr double kTol = 0.10000000149011612;

struct P2 {
    double x, y;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(P2 a, double s) { return {a.x * s, a.y * s}; }
double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
double cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
double len(P2 a) { return std::hypot(a.x, a.y); }
P2 unit(P2 a)
{
    const double l = len(a);
    return l > 0 ? a * (1.0 / l) : a;
}
P2 left(P2 a) { return {-a.y, a.x}; }
P2 pt(const double* p) { return {p[0], p[1]}; }

// 1 left of the directed line o along u (unit), 2 right, 0 on it.
int side_of(P2 o, P2 u, P2 q)
{
    const double c = cross(u, q - o);
    return c > kTol ? 1 : (c < -kTol ? 2 : 0);
}

// The intersection of the lines a + s d and b + t e; false when parallel.
bool meet(P2 a, P2 d, P2 b, P2 e, P2* out)
{
    const double den = cross(d, e);
    if (std::fabs(den) < 1e-6) return false;
    const double s = cross(b - a, e) / den;
    *out = a + d * s;
    return true;
}

// The tangent points from p to the circle of radius r about c, left and
// right of the directed line p to c; false when p lies inside or on it.
bool tangents(P2 p, P2 c, double r, P2* lt, P2* rt)
{
    const double d = len(c - p);
    if (d <= r || d <= 0) return false;
    const double t = std::sqrt(d * d - r * r);
    const P2 u = unit(c - p);
    const double sb = r / d, cb = t / d;
    const P2 l{u.x * cb - u.y * sb, u.x * sb + u.y * cb};
    const P2 q{u.x * cb + u.y * sb, -u.x * sb + u.y * cb};
    *lt = p + l * t;
    *rt = p + q * t;
    return true;
}

// The segment a-b moved by off to the right of its direction.
void offset(P2* a, P2* b, double off)
{
    const P2 r = left(unit(*b - *a)) * -off;
    *a = *a + r;
    *b = *b + r;
}

}  // namespace

void dad_PreGenHariZure_GetTura(int stflg, std::int16_t tin[2], const std::int16_t hin[2], int tout[2], int hout[2])
{
    if ((tin[0] == 0 && tin[1] == 4) || (tin[0] == 4 && tin[1] == 0)) tin[0] = tin[1] = 0;
    const auto swap12 = [](int t) { return t == 1 ? 2 : (t == 2 ? 1 : t); };
    if (stflg == -1) {
        tout[1] = swap12(tin[0]);
        tout[0] = swap12(tin[1]);
        hout[1] = hin[0];
        hout[0] = hin[1];
    } else {
        for (int e = 0; e < 2; ++e) {
            tout[e] = tin[e];
            hout[e] = hin[e];
        }
    }
}

void dad_PreGenHari_ZureSetSH(int p, int /*dir*/, double zure[2])
{
    const T_kj_inphari* b = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), p);
    if (!b) return;
    const P2 s{b->jzahyo[0][0], b->jzahyo[0][1]}, e{b->jzahyo[1][0], b->jzahyo[1][1]};
    const P2 u = unit(e - s), n = left(u);
    const P2 p1 = s + u * b->hidos[0] + n * b->hidos[1];
    const P2 p2 = e - u * b->hidoe[0] + n * b->hidoe[1];
    if (len(p2 - p1) < kTol) return;
    const P2 d = unit(p2 - p1);
    P2 q1{}, q2{};
    if (!meet(p1, d, s, n, &q1) || !meet(p1, d, e, n, &q2)) return;
    const auto signed_len = [&](P2 o, P2 q) {
        const int sd = side_of(o, u, q);
        return sd == 1 ? len(q - o) : (sd == 2 ? -len(q - o) : 0.0);
    };
    zure[0] = signed_len(s, q1);
    zure[1] = signed_len(e, q2);
}

int dad_PreGenHari_ZureSetH(const double xys[2], const double xye[2], int a, int k, int type, double half,
                            const double (*box)[2], double* out_len, int* irl)
{
    if (type == 0) return 0;
    if (a < 0 || a > 3 || k < 0 || k > 3) return -1;
    const P2 s = pt(xys), v = unit(pt(xye) - s);
    const P2 b0 = pt(box[a]), b1 = pt(box[a + 1]);
    // The side's line meets the beam line unless both its ends lie at the same distance from it.
    if (std::fabs(cross(v, b0 - s) - cross(v, b1 - s)) < kTol) return -1;
    P2 t{};
    if (type == 1 || type == 2) {
        const P2 q = pt(box[k]);
        const P2 r = k == a ? pt(box[k + 1]) : pt(box[k == 0 ? 3 : k - 1]);
        const P2 f = q + v * dot(r - q, v);
        t = q + unit(r - f) * half;
    } else {
        t = (pt(box[k]) + pt(box[k + 1])) * 0.5;
    }
    *out_len = std::fabs(cross(v, t - s));
    *irl = side_of(s, v, t);
    return 0;
}

void dad_PreGenHari_ZureSetT(int mode, const double xys[2], const double xye[2], const double hlen[2],
                             const int hhno[2], const int idono[2], const int turatype[2],
                             const double (*box0)[2], const double (*box1)[2], double out_len[2], int irl[2])
{
    const double (*box[2])[2] = {box0, box1};
    const auto corner = [&](int j) { return pt(box[j][idono[j] < 0 || idono[j] > 4 ? 0 : idono[j]]); };
    const auto mid = [&](int j) {
        const int h = hhno[j] < 0 || hhno[j] > 3 ? 0 : hhno[j];
        return (pt(box[j][h]) + pt(box[j][h + 1])) * 0.5;
    };
    const P2 s = pt(xys), e = pt(xye);
    const int t0 = turatype[0];
    P2 a{}, b{};
    switch (mode) {
    case 1:
        if (t0 == 3) {
            a = mid(0);
            b = mid(1);
        } else if (std::fabs(hlen[0] - hlen[1]) <= kTol) {
            a = corner(0);
            b = corner(1);
            offset(&a, &b, t0 == 1 ? hlen[0] : -hlen[0]);
        } else {
            const bool start_wider = hlen[0] > hlen[1];
            const int narrow = start_wider ? 1 : 0;
            const P2 p = corner(narrow), c = corner(1 - narrow);
            const double r = std::fabs(hlen[0] - hlen[1]), h = hlen[narrow];
            P2 lt{}, rt{};
            if (!tangents(p, c, r, &lt, &rt)) return;
            const bool first = (t0 == 1 && start_wider) || (t0 == 2 && !start_wider);
            a = p;
            b = first ? lt : rt;
            offset(&a, &b, first ? -h : h);
        }
        break;
    case 2:
        if (t0 == 3) {
            a = mid(0);
            b = e;
        } else {
            a = s;
            b = mid(1);
        }
        break;
    case 3:
    case 4: {
        const bool start_aligned = mode == 3 ? t0 != 0 : t0 != 3;
        const int al = start_aligned ? 0 : 1;  // the end whose corner the line touches
        const P2 p = mode == 3 ? (al == 0 ? e : s) : mid(1 - al);
        const P2 c = corner(al);
        P2 lt{}, rt{};
        if (!tangents(p, c, hlen[al], &lt, &rt)) return;
        const int m = turatype[al];
        if (start_aligned) {
            a = m == 1 ? lt : rt;
            b = p;
        } else {
            a = p;
            b = m == 1 ? rt : lt;
        }
        break;
    }
    case 5: {
        const bool same = std::fabs(hlen[0] - hlen[1]) <= kTol;
        const int narrow = same ? 0 : (hlen[0] < hlen[1] ? 0 : 1);
        const P2 p = corner(narrow), c = corner(1 - narrow);
        const double r = same ? 2 * hlen[0] : hlen[0] + hlen[1];
        P2 lt{}, rt{};
        if (!tangents(p, c, r, &lt, &rt)) return;
        a = p;
        b = t0 == 1 ? lt : rt;
        offset(&a, &b, t0 == 1 ? hlen[narrow] : -hlen[narrow]);
        break;
    }
    default: return;
    }
    const P2 d = unit(b - a), n = left(unit(e - s));
    P2 q1{}, q2{};
    if (!meet(a, d, s, n, &q1) || !meet(a, d, e, n, &q2)) return;
    const P2 u = unit(e - s);
    out_len[0] = len(q1 - s);
    out_len[1] = len(q2 - e);
    irl[0] = side_of(s, u, q1);
    irl[1] = side_of(e, u, q2);
}

int dad_colmdan(int c, int* n, double (*txy)[2])
{
    *n = 0;
    const T_kj_hashirah* col = ntb_hashirah(c);
    if (col != nullptr && col->SRC == 'C') {
        int count = 0, dropped = 0;
        double pts[3][SRC_GAIKEI_POINTS][3] = {};
        qor_ntb_SRCgaikei(1, 1, 2, c, &count, pts, &dropped);
        if (count != 5) return 1;
        *n = 5;
        for (int i = 0; i < 5; ++i) {
            txy[i][0] = pts[0][i][0];
            txy[i][1] = pts[0][i][1];
        }
        return 0;
    }
    qor_colmdan(1, c, n, txy);
    return 0;
}
