// The section builders of CMoxGeCornerPolygon and the hollow-section lists.
// Every outline starts at the top right and runs downward first, so it runs
// clockwise unless mirrored; a first point listed again as the last is
// refused by AddVertex and Close appends the closing record.
#include "mox/MoxSectionOutline.h"

#include "geometry/zx_section.h"

#include <cmath>
#include <initializer_list>

namespace {

struct Corner {
    int kind;
    double size;
};

constexpr Corner kSharp{kMoxCornerNone, 0.0};

// Kind 2 with size r when r exceeds tol, else a plain corner.
Corner fillet_if(double r, double tol)
{
    return r > tol ? Corner{kMoxCornerFillet, r} : kSharp;
}

// Kind 2 whatever r is (AddVertex still drops a radius within tol of 0).
Corner fillet(double r)
{
    return Corner{kMoxCornerFillet, r};
}

struct Vertex {
    double x;
    double y;
    Corner c;
};

void build(CMoxGeCornerPolygon& poly, std::initializer_list<Vertex> vs, double tol, double cx,
           double cy)
{
    poly.Reset();
    for (const Vertex& v : vs) poly.AddVertex(v.x + cx, v.y + cy, tol, v.c.kind, v.c.size);
    poly.Close(1, 0.0001, 1e-6);
}

} // namespace

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionH, double H, double B, double tw, double tf,
                                         double r, double tol, double cx, double cy, bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildH(H, B, tw, tf, r, tol, cx, cy, noFillet);
}

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionT, double H, double B, double tw, double tf,
                                         double r, double tol, double cx, double cy, bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildT(H, B, tw, tf, r, tol, cx, cy, noFillet);
}

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionChannel, double H, double B, double tw,
                                         double tf, double r1, double r2, double tol, double cx,
                                         double cy, bool mirror, bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildChannel(H, B, tw, tf, r1, r2, tol, cx, cy, mirror, noFillet);
}

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionLippedChannel, double H, double B, double C,
                                         double t, double R, double tol, double cx, double cy,
                                         bool mirror, bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildLippedChannel(H, B, C, t, R, tol, cx, cy, mirror, noFillet);
}

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionAngle, double H, double B, double t, double r1,
                                         double r2, double tol, double cx, double cy, bool mirror,
                                         bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildAngle(H, B, t, r1, r2, tol, cx, cy, mirror, noFillet);
}

CMoxGeCornerPolygon::CMoxGeCornerPolygon(CMoxSectionBentChannel, double H, double B, double t,
                                         double R, double tol, double cx, double cy, bool mirror,
                                         bool noFillet)
    : CMoxGeCornerPolygon()
{
    BuildBentChannel(H, B, t, R, tol, cx, cy, mirror, noFillet);
}

