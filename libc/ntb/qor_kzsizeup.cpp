// qor_kzsizeup: the next larger size of a section by flange and web steps.
#include "libc/ntb/qor_ntb_joints.h"

#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = static_cast<double>(0.1f);

bool same(double a, double b) { return std::fabs(a - b) <= kTol; }
bool at_least(double a, double b) { return a >= b - kTol; }

// The sizes of the kind's registered range, each master tenth truncated to
// whole millimetres.
struct Range {
    int first = -1, last = -1;
    bool empty() const { return first < 0 || last < first; }
    double mm(int i, int k) const { return static_cast<double>(kzm_size[static_cast<std::size_t>(i)].s[k] / 10); }
};

Range range_of(int code)
{
    Range r;
    int index = -1;
    kih_sizetouroku(code, &index, &r.first, &r.last);
    // Only the records the master really holds.
    if (!r.empty()) r.last = std::min<long long>(r.last, static_cast<long long>(kzm_size.size()) - 1);
    return r;
}

// The value of column k of candidate number `step` among the records that
// match, or -1 when there are not that many.
template <class Match>
double nth(const Range& r, int step, int k, Match match)
{
    int n = 0;
    if (r.empty() || step < 0) return -1.0;
    for (int i = r.first; i <= r.last; ++i) {
        if (!match(i)) continue;
        if (n++ == step) return r.mm(i, k);
    }
    return -1.0;
}

double plate_up(double t, int steps)
{
    double pl = t;
    qor_plsizeup(t, steps, 0, &pl);
    return pl;
}

}  // namespace

int qor_kzsizeup(int fup, int wup, int ibh, int ikzcode, const double* size, int* kzcode, double* osize)
{
    QOR_DB_IN;
    *kzcode = _KQ(ikzcode, _KCODE);
    for (int k = 0; k < 4; ++k) osize[k] = size[k];
    int ret = 0;
    const int S = _KQ(ikzcode, _KZM);
    const int n = std::max(fup, wup);
    switch (S) {
    case 1:
    case 2:
    case 29: {
        const Range r = range_of(ikzcode);
        const double g = nth(r, fup, 3, [&](int i) {
            return same(r.mm(i, 0), size[0]) && same(r.mm(i, 1), size[1]) && at_least(r.mm(i, 3), size[3]);
        });
        const double f = g < 0.0 ? -1.0 : nth(r, wup, 2, [&](int i) {
            return same(r.mm(i, 0), size[0]) && same(r.mm(i, 1), size[1]) && same(r.mm(i, 3), g) &&
                   at_least(r.mm(i, 2), size[2]);
        });
        if (g >= 0.0 && f >= 0.0) {
            osize[2] = f;
            osize[3] = g;
        } else if (ibh == 1) {
            // No such rolled size: a built-up H of the raised plates.
            osize[2] = plate_up(size[2], wup);
            osize[3] = plate_up(size[3], fup);
            *kzcode = _KQ(4, _KCODE);
        } else {
            ret = 1;
        }
        break;
    }
    case 4:
        osize[2] = plate_up(size[2], wup);
        osize[3] = plate_up(size[3], fup);
        break;
    case 5: {
        const Range r = range_of(ikzcode);
        const double t = nth(r, n, 2, [&](int i) {
            return same(r.mm(i, 0), size[0]) && same(r.mm(i, 1), size[1]) && at_least(r.mm(i, 2), size[2]);
        });
        if (t >= 0.0) {
            osize[2] = t;
        } else {
            ret = 1;
            if (ibh == 1) {
                osize[2] = plate_up(size[2], n);
                *kzcode = _KQ(30, _KCODE);
            }
        }
        break;
    }
    case 6: {
        const Range r = range_of(ikzcode);
        const double t = nth(r, n, 1, [&](int i) { return same(r.mm(i, 0), size[0]) && at_least(r.mm(i, 1), size[1]); });
        if (t >= 0.0) osize[1] = t;
        else ret = 1;
        break;
    }
    case 30:
        osize[2] = plate_up(size[2], fup);
        break;
    default:
        break;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "S=%d kzcode=%d size=%f %f %f %f ret=%d\n", S, *kzcode, osize[0], osize[1],
                   osize[2], osize[3], ret);
    QOR_DB_OUT;
    return ret;
}
