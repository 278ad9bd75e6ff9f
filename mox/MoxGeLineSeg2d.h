// The directed 2D segment of the class library: a start and an end point with
// the operations the GUI code needs on member axes, grid lines, outline edges
// and auxiliary lines. Direction, left, right and offsets are taken from the
// start towards the end. A segment whose ends coincide within the tolerance
// an operation is given is degenerate for that operation; storing one is
// allowed. Each operation forwards to the zx routines.
#pragma once

#include "mox/MoxGePoint.h"

class CMoxGeLineSeg2d {
public:
    // Both ends (0, 0).
    CMoxGeLineSeg2d() = default;
    CMoxGeLineSeg2d(const CMoxGeLineSeg2d&) = default;
    CMoxGeLineSeg2d& operator=(const CMoxGeLineSeg2d&) = default;
    // start = a, end = b, no check.
    CMoxGeLineSeg2d(const CMoxGePoint2d& a, const CMoxGePoint2d& b);
    // SetXY with tol 0.0001.
    CMoxGeLineSeg2d(double x1, double y1, double x2, double y2);
    // SetArr with tol 0.0001.
    CMoxGeLineSeg2d(const double a[2], const double b[2]);
    virtual ~CMoxGeLineSeg2d() = default;

    virtual void SetStartPt(const CMoxGePoint2d& p);
    virtual void SetStartArr(const double p[2]);
    virtual void SetStartXY(double x, double y);
    virtual void SetEndPt(const CMoxGePoint2d& p);
    virtual void SetEndArr(const double p[2]);
    virtual void SetEndXY(double x, double y);
    // False (unchanged) when a and b are equal within tol; else sets both.
    virtual bool SetPt(const CMoxGePoint2d& a, const CMoxGePoint2d& b, double tol);
    virtual bool SetArr(const double a[2], const double b[2], double tol);
    // Stores both ends in every case; false when they coincide within tol.
    virtual bool SetXY(double x1, double y1, double x2, double y2, double tol);
    virtual CMoxGePoint2d GetStartPt() const;
    virtual void GetStartArr(double p[2]) const;
    virtual void GetStartXY(double& x, double& y) const;
    virtual CMoxGePoint2d GetEndPt() const;
    virtual void GetEndArr(double p[2]) const;
    virtual void GetEndXY(double& x, double& y) const;
    virtual void GetArr(double s[2], double e[2]) const;
    virtual void GetXY(double& x1, double& y1, double& x2, double& y2) const;
    // length written in every case; false for a degenerate segment.
    virtual bool GetLength(double& length, double tol) const;
    // out = the unit direction (SetXY with 1e-6); false and out unchanged for
    // a degenerate segment.
    virtual bool GetDirectionVec(CMoxGeVector2d& out, double tol) const;
    virtual bool GetDirectionXY(double& dx, double& dy, double tol) const;
    // out = the unit vector from start to end; false and (0, 0) for a
    // degenerate segment.
    virtual bool GetDirection(double out[2], double tol) const;
    // out = (0, 0), then the crossing of this segment's infinite line with the
    // line through p along dir (anywhere on the lines). False, out (0, 0),
    // when the lines are parallel within tol or either has no direction.
    virtual bool IntersectLine(const CMoxGePoint2d& p, const CMoxGeVector2d& dir, double tol,
                               CMoxGePoint2d& out) const;
    // zxa509 on other (first) and this segment (second): false for a
    // degenerate segment (out untouched); else out = its point and code: 0
    // crossing within both, 1 meeting at an end, 2 only the lines cross (out
    // the crossing of the lines), 3 parallel (out (0, 0)).
    virtual bool IntersectSeg(const CMoxGeLineSeg2d& other, double tol, int& code,
                              CMoxGePoint2d& out) const;
    virtual void GetOffsetArr(double distance, double s[2], double e[2], double tol) const;
    // out = this segment moved parallel by distance to the right of its
    // direction (negative: left); the unmoved copy for a degenerate segment.
    virtual void GetOffset(CMoxGeLineSeg2d& out, double distance, double tol) const;
    virtual void GetMidPt(CMoxGePoint2d& out) const;
    virtual void GetMidArr(double out[2]) const;
    // The foot of the perpendicular from p onto the infinite line and p's
    // distance from it.
    virtual void GetPerpFoot(double foot[2], double& dist, const double p[2], double tol) const;
    // The common stretch of two collinear segments: -1 degenerate, 0 not
    // parallel, 1 parallel without common stretch, 2 touching in one point
    // (s), 3 common stretch from s to e (in this segment's direction where
    // they overlap partly).
    virtual int GetOverlap(CMoxGePoint2d& s, CMoxGePoint2d& e, const CMoxGeLineSeg2d& other,
                           double tol, double angtol) const;
    // False when |distance| is within tol of 0; else the segment becomes its
    // offset, true.
    virtual bool Offset(double distance, double tol);
    // Shortens by distance at both ends (type 0), the start (1) or the end
    // (2); negative lengthens. 0 done, or nothing when |distance| is within
    // tol of 0; 1 degenerate or 2 too short (unchanged).
    virtual int Trim(int type, double distance, double tol);
    // Both ends mirrored in the line through p along the unit direction dir.
    // Returns 0.
    virtual int Mirror(const double p[2], const double dir[2], double unused);
    virtual bool IsOnArr(const double p[2], double tol) const;
    virtual int ClassifyPt(const CMoxGePoint2d& p, double tol) const;
    // -1 degenerate segment, 0 p off the segment, 1 at an end, 2 strictly inside.
    virtual int ClassifyArr(const double p[2], double tol) const;
    // True when this segment and s-e overlap along a stretch (partly, one
    // containing the other, or the same extent); touching does not count.
    virtual bool OverlapSeg(const double s[2], const double e[2], double tol) const;
    // True when the directions are parallel within tol; opposite ones count.
    virtual bool IsParallel(const CMoxGeLineSeg2d& other, double tol) const;

    // The crossing of the two segments on both of them; false (out
    // unchanged) when they do not meet.
    bool IntersectSegPt(const CMoxGeLineSeg2d& other, double tol, CMoxGePoint2d& out) const;

    CMoxGePoint2d start;
    CMoxGePoint2d end;
};
