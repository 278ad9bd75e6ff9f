// Outlines of hollow steel sections: a box or a pipe gives its outer corner
// polygon and, when it has a wall, the inner one (inner flag set). The
// builders of the open sections are members of CMoxGeCornerPolygon.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGeCornerPolygon.h"

#include <vector>

// The rounded rectangle B x H about (cx, cy) with corner radius R; when t
// differs from 0 by more than tol, the inner rectangle (half sizes less t,
// radius R - t) follows.
std::vector<CMoxGeCornerPolygon> MakeBoxOutlines(double H, double B, double t, double R, double tol,
                                                 double cx, double cy, bool noFillet);
// The circle of the radius about the centre; when the thickness exceeds 0.1,
// the inner circle of radius - thickness follows.
std::vector<CMoxGeCornerPolygon> MakePipeOutlines(const ZxPoint2d& centre, double radius,
                                                  double thickness);
std::vector<CMoxGeCornerPolygon> MakePipeOutlinesXY(double radius, double thickness, double cx,
                                                    double cy);
