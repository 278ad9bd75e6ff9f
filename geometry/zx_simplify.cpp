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
    // The edge from the previous corner: without a direction the corner
    // repeats it.
    ZxVector2d before{}, after{};
    int code_before = 0, code_after = 0;
    zx_direction_code2d(prev.x, prev.y, c.x, c.y, tol, &before.x, &before.y, &code_before);
    if (code_before == 0) return kZxCornerRepeat;

    double deg_signed = 0.0, deg_360 = 0.0;
    int st = 0;
    zxa206(prev.x, prev.y, c.x, c.y, next.x, next.y, tol, &deg_signed, &deg_360, &st);
    const double a = std::fabs(deg_signed);
    if (st == 0 && a >= kStraightLo && a <= kStraightHi) return kZxCornerStraight;

    // Only an edge to the next corner that has a direction can turn back.
    zx_direction_code2d(c.x, c.y, next.x, next.y, tol, &after.x, &after.y, &code_after);
    if (code_after != 0 && std::fabs(before.x + after.x) <= kSpikeTol &&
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
    if (n < 2) {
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
    // Every corner is copied before anything is dropped (out may be pts).
    for (int i = 0; i < k; ++i) out[i] = pts[i];

    const bool drops = mode == kZxSimplifySpikes || mode == kZxSimplifyStraight ||
                       mode == kZxSimplifyRepeats || mode == kZxSimplifySpikesToo ||
                       mode == kZxSimplifyAll;
    int w = k;
    if (drops && k >= 3) {
        // Kept corners and their codes move down; a write never passes the
        // corner being read.
        w = 0;
        for (int i = 0; i < k; ++i) {
            if (dropped(codes[i], mode)) continue;
            codes[w] = codes[i];
            out[w] = out[i];
            ++w;
        }
    }
    if (w == 0) {
        // Nothing kept: the corners stay as classified, closed.
        codes[k] = codes[0];
        out[k] = out[0];
        *m = 0;
        return;
    }
    codes[w] = codes[0];
    out[w] = out[0];
    *m = w + 1;
}
