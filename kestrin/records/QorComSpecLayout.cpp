// The layout queries of the common spec file: member-end dimensions from
// the field groups that the common-spec editor fills, named here by offset.
// Sn is the int16 at byte n; ov(n, m, sw) is Sm when the switch is on and Sm
// is not 0, else Sn; /10 turns tenths of a millimetre into millimetres.
#include "kestrin/records/QorComSpec.h"

#include "inc/records/record_access.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

class Words {
public:
    explicit Words(const T_kj_comspec& r) : r_(r) {}
    int S(int off) const { return qor::rec::get_at<std::int16_t>(r_, static_cast<std::size_t>(off)); }
    int ov(int n, int m, bool sw) const { return (sw && S(m) != 0) ? S(m) : S(n); }
    double mm(int off) const { return S(off) / 10.0; }
    double ovmm(int n, int m, bool sw) const { return ov(n, m, sw) / 10.0; }

private:
    const T_kj_comspec& r_;
};

// Within 0.1 of zero counts as not given.
constexpr double kTolLength = 0.1;

}  // namespace

void CQorComSpec::QueryLayout(int s, int q, int& K, std::array<int, 6>& D, int& R, double& Z, double& L1,
                              double& L2, double& L3, double& L4, double& L5, int f, int m) const
{
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        K = 0;
        D = {};
        R = 0;
        Z = L1 = L2 = L3 = L4 = L5 = 0.0;
        return;
    }
    const Words w(*rec);

    // 1. Member code and the galvanized switch.
    int d = q;
    bool G;
    if (d % 10 < 5 || d > 99) {
        G = false;
        if (d / 100 == 1) {
            d -= 108;
        } else if (d / 100 == 2) {
            d -= 206;
        }
    } else {
        G = true;
        d -= 4;
    }
    const int e = d % 10;
    Z = 0.0;

    // 2. Selector.
    if (m == 1) {
        R = f != 0 ? f - 1 : w.S(3788);
    } else {
        R = e == 1 ? 0 : w.S(1240);
    }
    if (f == 1 || f == 2) R = f - 1;

    // 3. Switch.
    int g = -1;
    if (e == 1 || e == 2) g = s != 0 ? w.ov(1206, 2592, G) : w.ov(352, 2588, G);

    // 4. Layout code.
    K = e < 3 ? 8 : 15;
    if (g == 1) K = 40;

    // 5. Table of 24 values.
    int T[24];
    const int src[4] = {G ? 4082 : 4074, G ? 4050 : 4042, G ? 3920 : 378, G ? 3960 : 1188};
    for (int i = 0; i < 4; ++i) T[i] = w.S(src[0] + 2 * i);
    for (int i = 0; i < 4; ++i) T[4 + i] = w.S(src[1] + 2 * i);
    for (int i = 0; i < 8; ++i) T[8 + i] = w.S(src[2] + 2 * i);
    for (int i = 0; i < 8; ++i) T[16 + i] = w.S(src[3] + 2 * i);

    // 6. Dimensions.
    const int k = e == 2 ? 1 : (e == 1 ? 0 : -1);
    const bool A = R == 0 || d == 1 || d == 3;
    auto single = [&]() { return s != 0 ? w.S(G ? 4040 : 4038) : w.S(G ? 4036 : 4034); };
    if (K == 40) {
        for (int i = 0; i < 4; ++i) {
            if (R == 1) {
                D[static_cast<std::size_t>(i)] = s == 1 ? T[i] : T[4 + i];
            } else {
                int v = T[8 + 4 * k + i];
                int alt = T[16 + 4 * k + i];
                D[static_cast<std::size_t>(i)] = (s == 1 && alt != 0) ? alt : v;
            }
        }
        D[4] = e == 2 ? 2 : 1;
    } else if (m == 1) {
        if (e == 1 || e == 2) {
            const int base = A ? 3790 : 3876;
            for (int i = 0; i < 3; ++i) D[static_cast<std::size_t>(i)] = w.S(base + 2 * i);
        } else {
            D[0] = single();
        }
    } else if (q <= 100) {
        if (e != 1 && e != 2) {
            D[0] = single();
        } else if (R != 0 && e == 2) {
            for (int i = 0; i < 3; ++i) D[static_cast<std::size_t>(i)] = w.ov(1234 + 2 * i, 2466 + 2 * i, G);
        } else {
            for (int i = 0; i < 3; ++i) D[static_cast<std::size_t>(i)] = w.ov(266 + 2 * i, 2448 + 2 * i, G);
        }
    }

    // 7. L1.
    if (m == 1) {
        L1 = A ? w.mm(3800) : w.mm(3886);
    } else {
        L1 = A ? w.ovmm(278, 2458, G) : w.ovmm(2046, 2476, G);
    }

    // 8. L2.
    L2 = 0.0;
    if (e == 2 || e == 4) {
        if (m == 1) {
            L2 = R != 0 ? w.mm(3888) : w.mm(3802);
        } else {
            L2 = w.ovmm(1570, 2478, G);
            if (std::fabs(L2) <= kTolLength) L2 = w.mm(240);
            if (R == 0) L2 = w.ovmm(1688, 2460, G);
        }
    }

    // 9.
    if (g == 1) L1 = D[3] / 10.0;

    // 10. L4.
    if (m == 1) {
        L4 = A ? w.mm(3804) : w.mm(3890);
    } else {
        L4 = A ? w.ovmm(2058, 2462, G) : w.ovmm(2060, 2480, G);
    }

    // 11. L5.
    if (m == 1) {
        L5 = R != 0 ? w.mm(3892) : w.mm(3806);
    } else {
        L5 = R == 0 ? w.ovmm(2062, 2464, G) : w.ovmm(2064, 2482, G);
    }

    // 12. L3.
    L3 = 60.0 + (K == 8 ? D[2] : D[0]) / 10.0;
}

