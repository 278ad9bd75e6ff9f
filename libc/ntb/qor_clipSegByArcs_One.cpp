// qor_clipSegByArcs_One: where a crossing of a segment with an arc's circle clips the segment.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_line2d.h"
#include "libc/ntb/qor_ntb_clip.h"

#include <cmath>

int qor_clipSegByArcs_One(const double* pt, const double (*seg)[2], double cx, double cy, double sa, double ea,
                          double r, double* snapped)
{
    int on = 0;
    zx_point_on_seg2d(pt[0], pt[1], seg[0][0], seg[0][1], seg[1][0], seg[1][1], ntbclip::kTol, &on);
    if (on != 1 && on != 2) return 1;
    const ZxPoint2d c{cx, cy}, p{pt[0], pt[1]};
    const int in = zx_point_in_arc2d(r, sa, ea, c, p, ntbclip::kTol);
    if (in == kZxArcAtStart || in == kZxArcAtEnd) return in;
    const double s[2] = {cx + r * std::cos(sa), cy + r * std::sin(sa)};
    const double e[2] = {cx + r * std::cos(ea), cy + r * std::sin(ea)};
    const double ds = std::hypot(p.x - s[0], p.y - s[1]), de = std::hypot(p.x - e[0], p.y - e[1]);
    const bool start = ds < de - ntbclip::kTol;
    snapped[0] = start ? s[0] : e[0];
    snapped[1] = start ? s[1] : e[1];
    return start ? 4 : 5;
}
