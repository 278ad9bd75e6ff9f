// The 3D outline of the class library: a point list read as the vertices of a
// polygon in space (its last point normally repeats its first), with its
// normal, its orientation in plan, its plan projection, its section by a
// plane, edge lookup and the union with a coplanar loop. Faces of elements,
// the member manager, the settings tables and the roof generator use it; the
// B-rep loops are filled from it.
//
// Edge i runs from point i to point i + 1; nothing wraps, so the last edge
// of a loop exists only when the loop is closed.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGeLineSeg3d.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGePointArray.h"

#include <vector>

class CMoxGeLoop3d : public CMoxGePoint3dArray {
public:
    // An empty loop with the list's duplicate rule (true where the closing
    // point must be able to repeat the first); loop flag false.
    explicit CMoxGeLoop3d(bool allowDuplicates) : CMoxGePoint3dArray(allowDuplicates) {}
    CMoxGeLoop3d(const CMoxGeLoop3d&) = default;
    CMoxGeLoop3d& operator=(const CMoxGeLoop3d&) = default;
    ~CMoxGeLoop3d() override = default;

    // normal = (0, 0, 0), then the unit normal of the closed polygon
    // (geo_polygon_normal_3d), reversed unless asComputed; false (normal
    // (0, 0, 0)) for fewer than 4 points or a polygon without a turning
    // corner.
    virtual bool GetNormal(ZxVector3d& normal, bool asComputed) const;
    // Appends the first point again (duplicates allowed) when the last one
    // differs from it within tol. An empty loop stays empty.
    virtual void Close(double tol);
    // Puts the closed loop into the wanted orientation in plan (x, y): 0
    // clockwise, any other value counter-clockwise. 0 when it already runs
    // so, 1 when its inner points were reversed (first and last stay).
    virtual int SetDirection(int wanted);
    // out = the plan projection (AddXY with tol), closed with tol; its stored
    // orientation is set to 1 without being computed (callers that need the
    // true one call CheckClosed or SetDirection). Returns out's count.
    virtual int ToLoop2d(CMoxGeLoop2d& out, double tol) const;
    // out = the pieces of the plane (point o, normal n) inside or on the
    // polygon (zxe053); returns their number, 0 when the cut fails (among
    // others when the cutting line falls into more than kZxCutSegmentsMax
    // pieces, those outside the polygon counted), -1 (out empty) for more
    // than kSectionMaxPoints points.
    virtual int SectionByPlane(std::vector<CMoxGeLineSeg3d>& out, const CMoxGePoint3d& o,
                               const CMoxGeVector3d& n, double tol) const;
    // The first edge that p lies on (at an end or inside); -1 when none.
    virtual int FindEdge(const double p[3], double tol) const;
    // Unites other into this loop when both are coplanar, face the same way
    // and their union is one simple outline: 0 united (this loop closed
    // around both), 1 otherwise (this loop unchanged). Mode 1 brings both
    // polygons to one orientation first and keeps this loop's sense of
    // turning; mode 0 takes them as they run.
    virtual int Union(const CMoxGeLoop3d& other, int mode);

    // Most points SectionByPlane cuts; room in result outlines and pieces
    // per polygon of the union (its point room is both counts plus the
    // pieces of both).
    static constexpr int kSectionMaxPoints = 100;
    static constexpr int kUnionMaxLoops = 3;
    static constexpr int kUnionMaxPieces = 1000;

    // Carried along by copies and the B-rep loops; not read here.
    bool m_bLoopFlag = false;

private:
    // The points as the kernel's records.
    std::vector<ZxPoint3d> Records() const;
};
