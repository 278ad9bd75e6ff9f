// The small value classes every geometry class of the class library stands
// on: 2D and 3D points and vectors. Each is a thin wrapper over the zx
// routines: it stores its coordinates, hands them to a routine and keeps the
// result. Lengths in millimetres, angles in radians; every comparison takes
// its tolerance and is inclusive (v lies within tol of w when
// w - tol <= v <= w + tol).
//
// A 2D vector is always (0, 0) or of unit length: every setter normalises. A
// 3D vector is normalised only by the operations that say so. Setters refuse
// a zero vector (false, the vector keeps its value).
//
// The operations are virtual in the order the class library lists them; the
// 3D point is the base of the B-rep vertex.
#pragma once

#include "geometry/zx_types.h"

class CMoxGeLineSeg3d;
class CMoxGeVector2d;
class CMoxGeVector3d;

// -------------------------------------------------------------- 2D point --

class CMoxGePoint2d {
public:
    CMoxGePoint2d() { SetXY(0.0, 0.0); }
    CMoxGePoint2d(const CMoxGePoint2d&) = default;
    CMoxGePoint2d& operator=(const CMoxGePoint2d&) = default;
    virtual ~CMoxGePoint2d() = default;

    virtual void SetArr(const double p[2]);
    virtual void SetXY(double px, double py);
    virtual void Clear();
    // dst.SetArr with this point's coordinates.
    virtual void CopyTo(CMoxGePoint2d& dst) const;
    virtual void GetArr(double p[2]) const;
    virtual void GetXY(double& px, double& py) const;
    // The unit vector from this point to `to`; (0, 0) when they are the same point.
    virtual void GetVectorTo(CMoxGeVector2d& out, const CMoxGePoint2d& to) const;
    // dist = the distance with the axis shortcut of zx_dist2d_tol, written in
    // every case; false when the points coincide within tol.
    virtual bool GetDistance(double& dist, const CMoxGePoint2d& other, double tol) const;
    // out = this + along dir + left (-dir.y, dir.x); dir is used as passed.
    virtual void GetOffsetPoint(CMoxGePoint2d& out, const CMoxGeVector2d& dir, double along,
                                double left) const;
    // The centres of the two circles of the radius through this point and
    // other: out[0] left, out[1] right of the line from this point to other.
    // Returns the code of the right-hand call (0 found, 1 the points coincide,
    // 2 radius within tol of 0, 3 radius shorter than half the distance); an
    // out point is written only when its own call found it.
    virtual int GetSidePoints(CMoxGePoint2d out[2], const CMoxGePoint2d& other, double radius,
                              double tol) const;
    virtual bool IsEqualPt(const CMoxGePoint2d& other, double tol) const;
    virtual bool IsEqualXY(double px, double py, double tol) const;

    // The point as the kernel's record.
    ZxPoint2d Rec() const { return ZxPoint2d{x, y}; }

    double x;
    double y;
};

// ------------------------------------------------------------- 2D vector --

class CMoxGeVector2d {
public:
    CMoxGeVector2d() : x(0.0), y(0.0) {}
    CMoxGeVector2d(const CMoxGeVector2d&) = default;
    CMoxGeVector2d& operator=(const CMoxGeVector2d&) = default;
    // SetXY(vx, vy, 1e-6): components both within 1e-6 of 0 give (0, 0).
    CMoxGeVector2d(double vx, double vy);
    // SetArr(v, 1e-6).
    explicit CMoxGeVector2d(const double v[2]);
    virtual ~CMoxGeVector2d() = default;

    virtual bool SetFromPts(const CMoxGePoint2d& from, const CMoxGePoint2d& to, double tol);
    virtual bool SetFromXY(double x1, double y1, double x2, double y2, double tol);
    virtual bool SetArr(const double v[2], double tol);
    // False (unchanged) when both components lie within tol of 0; else stores
    // them normalised.
    virtual bool SetXY(double vx, double vy, double tol);
    // Scales to length 1; (0, 0) stays (0, 0).
    virtual void Normalize();
    virtual void GetArr(double v[2]) const;
    virtual void GetXY(double& vx, double& vy) const;
    virtual double DotVec(const CMoxGeVector2d& v) const;
    virtual double Dot(double vx, double vy) const;
    virtual double CrossVec(const CMoxGeVector2d& v) const;
    // this.x vy - this.y vx.
    virtual double Cross(double vx, double vy) const;
    // out = this vector turned by +90 degrees (a new vector).
    virtual void GetPerpVector(CMoxGeVector2d& out) const;
    // out = the reversed vector (a new vector).
    virtual void GetReverse(CMoxGeVector2d& out) const;
    virtual double AngleToVec(const CMoxGeVector2d& v) const;
    // The signed angle from this vector to (vx, vy), -pi .. pi, negative when
    // the cross product is below -1e-6. 0 when either vector is (0, 0).
    virtual double AngleTo(double vx, double vy) const;
    // The same counted counter-clockwise, 0 .. 2 pi: 2 pi - |angle| when the
    // raw cross product is below 0.
    virtual double AngleTo2Pi(double vx, double vy) const;
    // out = a new vector set (with tol) to this one turned counter-clockwise.
    virtual void GetRotated(CMoxGeVector2d& out, double angle, double tol) const;

