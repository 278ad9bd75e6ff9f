#include "geometry/zx_pointrec.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"

void zx_dot2d(const ZxVector2d& u, const ZxVector2d& v, double* out)
{
    zx_dot2d_xy(u.x, u.y, v.x, v.y, out);
}

double zx_dot3d(const ZxVector3d& u, const ZxVector3d& v, double* out)
{
    return zx_dot3d_xyz(u.x, u.y, u.z, v.x, v.y, v.z, out);
}

void zx_negate3d(ZxVector3d* v)
{
    v->x = -v->x;
    v->y = -v->y;
    v->z = -v->z;
}

void zx_point_on_seg2d_pt(const ZxPoint2d& p, const ZxPoint2d& a, const ZxPoint2d& b, double tol,
                          int* result)
{
    zx_point_on_seg2d(p.x, p.y, a.x, a.y, b.x, b.y, tol, result);
}

void geo_mirror_point_2d(double x, double y, double lx, double ly, double ux, double uy, double* xo,
                         double* yo)
{
    double fx = 0.0, fy = 0.0, dist = 0.0;
    zx_perp_foot2d_xy(x, y, lx, ly, ux, uy, &fx, &fy, &dist);
    if (dist <= kZxMirrorOnLineTol) {
        *xo = fx;
        *yo = fy;
        return;
    }
    *xo = 2.0 * fx - x;
    *yo = 2.0 * fy - y;
}