int CQorComSpec::QueryLayoutFixed(int s, int q, int kind, int& K, std::array<int, 6>& D, double& length,
                                  double& Z, double& L1, double& L2, double& L3, double& L4, double& L5, int& R,
                                  std::array<double, 3>& point, std::array<int, 3>& B, int f) const
{
    B = {0, 0, 0};
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        K = 0;
        D = {};
        R = 0;
        point = {0.0, 0.0, 0.0};
        length = Z = L1 = L2 = L3 = L4 = L5 = 0.0;
        return 0;
    }
    const Words w(*rec);
    QueryLayout(s, q, K, D, R, Z, L1, L2, L3, L4, L5, f, 0);
    K = 15;
    point = {w.mm(3068), w.mm(3070), w.mm(3072)};
    if (kind == 3) {
        B = {w.S(3056), w.S(3058), w.S(3060)};
    } else {
        B[0] = w.S(3062) * 10;
        B[2] = w.S(3064);
    }
    D[2] = w.S(236);
    D[1] = 0;
    D[0] = qor::to_int32((point[2] - point[0]) * 10.0 + B[0]);
    length = qor::tenths_div(static_cast<float>(D[0]));
    Z = 0.0;
    L3 = (D[2] + B[2]) / 10.0;
    return D[2] + B[2];
}