    ZxVector2d Rec() const { return ZxVector2d{x, y}; }

    double x;
    double y;
};

// -------------------------------------------------------------- 3D point --

class CMoxGePoint3d {
public:
    CMoxGePoint3d() { SetXYZ(0.0, 0.0, 0.0); }
    CMoxGePoint3d(const CMoxGePoint3d&) = default;
    CMoxGePoint3d& operator=(const CMoxGePoint3d&) = default;
    virtual ~CMoxGePoint3d() = default;

    // Coordinate i: 0 x, 1 y, 2 z; any other index is ignored.
    virtual void SetAt(int i, double value);
    virtual void SetArr(const double p[3]);
    virtual void SetXYZ(double px, double py, double pz);
    virtual void SetX(double value);
    virtual void SetY(double value);
    virtual void SetZ(double value);
    virtual void Clear();
    // out = a new vector: the unit vector from this point to `to`, or
    // (0, 0, 0) when they coincide within tol.
    virtual void GetVectorTo(CMoxGeVector3d& out, const CMoxGePoint3d& to, double tol) const;
    virtual const double* GetCoords() const;
    virtual double* GetCoords();
    // Coordinate i; 0 for an index other than 0, 1, 2.
    virtual double GetAt(int i) const;
    virtual void GetArr(double p[3]) const;
    virtual void GetXYZ(double& px, double& py, double& pz) const;
    virtual double GetX() const;
    virtual double GetY() const;
    virtual double GetZ() const;
    virtual bool IsEqualPt(const CMoxGePoint3d& other, double tol) const;
    virtual bool IsEqualXYZ(double px, double py, double pz, double tol) const;
    // out = this + distance dir; dir is used as passed, not normalised.
    virtual void GetOffsetPoint(CMoxGePoint3d& out, const CMoxGeVector3d& dir, double distance) const;
    // |other - this|.
    virtual double GetDistance(const CMoxGePoint3d& other, double tol) const;
    // Adds v's components to the coordinates.
    virtual void Move(const CMoxGeVector3d& v);

    ZxPoint3d Rec() const { return ZxPoint3d{m_xyz[0], m_xyz[1], m_xyz[2]}; }

protected:
    double m_xyz[3];
};

// ------------------------------------------------------------- 3D vector --

class CMoxGeVector3d {
public:
    CMoxGeVector3d() : m_xyz{0.0, 0.0, 0.0} {}
    CMoxGeVector3d(const CMoxGeVector3d&) = default;
    CMoxGeVector3d& operator=(const CMoxGeVector3d&) = default;
    virtual ~CMoxGeVector3d() = default;

    // SetArr(v's components, 1e-6): false (unchanged) for a zero source.
    virtual bool SetVec(const CMoxGeVector3d& v);
    // SetFromArr(seg's start point, seg's end point, tol).
    virtual bool SetFromSeg(const CMoxGeLineSeg3d& seg, double tol);
    virtual bool SetFromPts(const CMoxGePoint3d& from, const CMoxGePoint3d& to, double tol);
    // The unit vector from `from` to `to`; false (unchanged) when they
    // coincide within tol.
    virtual bool SetFromArr(const double from[3], const double to[3], double tol);
    virtual bool SetArr(const double v[3], double tol);
    // False (unchanged) when all three components lie within tol of 0; else
    // stores them as they are.
    virtual bool SetXYZ(double vx, double vy, double vz, double tol);
    // Divides by the length and returns the former length; (0, 0, 0) stays
    // and gives 0.
    virtual double Normalize();
    virtual void Negate();
    // Component i: 0 x, 1 y, 2 z; 0 for any other index.
    virtual double GetAt(int i) const;
    virtual const double* GetCoords() const;
    virtual double* GetCoords();
    virtual void GetArr(double v[3]) const;
    virtual void GetXYZ(double& vx, double& vy, double& vz) const;
    virtual double GetX() const;
    virtual double GetY() const;
    virtual double GetZ() const;
    // The angle between the vectors, 0 .. pi.
    virtual double AngleTo(const CMoxGeVector3d& v) const;
    virtual double DotVec(const CMoxGeVector3d& v) const;
    virtual double Dot(double vx, double vy, double vz) const;
    // out = the unit cross product this x v (SetXYZ with 1e-6); false and out
    // unchanged for parallel vectors.
    virtual bool CrossVec(const CMoxGeVector3d& v, CMoxGeVector3d& out) const;
    // The unit cross product this x (vx, vy, vz); (0, 0, 0) for parallel vectors.
    virtual void Cross(double vx, double vy, double vz, double& rx, double& ry, double& rz) const;
    // out.SetArr(this vector turned about the unit axis by angle, 1e-6),
    // right-hand rule; the length is kept.
    virtual void GetRotated(const CMoxGeVector3d& axis, double angle, CMoxGeVector3d& out) const;

    ZxVector3d Rec() const { return ZxVector3d{m_xyz[0], m_xyz[1], m_xyz[2]}; }

protected:
    double m_xyz[3];
};