void CMoxGeCornerPolygon::BuildH(double H, double B, double tw, double tf, double r, double tol,
                                 double cx, double cy, bool noFillet)
{
    const Corner f = fillet_if(noFillet ? 0.0 : r, tol);
    const double h = H / 2, b = B / 2, w = tw / 2;
    build(*this,
          {{b, h, kSharp}, {b, h - tf, kSharp}, {w, h - tf, f}, {w, tf - h, f},
           {b, tf - h, kSharp}, {b, -h, kSharp}, {-b, -h, kSharp}, {-b, tf - h, kSharp},
           {-w, tf - h, f}, {-w, h - tf, f}, {-b, h - tf, kSharp}, {-b, h, kSharp}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildT(double H, double B, double tw, double tf, double r, double tol,
                                 double cx, double cy, bool noFillet)
{
    const Corner f = fillet_if(noFillet ? 0.0 : r, tol);
    const double h = H / 2, b = B / 2, w = tw / 2;
    build(*this,
          {{b, h, kSharp}, {b, h - tf, kSharp}, {w, h - tf, f}, {w, -h, kSharp}, {-w, -h, kSharp},
           {-w, h - tf, f}, {-b, h - tf, kSharp}, {-b, h, kSharp}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildChannel(double H, double B, double tw, double tf, double r1,
                                       double r2, double tol, double cx, double cy, bool mirror,
                                       bool noFillet)
{
    const double m = mirror ? -1.0 : 1.0;
    const Corner root = fillet(noFillet ? 0.0 : r1);
    const Corner toe = fillet(noFillet ? 0.0 : r2);
    double tip = 0.0, web = 0.0;
    zx_flange_taper_thickness(B, tw, tf, &tip, &web);
    const double h = H / 2, b = m * B / 2, back = m * (tw - B / 2);
    build(*this,
          {{b, h, kSharp}, {b, h - tip, toe}, {back, h - web, root}, {back, web - h, root},
           {b, tip - h, toe}, {b, -h, kSharp}, {-b, -h, kSharp}, {-b, h, kSharp}, {b, h, kSharp}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildLippedChannel(double H, double B, double C, double t, double R,
                                             double tol, double cx, double cy, bool mirror,
                                             bool noFillet)
{
    const double m = mirror ? -1.0 : 1.0;
    const Corner outer = fillet(noFillet ? 0.0 : R);
    const double h = H / 2, b = m * B / 2, in = m * (B / 2 - t), back = m * (t - B / 2);
    build(*this,
          {{b, h, outer}, {b, h - C, kSharp}, {in, h - C, kSharp}, {in, h - t, kSharp},
           {back, h - t, kSharp}, {back, t - h, kSharp}, {in, t - h, kSharp}, {in, C - h, kSharp},
           {b, C - h, kSharp}, {b, -h, outer}, {-b, -h, outer}, {-b, h, outer}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildAngle(double H, double B, double t, double r1, double r2, double tol,
                                     double cx, double cy, bool mirror, bool noFillet)
{
    const double m = mirror ? -1.0 : 1.0;
    const Corner root = fillet_if(noFillet ? 0.0 : r1, tol);
    const Corner toe = fillet_if(noFillet ? 0.0 : r2, tol);
    const double h = H / 2, b = m * B / 2, leg = m * (t - B / 2);
    build(*this,
          {{-b, h, kSharp}, {leg, h, toe}, {leg, t - h, root}, {b, t - h, toe}, {b, -h, kSharp},
           {-b, -h, kSharp}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildBentChannel(double H, double B, double t, double R, double tol,
                                           double cx, double cy, bool mirror, bool noFillet)
{
    const double m = mirror ? -1.0 : 1.0;
    if (noFillet) R = 0.0;
    if (R <= 0.1) R = t;
    const Corner bend = fillet(R);
    const double h = H / 2, b = m * B / 2, back = m * (t - B / 2);
    build(*this,
          {{b, h, kSharp}, {b, h - t, kSharp}, {back, h - t, bend}, {back, t - h, bend},
           {b, t - h, kSharp}, {b, -h, kSharp}, {-b, -h, bend}, {-b, h, bend}, {b, h, kSharp}},
          tol, cx, cy);
}

void CMoxGeCornerPolygon::BuildRoundedRect(double a, double b, double R, double tol, double cx,
                                           double cy, bool noFillet)
{
    const Corner f = fillet_if(noFillet ? 0.0 : R, tol);
    build(*this, {{a, b, f}, {a, -b, f}, {-a, -b, f}, {-a, b, f}}, tol, cx, cy);
}

std::vector<CMoxGeCornerPolygon> MakeBoxOutlines(double H, double B, double t, double R, double tol,
                                                 double cx, double cy, bool noFillet)
{
    std::vector<CMoxGeCornerPolygon> out;
    CMoxGeCornerPolygon outer;
    outer.BuildRoundedRect(B / 2, H / 2, R, tol, cx, cy, noFillet);
    out.push_back(outer);
    if (std::fabs(t) > tol) {
        CMoxGeCornerPolygon inner;
        inner.BuildRoundedRect(B / 2 - t, H / 2 - t, R - t, tol, cx, cy, noFillet);
        inner.SetInner(true);
        out.push_back(inner);
    }
    return out;
}

std::vector<CMoxGeCornerPolygon> MakePipeOutlines(const ZxPoint2d& centre, double radius,
                                                  double thickness)
{
    std::vector<CMoxGeCornerPolygon> out;
    CMoxGeCornerPolygon outer;
    outer.SetCircle(centre, radius);
    out.push_back(outer);
    if (thickness > 0.1) {
        CMoxGeCornerPolygon inner;
        inner.SetCircle(centre, radius - thickness);
        inner.SetInner(true);
        out.push_back(inner);
    }
    return out;
}

std::vector<CMoxGeCornerPolygon> MakePipeOutlinesXY(double radius, double thickness, double cx,
                                                    double cy)
{
    return MakePipeOutlines(ZxPoint2d{cx, cy}, radius, thickness);
}
