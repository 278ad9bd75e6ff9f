// ntbface::plan_cut: a plan line cut with a measuring line.
#include "geometry/zx_line2d.h"
#include "libc/ntb/qor_ntb_beamface.h"

bool ntbface::plan_cut(const double* p, const double* d, const double* c, const double* v, double* r)
{
    ZxPoint2d q{};
    int parallel = 0;
    zx_line_intersect_pd2d({p[0], p[1]}, {d[0], d[1]}, {c[0], c[1]}, {v[0], v[1]}, 0.001, &q, &parallel);
    if (parallel != 0) return false;
    *r = (q.x - c[0]) * v[0] + (q.y - c[1]) * v[1];
    return true;
}