void CQorComSpec::QueryEndLayout(int p, int q, int r, int& K, std::array<int, 6>& D, double& Lw, double& Z,
                                 double& Lo, double& Lp, double& Lq, double& La, double& Lt, double& Lb, int& C,
                                 int d, int e, int f) const
{
    const T_kj_comspec* rec = First();
    if (rec == nullptr) {
        K = 0;
        C = 0;
        D = {};
        Lw = Z = Lo = Lp = Lq = La = Lt = Lb = 0.0;
        return;
    }
    const Words w(*rec);

    // 1. Member code, galvanized switch, end code.
    int F = q;
    bool G;
    if (F < 5) {
        G = false;
    } else if (F == 9) {
        G = false;
        F = 1;
    } else if (F == 10) {
        G = false;
        F = 3;
    } else {
        G = true;
        F -= 4;
    }
    const int u = p % 10;
    const bool T0 = p / 10 == 0;
    const bool F13 = F == 1 || F == 3;
    const bool F12 = F == 1 || F == 2;
    C = 0;

    // 2. Choice.
    if (e == 1 && !F13) {
        C = T0 ? w.S(3768) : w.S(3788);
        if (d == 1 || d == 2) C = d - 1;
    } else if (e != 1 && (!(T0 || F13) || q == 9 || q == 10)) {
        C = w.S(2484);
        if (d == 1 || d == 2) C = d - 1;
    }

    // 3. Switch.
    int g = -1;
    if (F == 1) {
        g = r == 1 ? 1 : 0;
    } else if (F == 2) {
        g = r == 1 ? 2 : 1;
    }

    // 4., 5. Group switch, h and v.
    const bool L = e != 1 && G;
    int h = 0;
    if (g != -1) {
        if (u != 0) {
            h = p == 11 ? (L ? w.S(4092) : w.S(4008)) : (L ? w.S(2590) : w.S(1204));
        } else {
            h = L ? w.S(2586) : w.S(350);
        }
    }
    int v = 0;
    if (e != 1) {
        if (u != 0) {
            v = T0 ? w.ov(1810, 2438, L) : 0;
        } else {
            v = w.ov(280, 2422, L);
        }
    }

    // 6. Layout code.
    K = F < 3 ? 8 : 15;
    if (h == 1) K = 40;

    // A length of the member group: base, the u = 1 variant, and for a
    // second-level end (T0 false) the choice-dependent variants.
    auto group = [&](int base, int baseL, int u1, int u1L, int cSet, int cSetL, int cNone, int cNoneL) {
        double x = w.ovmm(base, baseL, L);
        if (u == 1) {
            x = w.ovmm(u1, u1L, L);
            if (!T0) {
                if (C != 0) {
                    x = w.mm(L ? cSetL : cSet);
                } else {
                    x = cNone < 0 ? 0.0 : w.mm(L ? cNoneL : cNone);
                }
            }
        }
        return x;
    };

    // 7. Lo.
    if (e == 1) {
        Lo = T0 ? (C != 0 ? w.mm(3870) : w.mm(3782)) : (C != 0 ? w.mm(3888) : 0.0);
    } else {
        Lo = group(240, 2426, 2054, 2442, 2516, 2552, -1, -1);
    }
    if (F13 && !((q == 9 || q == 10) && f > 1)) Lo = 0.0;

    // 8. Lp, La.
    Lp = 0.0;
    if (e == 1) {
        const bool first = C == 0 || F13;
        La = T0 ? (first ? w.mm(3784) : w.mm(3872)) : (first ? w.mm(3804) : w.mm(3890));
    } else {
        La = group(242, 2428, 2056, 2444, 2518, 2554, 2500, 2536);
    }

    // 9. Lt, Lb.
    Lb = 0.0;
    if (e == 1) {
        Lt = T0 ? (C != 0 ? w.mm(3874) : w.mm(3786)) : (C != 0 ? w.mm(3892) : w.mm(3806));
    } else {
        Lt = group(244, 2430, 1816, 2446, 2520, 2556, 2502, 2538);
        Lb = w.S(262);
    }

    const int x = g;
    // 10. Dimensions without the group switch.
    if (h != 1) {
        if (e == 1 && F12) {
            const int base = T0 ? (C != 0 ? 3858 : 3770) : (C != 0 ? 3876 : 3790);
            for (int i = 0; i < 3; ++i) D[static_cast<std::size_t>(i)] = w.S(base + 2 * i);
        } else if (e == 1 || (q < 9 && !F12)) {
            const int base = p == 0 ? 3992 : (p == 1 ? 3996 : 4014);
            D[0] = w.S(base + (L ? 2 : 0));
        } else if (q < 9) {
            for (int i = 0; i < 3; ++i) {
                int val = w.S(230 + 2 * i);
                if (u == 1) {
                    if (w.S(1804 + 2 * i) != 0) val = w.S(1804 + 2 * i);
                    if (L && w.S(2432 + 2 * i) != 0) val = w.S(2432 + 2 * i);
                    if (!T0) {
                        val = C != 0 ? w.S((L ? 2540 : 2504) + 2 * i) : w.S((L ? 2522 : 2486) + 2 * i);
                    }
                } else if (u == 0 && L && w.S(2416 + 2 * i) != 0) {
                    val = w.S(2416 + 2 * i);
                }
                D[static_cast<std::size_t>(i)] = val;
            }
        }
    } else {
        // 11. Dimensions with the group switch (x is 0, 1 or 2).
        const int a = L ? 3896 : 354, b = L ? 3936 : 1164, ee = L ? 4066 : 4058;
        for (int i = 0; i < 4; ++i) {
            int val = w.S(a + 2 * (4 * x + i));
            if (u == 1) val = C == 1 ? w.S(ee + 2 * i) : w.S(b + 2 * (4 * x + i));
            D[static_cast<std::size_t>(i)] = val;
        }
        D[4] = x > 0 ? 2 * x : 1;
    }

    // 12. Overall width.
    Lw = 2.0 * La + Lo;
    if (r == 1 && h != 1) {
        if (w.S(1244) != 0) {
            Lp = group(240, 2426, 2054, 2442, 2516, 2552, 2498, 2534);
        } else {
            Lp = 2.0 * La + Lb;
        }
        Lw = 2.0 * (La + Lo + Lp / 2.0);
    }

    // 13.
    if (h != 1 && F12 && (r == 0 || r == 1) && v > Lw + 0.1) Lw = v;

    // 14. Second-level ends.
    const int W = std::abs(x);
    if (!T0) {
        int z;
        if (e == 1) {
            z = C != 0 ? w.S(3886) : w.S(3800);
        } else {
            z = C != 0 ? w.S(L ? 2550 : 2514) : w.S(L ? 2532 : 2496);
        }
        Lw = W * Lo + La + z / 10.0;
        D[5] = z;
        if (h == 1) {
            Lw = D[2] / 10.0;
        } else if (F12) {
            Lw = D[0] / 10.0;
        }
    } else if (e == 1) {
        Lw = w.mm(1680);
        D[5] = qor::to_int32(w.mm(1680));
    }

    // 15.
    Z = 0.0;
    Lq = 30.0 + (K == 8 ? D[2] : D[0]) / 10.0;
}
