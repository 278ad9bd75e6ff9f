// A closed 2D outline whose vertices may carry a corner treatment: a fillet,
// a circular notch centred on the vertex, or a straight chamfer. The caller
// adds the vertices with their corner kind and size and closes the polygon;
// closing computes, for every treated vertex, where the treatment leaves the
// two edges and, for arcs, the arc centre. The same object can instead hold a
// full circle (the outline of a pipe).
//
// Reading the outline after closing: a vertex of kind 1 or 2 is an arc about
// its arc centre running counter-clockwise from the first to the second
// corner point; kind 3 is the straight chamfer between the two corner points;
// kind 0 is the vertex itself. Between two vertices the outline runs straight
// from the exit of one corner (its first corner point when reversed, else
// its second) to the entry of the next (its second corner point when
// reversed, else its first).
//
// The section builders (H, T, channels, angles, ...) are defined in
// MoxSectionOutline.cpp; the box and pipe list builders are declared in
// MoxSectionOutline.h.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGePoint.h"

#include <vector>

// Corner kinds of a vertex.
enum : int {
    kMoxCornerNone = 0,
    kMoxCornerNotch = 1,        // circular notch centred on the vertex side
    kMoxCornerFillet = 2,       // arc of the corner radius through the set-back points
    kMoxCornerChamfer = 3,      // straight cut between the set-back points
    kMoxCornerTangentFillet = 4 // request: closing turns it into 2, or 0 when impossible
};

// One vertex record, copied by value.
struct CMoxGeCornerVertex {
    int kind = 0;
    double size = 0.0;         // radius (kinds 1, 2, 4) or set-back (kind 3)
    CMoxGePoint2d pt;
    bool reversed = false;     // corner points stored against the outline direction
    CMoxGePoint2d corner1;
    CMoxGePoint2d corner2;
    CMoxGePoint2d centre;      // kinds 1 and 2 only
};

// Tags selecting the section constructors (several builders share a
// parameter list).
struct CMoxSectionH {};
struct CMoxSectionT {};
struct CMoxSectionChannel {};
struct CMoxSectionLippedChannel {};
struct CMoxSectionAngle {};
struct CMoxSectionBentChannel {};

class CMoxGeCornerPolygon {
public:
    CMoxGeCornerPolygon();
    CMoxGeCornerPolygon(const CMoxGeCornerPolygon&) = default;
    CMoxGeCornerPolygon& operator=(const CMoxGeCornerPolygon&) = default;
    ~CMoxGeCornerPolygon() = default;

    // An empty polygon followed by the matching builder.
    CMoxGeCornerPolygon(CMoxSectionH, double H, double B, double tw, double tf, double r, double tol,
                        double cx, double cy, bool noFillet);
    CMoxGeCornerPolygon(CMoxSectionT, double H, double B, double tw, double tf, double r, double tol,
                        double cx, double cy, bool noFillet);
    CMoxGeCornerPolygon(CMoxSectionChannel, double H, double B, double tw, double tf, double r1,
                        double r2, double tol, double cx, double cy, bool mirror, bool noFillet);
    CMoxGeCornerPolygon(CMoxSectionLippedChannel, double H, double B, double C, double t, double R,
                        double tol, double cx, double cy, bool mirror, bool noFillet);
    CMoxGeCornerPolygon(CMoxSectionAngle, double H, double B, double t, double r1, double r2,
                        double tol, double cx, double cy, bool mirror, bool noFillet);
    CMoxGeCornerPolygon(CMoxSectionBentChannel, double H, double B, double t, double R, double tol,
                        double cx, double cy, bool mirror, bool noFillet);

    // Shape kind 0, open, direction 0, radius 0, no vertices, inner flag
    // false; the circle centre keeps its value.
    void Reset();
    // False (nothing added) when an existing vertex lies within tol of (x, y)
    // in both coordinates. A size within tol of 0 stores kind 0.
    bool AddVertex(double x, double y, double tol, int kind, double size);
    // A circle: sets the closed flag. Otherwise false for fewer than three
    // records; appends the closing record when the last point differs from
    // the first (0.0001), stores the direction and computes the corners.
    bool Close(int direction, double tol, double tol2);
    // Stores centre and radius, shape kind 1, then Close(1, 0.0001, 1e-6).
    void SetCircle(const ZxPoint2d& centre, double radius);
    // 0 or 1; any other value stores 0.
    void SetShapeKind(int kind);
    // 1 or -1; any other value stores -1.
    void SetDirection(int value);
    int GetShapeKind() const { return m_shape; }
    int GetDirection() const { return m_direction; }
    // False when the shape kind is not 1.
    bool GetCircle(ZxPoint2d& centre, double& radius) const;
    bool IsClosed() const { return m_closed; }
    // Records, the closing record included.
    int GetCount() const { return static_cast<int>(m_vertices.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    // -1 when not closed; i - 1, or count - 2 for i = 0.
    int GetPrevIndex(int i) const;
    // -1 when not closed; i + 1, or 0 when that equals the count.
    int GetNextIndex(int i) const;
    // Outs set to 0 first; false for an invalid index.
    bool GetVertexXY(int i, double& x, double& y) const;
    bool GetVertexPt(int i, CMoxGePoint2d& pt) const;
    bool GetVertex(int i, CMoxGeCornerVertex& v) const;
    // 1 when the outline turns clockwise or runs straight at vertex i, 0 when
    // it turns counter-clockwise.
    int IsRightTurn(int i) const;
    // The flag of zx_polygon_self_intersects2d over all records.
    int IsSelfIntersecting(double tol) const;
    // False when not closed; else fills the corner points of every treated
    // vertex and copies record 0 onto the closing record.
    bool ComputeCorners(double tol, double tol2);

    bool IsInner() const { return m_inner; }
    void SetInner(bool inner) { m_inner = inner; }

    // Section builders: reset, add the outline from the top right downwards
    // (clockwise unless mirrored) relative to (cx, cy), close with
    // Close(1, 0.0001, 1e-6).
    void BuildH(double H, double B, double tw, double tf, double r, double tol, double cx, double cy,
                bool noFillet);
    void BuildT(double H, double B, double tw, double tf, double r, double tol, double cx, double cy,
                bool noFillet);
    // Tapered flanges (zx_flange_taper_thickness).
    void BuildChannel(double H, double B, double tw, double tf, double r1, double r2, double tol,
                      double cx, double cy, bool mirror, bool noFillet);
    void BuildLippedChannel(double H, double B, double C, double t, double R, double tol, double cx,
                            double cy, bool mirror, bool noFillet);
    void BuildAngle(double H, double B, double t, double r1, double r2, double tol, double cx,
                    double cy, bool mirror, bool noFillet);
    // R <= 0.1 (and under no-fillet) uses R = t.
    void BuildBentChannel(double H, double B, double t, double R, double tol, double cx, double cy,
                          bool mirror, bool noFillet);
    // The rectangle of half sizes a, b with every corner F(R).
    void BuildRoundedRect(double a, double b, double R, double tol, double cx, double cy,
                          bool noFillet);

private:
    CMoxGePoint2d PointAt(int i) const;

    int m_shape;
    bool m_closed;
    int m_direction;
    std::vector<CMoxGeCornerVertex> m_vertices;
    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_radius;
    bool m_inner;
};
