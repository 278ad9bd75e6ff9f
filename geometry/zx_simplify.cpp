// Cleaning of closed polygons.

#include "geometry/zx_simplify.h"

#include <cmath>

#include "geometry/zx_vector.h"

namespace {

// A corner whose turning angle lies this close to 180 degrees is straight.
constexpr double kStraightLo = 179.9;
constexpr double kStraightHi = 180.1;
// Unit directions whose sum lies within this in x and in y are opposite.
constexpr double kSpikeTol = 0.01;

int classify(const ZxPoint2d& prev, const ZxPoint2d& c, const ZxPoint2d& next, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(c.x, c.y, prev.x, prev.y, tol, &d, &flag);
    if (flag == 1) return kZxCornerRepeat;

    double deg_signed = 0.0, deg_360 = 0.0;
    int st = 0;
    zxa206(prev.x, prev.y, c.x, c.y, next.x, next.y, tol, &deg_signed, &deg_360, &st);
    const double a = std::fabs(deg_signed);
    if (a >= kStraightLo && a <= kStraightHi) return kZxCornerStraight;

    // zx_normalize2d leaves a zero edge (0, 0), which never counts as opposite.
    ZxVector2d before{c.x - prev.x, c.y - prev.y};
    ZxVector2d after{next.x - c.x, next.y - c.y};
    zx_normalize2d(&before);
    zx_normalize2d(&after);
    const bool zero = (before.x == 0.0 && before.y == 0.0) || (after.x == 0.0 && after.y == 0.0);
    if (!zero && std::fabs(before.x + after.x) <= kSpikeTol &&
        std::fabs(before.y + after.y) <= kSpikeTol) {
        return kZxCornerSpike;
    }
    return kZxCornerOrdinary;
}

bool dropped(int code, int mode)
{
    switch (code) {
    case kZxCornerSpike:
        return mode == kZxSimplifySpikes || mode == kZxSimplifySpikesToo || mode == kZxSimplifyAll;
    case kZxCornerStraight:
        return mode == kZxSimplifyStraight || mode == kZxSimplifyAll;
    case kZxCornerRepeat:
        return mode == kZxSimplifyRepeats || mode == kZxSimplifyAll;
    default:
        return false;
    }
}

}  // namespace

void zx_simplify_polygon2d(int n, const ZxPoint2d* pts, int mode, double tol, int* codes, int* m,
                           ZxPoint2d* out)
{
    if (n < 3) {
        for (int i = 0; i < n; ++i) {
            codes[i] = kZxCornerOrdinary;
            out[i] = pts[i];
        }
        *m = n > 0 ? n : 0;
        return;
    }
    const int k = n - 1;   // corners 0 .. n-2
    for (int i = 0; i < k; ++i) {
        const int prev = i == 0 ? k - 1 : i - 1;
        const int next = i == k - 1 ? 0 : i + 1;
        codes[i] = classify(pts[prev], pts[i], pts[next], tol);
    }
    codes[n - 1] = codes[0];

    const bool drops = mode == kZxSimplifySpikes || mode == kZxSimplifyStraight ||
                       mode == kZxSimplifyRepeats || mode == kZxSimplifySpikesToo ||
                       mode == kZxSimplifyAll;
    if (!drops) {
        if (out != pts) {
            for (int i = 0; i < n; ++i) out[i] = pts[i];
        }
        *m = n;
        return;
    }
    // Kept corners move down; a write never passes the corner being read,
    // so out may be pts.
    int w = 0;
    for (int i = 0; i < k; ++i) {
        if (!dropped(codes[i], mode)) out[w++] = pts[i];
    }
    if (w == 0) {
        *m = 0;
        return;
    }
    out[w] = out[0];
    *m = w + 1;
}
