// The closed 2D outline of the class library: a point list read as the
// vertices of a polygon, plus a stored orientation (0 clockwise, 1
// counter-clockwise). A clockwise loop bounds a region (its inside), a
// counter-clockwise one is a hole (its outside is the region).
//
// A loop is closed when it holds more than two points and its last point
// repeats its first within 0.0001. Most operations take the points as they
// stand; edge i runs from point i to point i + 1 (only GetEdge wraps). The
// orientation is not derived from the points: it is 0 after construction and
// RemoveAll, and set by SetDirection, the rectangle setters and CheckClosed.
//
// Region kinds of the region tests: kind 0 the inside of the polygon, kind 1
// its outside, any other kind the region the stored orientation names.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGeLineSeg2d.h"
#include "mox/MoxGePointArray.h"

#include <vector>

class CMoxGeLoop2d : public CMoxGePoint2dArray {
public:
    // Empty, duplicates allowed (so the closing point can repeat the first),
    // grid scale 0, orientation 0.
    CMoxGeLoop2d();
    CMoxGeLoop2d(const CMoxGeLoop2d&) = default;
    CMoxGeLoop2d& operator=(const CMoxGeLoop2d&) = default;
    ~CMoxGeLoop2d() override = default;

    // Orientation 0, then the list's RemoveAll.
    void RemoveAll() override;
    // Stores the duplicate rule, then RemoveAll.
    void Init(bool allowDuplicates) override;

    // Appends the five corners of the rectangle min-max (AddArr, tol 0.0001)
    // without clearing first and stores the orientation: from (max.x, max.y)
    // clockwise for 0, counter-clockwise for any other value.
    virtual void SetRectMinMax(int orientation, const double min[2], const double max[2]);
    // RemoveAll, then the rectangle with corners a and b in any order.
    virtual void SetRect(int orientation, const double a[2], const double b[2]);
    // The rectangle centred on the origin, height along y, width along x.
    virtual void SetRectSize(int orientation, double height, double width);
    // The outline of the band of half-width w about the axis p1-p2 whose ends
    // are cut square to cut1 and cut2; clockwise from the right side's p2 end.
    // Where the end lines meet inside the band, the side they meet on gives
    // the single meeting point. False, loop empty, when the axis is shorter
    // than tol, a cut direction is zero within tol_dir, or an end line runs
    // along a side.
    virtual bool SetBand(double w, const double p1[2], const double cut1[2], const double p2[2],
                         const double cut2[2], double tolDir, double tol);
    // Appends the first point (AddPt, tol 0.0001) when the last differs from
    // it by more than tol; a list barring duplicates refuses it.
    virtual void Close(double tol);
    // Puts the points into the wanted orientation (reversed when they run the
    // other way), refills the loop (AddArr, tol 0.0001) and stores it; 1 when
    // reversed, else 0.
    virtual int SetDirection(int wanted);
    // Point i and its neighbours; a loop whose last point repeats its first
    // skips the repeat. All three (0, 0) and false when point i or a
    // neighbour does not exist.
    virtual bool GetNeighbours(int i, CMoxGePoint2d& p, CMoxGePoint2d& prev, CMoxGePoint2d& next) const;
    // True when p lies in the region of kind, on its boundary included.
    virtual bool ContainsPoint(int kind, const double p[2], double tol) const;
    // idx = the indices of the points of pts that lie in the region of kind or
    // on its boundary; returns their number.
    virtual int ClassifyPoints(int kind, const std::vector<CMoxGePoint2d>& pts, std::vector<int>& idx,
                               double tol) const;
    // 1 when the circle is a hit: wanted 0 asks for it inside the polygon,
    // wanted 1 outside; cross mode 1 or 2 counts a crossing as a hit. Else 0.
    virtual int TestCircle(int wanted, int crossMode, const double centre[2], double radius) const;
    // The same for the arc from start to end angle.
    virtual int TestArc(int wanted, int crossMode, const double centre[2], double radius, double start,
                        double end) const;
    // True when every pair of consecutive edges (the last wrapping to the
    // first) meets at a right angle or reverses, within tolAng; false for an
    // edge shorter than tol or a straight continuation.
    virtual bool CheckRightAngles(double tol, double tolAng) const;
    // 1 when two points other than the first and last coincide within tol;
    // else 2 when the last point repeats the first; else 0.
    virtual int CheckDuplicates(double tol) const;
    virtual bool IsSelfIntersecting(double tol) const;
    // The first edge p lies on (ends included); -1 when none.
    virtual int FindEdge(const double p[2], double tol) const;
    virtual int FindOverlapEdgeSeg(CMoxGeLineSeg2d seg, double tol) const;
    // The first edge that overlaps s-e along a stretch; -1 when none.
    virtual int FindOverlapEdge(const double s[2], const double e[2], double tol) const;

