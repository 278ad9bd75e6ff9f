// qor_weldlen: the weld runs of a section welded to a plate at a cut.
//
// By the section's group, with t the cut length of side fwflg and b twice
// the backing thickness:
// - 1 to 4, 29, 41 (flanges and web): the web side one run t - 2 tf; a
//   flange one run across it (2 urade + t + both end additions, backing
//   2 urade) or, with scrtype set, two half runs ((t - tw) / 2 + urade +
//   the end addition, backing urade each);
// - 5 (box): four sides less the corner radii, as four runs (fdtype 0,
//   the narrow sides less b) or all round in one, two or four runs;
// - 30: four sides less twice the thickness, the narrow sides less b;
// - 6 (round bar): one run round it;
// - 7, 42 (channel): the web or a flange, the doubled 42 as two equal runs;
// - 8, 9 (angle): one run along both legs and round the heel;
// - 10 to 12 (sides with corner radii): one run all round; the doubled
//   sections 11 and 12 a run for each of their two pieces.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

namespace {

constexpr double kPi = 3.141593;

// The four cut sides less c, summed.
double sides_less(const double* cutsize, double c)
{
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += cutsize[i] - c;
    return sum;
}

}  // namespace

void qor_weldlen(double add0, double add1, double add2, double add3, int fdtype, int scrtype, int fwflg,
                 double urade, double uraatu, int kzcode, const double* kzsize, const double* cutsize,
                 int* weldcnt, double* fweldlen, int* iweldlen, double* uralen)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "fdtype=(%d), scrtype=(%d), fwflg=(%d)\n", fdtype, scrtype, fwflg);
        qor_printf(1, __FILE__, __LINE__, "kzcode(%d), size=(%f, %f, %f, %f, %f, %f)\n", kzcode, kzsize[0],
                   kzsize[1], kzsize[2], kzsize[3], kzsize[4], kzsize[5]);
        qor_printf(1, __FILE__, __LINE__, "cutsize=(%f, %f, %f, %f)\n", cutsize[0], cutsize[1], cutsize[2],
                   cutsize[3]);
        qor_printf(1, __FILE__, __LINE__, "urade=(%f), uraatu(%f)\n", urade, uraatu);
    }
    *weldcnt = 0;
    for (int i = 0; i < 4; ++i) {
        fweldlen[i] = uralen[i] = 0.0;
        iweldlen[i] = 0;
    }
    const double add[4] = {add0, add1, add2, add3};
    const bool side_ok = fwflg >= 0 && fwflg <= 3;
    const bool web = fwflg == 2 || fwflg == 3;
    const double t = side_ok ? cutsize[fwflg] : 0.0;
    const double b = 2.0 * uraatu;
    const bool wide = kzsize[1] > kzsize[0] + qor::kTolBatch;
    auto run = [&](double len, double ura) {
        fweldlen[*weldcnt] = len;
        uralen[*weldcnt] = ura;
        ++*weldcnt;
    };

    const int grp = qor_kouzaiQ(kzcode, _KZM);
    switch (grp) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 29:
    case 41:
        if (!side_ok) break;
        if (web) {
            run(t - 2.0 * kzsize[3], 0.0);
        } else if (scrtype != 0) {
            const double half = (t - kzsize[2]) * 0.5 + urade;
            if (trace) qor_printf(1, __FILE__, __LINE__, "rlen, tlen =(%f, %f)\n", half + add[fwflg], half + add[fwflg + 2]);
            run(half + add[fwflg], urade);
            run(half + add[fwflg + 2], urade);
        } else {
            const double hlen = 2.0 * urade + t + add[fwflg] + add[fwflg + 2];
            if (trace) qor_printf(1, __FILE__, __LINE__, "hlen =(%f)\n", hlen);
            run(hlen, 2.0 * urade);
        }
        break;
    case 5: {
        double r = kzsize[3];
        if (kzsize[2] > r) r = (kzsize[0] < 400.0 ? 2.0 : 3.0) * kzsize[2];
        const double q = (r - kzsize[2]) * 2.0 * kPi / 4.0;
        const double c = 2.0 * r;
        if (fdtype != 0) {
            const double total = sides_less(cutsize, c) + 4.0 * q;
            const int n = fdtype == 2 ? 2 : fdtype == 3 ? 4 : 1;
            for (int i = 0; i < n; ++i) run(total / n, 0.0);
        } else {
            for (int i = 0; i < 4; ++i) run(cutsize[i] - c, 0.0);
            for (int i = wide ? 0 : 1; i < 4; i += 2) fweldlen[i] -= b;
        }
        break;
    }
    case 30:
        for (int i = 0; i < 4; ++i) run(cutsize[i] - 2.0 * kzsize[2], 0.0);
        for (int i = wide ? 0 : 1; i < 4; i += 2) fweldlen[i] -= b;
        break;
    case 6:
        run((kzsize[0] - 2.0 * kzsize[1]) * kPi, 0.0);
        break;
    case 7:
    case 42: {
        if (!side_ok) break;
        const double len = web ? t - 2.0 * (kzsize[4] + kzsize[3]) : t - kzsize[2] - kzsize[4] + urade;
        const double ura = web ? 0.0 : urade;
        run(len, ura);
        if (grp == 42) run(len, ura);
        break;
    }
    case 8:
    case 9: {
        const double o = kzsize[2] - kzsize[3] - kzsize[4];
        run((cutsize[1] - o) + (cutsize[0] - o) + kzsize[3] * 2.0 * kPi * 0.25, 0.0);
        break;
    }
    case 10:
    case 11:
    case 12: {
        const double r = (kzsize[0] < 400.0 ? 2.0 : 3.0) * kzsize[3];
        const double len = sides_less(cutsize, 2.0 * r) + (r - kzsize[3]) * 2.0 * kPi * 0.25 * 4.0;
        run(len, 0.0);
        if (grp != 10) run(len, 0.0);
        break;
    }
    default: break;
    }
    for (int i = 0; i < 4; ++i) iweldlen[i] = qor::to_int32(fweldlen[i] + 0.5);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "weldcnt=(%d)\n", *weldcnt);
        qor_printf(1, __FILE__, __LINE__, "fweldlen=(%f, %f, %f, %f)\n", fweldlen[0], fweldlen[1], fweldlen[2],
                   fweldlen[3]);
        qor_printf(1, __FILE__, __LINE__, "iweldlen=(%d, %d, %d, %d)\n", iweldlen[0], iweldlen[1], iweldlen[2],
                   iweldlen[3]);
    }
    QOR_DB_OUT;
}
