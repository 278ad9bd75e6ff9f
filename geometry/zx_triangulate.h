// Triangulation of planar face outlines, with or without holes, for the 3D
// display data. Faces without holes are cut into ears; faces with holes go to
// a constrained Delaunay triangulation. Every triangle is made of the points
// handed in (no new points), each keeping its tag, and runs the way the
// outline runs.
#pragma once

#include <vector>

// A point of an outline or a hole: plane coordinates and the caller's tag,
// which travels unchanged into the triangles. A negative tag marks a point
// that may not appear in a triangle.
struct ZxTriPoint {
    double x;
    double y;
    int tag;
};

// A hole: its open list of points (the first is not repeated at the end).
struct ZxTriHole {
    std::vector<ZxTriPoint> points;
};

// Triangulates the open outline (either orientation) minus the holes into
// triangles, three points per triangle, each triangle in the outline's
// orientation. Without holes: zx_triangulate_ears2d, completed untouched.
// With holes: true when the triangles were built and none uses a point with
// a negative tag (those triangles are still returned, with false); completed
// is set to true once the triangulation ran. False with no triangles when
// the outline or a hole has fewer than three points, a coordinate is not
// finite, two points coincide, outlines or holes touch or cross each other
// or themselves, or no triangle lies inside the outline and outside the
// holes. Safe to call from several threads at once.
bool zx_triangulate_polygon(const std::vector<ZxTriPoint>& outline,
                            std::vector<ZxTriPoint>* triangles, const std::vector<ZxTriHole>& holes,
                            bool* completed);

// Ear clipping of the open outline (either orientation) into triangles (the
// list is cleared first), each in the outline's orientation. False for fewer
// than three points, and when no ear is found within two full turns (the
// outline crosses itself or is degenerate); the triangles found so far stay
// then.
bool zx_triangulate_ears2d(const std::vector<ZxTriPoint>& outline,
                           std::vector<ZxTriPoint>* triangles);

// Whether the remaining corners idx[u], idx[v], idx[w] (of nv) form an ear:
// they turn counter-clockwise with (B - A) x (C - A) at least 1e-10f, and no
// other remaining corner lies inside or on their triangle.
bool zx_is_ear2d(const std::vector<ZxTriPoint>& outline, int u, int v, int w, int nv,
                 const std::vector<int>& idx);

// True when P lies inside or on the counter-clockwise triangle ABC.
bool zx_point_in_triangle2d(double ax, double ay, double bx, double by, double cx, double cy,
                            double px, double py);

// The signed area of the open point list taken as a closed polygon; positive
// when counter-clockwise.
double zx_polygon_signed_area_xy(const std::vector<ZxTriPoint>& points);