    // False when fewer than 3 points or the last differs from the first by
    // more than 0.0001 in x or y; else stores the orientation the points
    // run in, true.
    bool CheckClosed();
    // a = point i, b = point i + 1, both taken modulo the count (negative i
    // too); (0, 0) twice for an empty loop.
    void GetEdge(int i, double a[2], double b[2]) const;
    // Edge i as a segment; false for an edge shorter than tol.
    bool GetEdgeSeg(int i, double tol, CMoxGeLineSeg2d& seg) const;
    // pts = all points; returns the count.
    int CopyPoints(std::vector<ZxPoint2d>& pts) const;
    // The area centroid; (0, 0) for a polygon of area 0.
    void GetCentroid(double c[2]) const;
    // The extent, a coordinate moving a bound only beyond it by more than
    // tol; an empty loop leaves (+max, +max) and (-max, -max).
    void GetBoundingBox(double min[2], double max[2], double tol) const;
    void Move(double dx, double dy);
    // Every point turned about (cx, cy) by angle degrees; a point within tol
    // of the centre stays.
    void RotateDeg(double angle, double tol, double cx, double cy);
    // The polygon moved by distance to the right of its edges (a clockwise
    // loop shrinks for a positive distance); false (unchanged) when the
    // offset fails at the first corner.
    bool OffsetLoop(double distance, double tol);
    // Spikes, straight corners and/or repeats dropped by mode; the loop is
    // refilled and closed only when more than 2 points remain.
    void Simplify(int mode, double tol);
    // The same, always refilled with what remains (AddArr, tol), not closed.
    void SimplifyPoints(int mode, double tol);
    // The first and last crossing of the line through p along the unit dir
    // with the points taken as a polyline; true when both were found.
    bool IntersectLine(const double p[2], const double dir[2], double tol, double tolPar, double first[2],
                       double last[2]) const;
    // Vertex input that keeps the outline simple: 0 appended, 1 p closed the
    // loop (the first point appended again), -1 p repeats a point, -2 the new
    // edge is too short or meets the outline, -3 it runs along neither axis
    // (with axisOnly).
    int AddPtChecked(const CMoxGePoint2d& p, double tol, double tolAxis, bool axisOnly);
    int AddArrChecked(const double p[2], double tol, double tolAxis, bool axisOnly);
    // 2 the segment a-b lies wholly in the region of kind (on the boundary
    // counts when boundaryCounts), 1 partly, 0 not at all.
    int ClassifySegment(int kind, bool boundaryCounts, const double a[2], const double b[2], double tol) const;
    // The pieces of a-b with codes 1 in the region and 3 outside (pieces on
    // the boundary go to the side boundaryInside names); count: the room on
    // entry, the pieces on return. 0, or -1 when the split failed (the
    // pieces that fitted stay).
    int ClassifySegmentPieces(int kind, bool boundaryInside, const double a[2], const double b[2], double tol,
                              int& count, ZxSeg2d* pieces, int* codes) const;
    // segs = the hatch segments at pitch inside the loop: kind 0 and 1 the
    // diagonals to the first edge, 2 along it, 3 across it, 4 both
    // diagonals, 5 along and across; -1 for fewer than 3 points, else the
    // number of segments (at most kHatchMaxSegments per direction).
    int GetHatchLines(int kind, double pitch, double unused, std::vector<CMoxGeLineSeg2d>& segs) const;
    // out = the intersection (mode 0) or union (other modes) of the regions of
    // this loop and other, each closed and simplified; returns their number,
    // 0 when there is none (or, for a union, when the loops stay two), or -1
    // too many loops, -2 too many points, -3 the combination failed.
    int Combine(int mode, double tol, const CMoxGeLoop2d& other, std::vector<CMoxGeLoop2d>& out) const;
    // out = the pieces of the loop cut by the line through p along dir
    // (reaching kSplitReach either side of p); 0 when pieces were produced,
    // 1 when none.
    int SplitByLine(const double p[2], const double dir[2], std::vector<CMoxGeLoop2d>& out) const;

    // Most hatch segments per direction, most loops and points a combination
    // gives, pieces per polygon it may cut, the reach of the splitting line
    // and the most pieces ClassifySegment takes.
    static constexpr int kHatchMaxSegments = 1000;
    static constexpr int kCombineMaxLoops = 10;
    static constexpr int kCombineMaxPoints = 1000;
    static constexpr int kCombineMaxPieces = 1000;
    static constexpr double kSplitReach = 1000.0;
    static constexpr int kSegmentMaxPieces = 10;

    int m_nOrientation = 0;

private:
    // The points ready for the polygon routines for the region of kind, and
    // the routines' clockwise flag.
    std::vector<ZxPoint2d> PrepareRegion(int kind, bool& clockwise) const;
    // Empties the points (the orientation stays) and adds the n points with
    // AddXY and tol.
    void Refill(const ZxPoint2d* pts, int n, double tol);
};
