// The 3D segment of the class library: a start and an end point, with the
// point classification, collinear relation and intersection that the roof
// outlines, grid lines and reference lines need. A segment whose ends
// coincide within the tolerance an operation is given is degenerate for that
// operation; storing one is allowed. Each operation forwards to the zx
// routines.
#pragma once

#include "mox/MoxGePoint.h"

class CMoxGeLineSeg3d {
public:
    // Both ends (0, 0, 0).
    CMoxGeLineSeg3d() = default;
    CMoxGeLineSeg3d(const CMoxGeLineSeg3d&) = default;
    CMoxGeLineSeg3d& operator=(const CMoxGeLineSeg3d&) = default;
    virtual ~CMoxGeLineSeg3d() = default;

    virtual void SetStartPt(const CMoxGePoint3d& p);
    virtual void SetStartXYZ(double x, double y, double z);
    virtual void SetEndPt(const CMoxGePoint3d& p);
    virtual void SetEndXYZ(double x, double y, double z);
    // SetXYZ with the six values.
    virtual bool SetArr(const double a[3], const double b[3], double tol);
    // False (unchanged) when a and b are equal within tol in every
    // coordinate; else sets both.
    virtual bool SetPt(const CMoxGePoint3d& a, const CMoxGePoint3d& b, double tol);
    // Stores both ends in every case; false when they coincide within tol.
    virtual bool SetXYZ(double x1, double y1, double z1, double x2, double y2, double z2, double tol);
    virtual CMoxGePoint3d GetStartPt() const;
    virtual void GetStartXYZ(double& x, double& y, double& z) const;
    virtual CMoxGePoint3d GetEndPt() const;
    virtual void GetEndXYZ(double& x, double& y, double& z) const;
    // The three coordinates of the start point (which = 0) or of the end
    // point (any other value).
    virtual const double* GetCoords(int which) const;
    virtual double* GetCoords(int which);
    virtual void GetXYZ(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
    // The plan positions (x, y) of both ends.
    virtual void GetPts2d(CMoxGePoint2d& s, CMoxGePoint2d& e) const;
    // The unit vector from start to end; (0, 0, 0) when they coincide within 1e-6.
    virtual CMoxGeVector3d GetVector() const;
    // True when each end of other equals (within tol) one end of this segment.
    virtual bool IsSameSeg(const CMoxGeLineSeg3d& other, double tol) const;
    virtual int RelateSeg(const CMoxGeLineSeg3d& other, double tol) const;
    // The relation of this segment to p1-p2: -2 either is degenerate, -1 not
    // on one line, 30 the same ends, 21 p1-p2 lies within this segment, 22
    // this segment lies within p1-p2, 0 on one line otherwise (partly
    // overlapping or apart).
    virtual int RelateArr(const double p1[3], const double p2[3], double tol) const;
    virtual int ClassifyPt(const CMoxGePoint3d& p, double tol) const;
    // -1 degenerate segment, 0 q off the segment's line, 1 at the start, 2 at
    // the end, 3 strictly inside, 4 on the line outside the segment.
    virtual int ClassifyArr(const double q[3], double tol) const;
    // The plan test: -1 degenerate, 0 off, 1 at an end, 2 inside.
    virtual int ClassifyPt2d(const CMoxGePoint2d& p, double tol) const;
    // Both ends moved by distance times dir as passed (not normalised).
    virtual void Move(const CMoxGeVector3d& dir, double distance);
    // zx_seg_intersect3d with mode, this segment and other; returns its
    // status (0 found, 1 none, -1 a segment shorter than tol, -2 parallel,
    // -3 skew). out receives the point only on status 0.
    virtual int IntersectSeg(int mode, const CMoxGeLineSeg3d& other, double tol, CMoxGePoint3d& out) const;

    // The segment as the kernel's record.
    ZxSeg3d Rec() const { return ZxSeg3d{start.Rec(), end.Rec()}; }

    CMoxGePoint3d start;
    CMoxGePoint3d end;
};
