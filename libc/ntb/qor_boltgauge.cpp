// qor_boltgauge and its neighbours: bolt gauges by flange width and angle
// leg, pitch and edge distance by bolt diameter, from the common settings.
#include "libc/ntb/qor_ntb_gauge.h"

#include "libc/ntb/qor_ntb.h"

#include <cstddef>

namespace {

constexpr double kTol = 0.1;  // a width of exactly class + 0.1 falls into the next class
constexpr double kWidth[9] = {100, 125, 150, 175, 200, 250, 300, 350, 400};
constexpr double kLeg[13] = {50, 60, 65, 70, 75, 80, 90, 100, 125, 130, 150, 175, 200};
constexpr int kBolt[4] = {16, 20, 22, 24};

template <std::size_t N>
int size_class(const double (&table)[N], double v)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] + kTol > v) return static_cast<int>(i);
    return static_cast<int>(N) - 1;
}

int bolt_class(int kei)
{
    for (int i = 0; i < 4; ++i)
        if (kBolt[i] >= kei) return i;
    return 3;
}

const T_kj_comspec& spec()
{
    static const T_kj_comspec none{};
    const T_kj_comspec* s = ntb_comspec();
    return s ? *s : none;
}

}  // namespace

void qor_boltPE(int kei, double* p, double* e)
{
    const int i = bolt_class(kei);
    *p = spec().bolt_p[i];
    *e = spec().bolt_e[i];
}

void qor_boltgauge(double haba, int kei, double* g1, double* b, double* p, double* e, double* g2)
{
    const T_kj_comspec& s = spec();
    const int i = size_class(kWidth, haba);
    *g1 = s.flg_g1[i] / 10.0;
    const int m = (i < 6 ? 6 : i) - 6;
    *b = s.flg_b[m];
    *g2 = s.flg_g2[m];
    qor_boltPE(kei, p, e);
}

void qor_splboltgpe(double haba, int kei, double* g1, double* g2, double* p, double* e, double* b)
{
    qor_boltgauge(kWidth[size_class(kWidth, haba)], kei, g1, b, p, e, g2);
}

void qor_boltgaugeL(double sei, double* g1, double* g2)
{
    const T_kj_comspec& s = spec();
    const int i = size_class(kLeg, sei);
    *g1 = s.ang_g1[i] / 10.0;
    *g2 = i < 8 ? 0.0 : s.ang_g2[i - 8];
}

int qor_chidori_web(int all, int type, int* nrow, int* rh)
{
    if (type <= 20) {
        const int rows = type < 1 ? 1 : type;
        for (int k = 0; k < rows; ++k) rh[k] = all / 2 / rows;
        *nrow = rows;
        return 0;
    }
    const int jh = type / 10, jt = type % 10, m2 = type / 20;
    const int hon = all / 2 / jh;
    const int even = jt == 1 ? hon + 1 : hon;
    const int odd = jt == 1 ? hon : hon + 1;
    *nrow = jh;
    for (int k = 0; k < jh; ++k) rh[k] = k % 2 == 0 ? even : odd;
    return 2 * ((jh - m2) * even + m2 * odd) != all ? 1 : 0;
}

int qor_chidori_fln(int hon, int cnt, int* nrow, int* rh)
{
    if (cnt <= 9) {
        const int rows = cnt < 1 ? 1 : cnt;
        for (int k = 0; k < rows; ++k) rh[k] = hon / 4 / rows;
        *nrow = rows;
        return 0;
    }
    const int a = cnt / 10;
    const int c = hon / 4 / a;
    const int d = (hon / 2) % (2 * a) != 0 ? c + 1 : c;
    const bool c_even = (a % 2 == 1 && cnt % 10 != 1) || (a % 2 == 0 && cnt % 10 == 1);
    for (int k = 0; k < a; ++k) rh[k] = (k % 2 == 0) == c_even ? c : d;
    *nrow = a;
    return 0;
}
