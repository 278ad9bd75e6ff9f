// The growable point lists of the class library and the converter that hands
// a list's points to the zx routines as a flat buffer.
//
// CMoxGePoint2dArray keeps 2D points in insertion order and can refuse a point
// already present within a tolerance. Beside the points it can keep a grid
// map, switched on by a grid scale g > 0 that the owner sets before filling
// the list: cell (trunc(g x), trunc(g y)) -> index of the last point in that
// cell. With the map, Find (and so the duplicate test of AddXY) is a lookup by
// cell, not by tolerance: a point anywhere in the same cell is found, a point
// within tol in the next cell is not. The map always describes the points
// the list holds: every operation that removes, moves or replaces points
// brings it up to date.
//
// CMoxGePoint3dArray is the 3D list; its duplicate test is always a scan.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGePoint.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// ------------------------------------------------------------- 2D list ----

class CMoxGePoint2dArray {
public:
    // An empty list with the duplicate rule, grid scale 0.
    explicit CMoxGePoint2dArray(bool allowDuplicates);
    // Copies points, duplicate rule, grid scale and grid map.
    CMoxGePoint2dArray(const CMoxGePoint2dArray&) = default;
    CMoxGePoint2dArray& operator=(const CMoxGePoint2dArray&) = default;
    virtual ~CMoxGePoint2dArray() = default;

    // Removes all points and empties the grid map.
    virtual void RemoveAll();
    // Stores the duplicate rule, then RemoveAll (the derived class's own).
    virtual void Init(bool allowDuplicates);
    virtual bool AddPt(const CMoxGePoint2d& p, double tol);
    virtual bool AddArr(const double p[2], double tol);
    // Appends (x, y) unless duplicates are barred and Find finds it; false
    // when refused.
    virtual bool AddXY(double x, double y, double tol);
    // Replaces point i; false for an invalid index.
    virtual bool SetAtArr(int i, const double p[2]);
    // Empties the list and adds the n points with AddArr (tol 0.0001), so
    // barred duplicates are dropped. n <= 0 leaves the list empty.
    virtual bool SetPoints(int n, const ZxPoint2d* pts);
    // The points become a copy of v (no duplicate test).
    virtual void SetPointVector(const std::vector<CMoxGePoint2d>& v);
    virtual bool RemoveArr(const double p[2], double tol);
    // Removes the point Find finds; false when none.
    virtual bool RemoveXY(double x, double y, double tol);
    virtual bool RemoveLast();
    // Removes point i (the later ones move down); false for an invalid index.
    virtual bool RemoveAt(int i);
    virtual int GetCount() const;
    // Copies the first min(n, count) points to pts and sets n = count; true
    // when all of them fitted.
    virtual bool GetPoints(int& n, ZxPoint2d* pts) const;
    // The out values are 0 and the result false for an invalid index.
    virtual bool GetAtPt(int i, CMoxGePoint2d& p) const;
    virtual bool GetAtArr(int i, double p[2]) const;
    virtual bool GetAtXY(int i, double& x, double& y) const;
    virtual void GetPointVector(std::vector<CMoxGePoint2d>& v) const;
    // The distance of points i and j (GetDistance with tol); 0 for an invalid
    // index or i = j.
    virtual double GetDistanceBetween(int i, int j, double tol) const;
    // False when empty; else the extent, a coordinate moving the bound only
    // when it lies beyond it by more than tol.
    virtual bool GetExtent(double tol, double min[2], double max[2]) const;
    // Every point replaced by its foot on the line through p with unit
    // direction dir, feet equal within 0.0001 to an earlier one dropped; then
    // sorted along dir when sort is true. False for an empty list.
    virtual bool ProjectOntoLine(const double p[2], const double dir[2], bool sort);
    virtual bool IsValidIndex(int i) const;
    virtual int FindArr(const double p[2], double tol) const;
    virtual int FindPt(const CMoxGePoint2d& p, double tol) const;
    // With a grid scale > 0: the index the grid map holds for (x, y)'s cell
    // (tol unused); else the first point equal within tol. -1 when none.
    virtual int Find(double x, double y, double tol) const;

    // Orders the points along the unit direction dir (ties within 0.1f by
    // the coordinate across it); mode 1 also projects them onto the line
    // through the origin along dir. Points within 0.0001 of the one before
    // are dropped. False (list unchanged) for a zero direction.
    bool SortAlongDirection(const double dir[2], int mode);
    // SortAlongDirection along the unit vector from a to b; false (list
    // unchanged) when a and b are the same point.
    bool SortAlongPoints(const double a[2], const double b[2], int mode);

    // > 0 switches the grid map on; set by the owner before filling the list.
    int m_nGridScale = 0;

protected:
    // The grid key of (x, y) for grid scale g.
    static std::int64_t GridKey(double x, double y, int g);
    // The points as the kernel's records.
    std::vector<ZxPoint2d> Records() const;
    // Empties points and grid map (the base's RemoveAll, never the derived one).
    void ClearPoints();
    // Appends without the duplicate test, keeping the grid map.
    void AppendRaw(double x, double y);
    // Rebuilds the grid map after points were removed, moved or replaced.
    void PointsChanged();

    std::vector<CMoxGePoint2d> m_points;
    bool m_bAllowDuplicates = false;
    std::unordered_map<std::int64_t, int> m_gridMap;
};

// ------------------------------------------------------------- 3D list ----

class CMoxGePoint3dArray {
public:
    explicit CMoxGePoint3dArray(bool allowDuplicates) : m_bAllowDuplicates(allowDuplicates) {}
    CMoxGePoint3dArray(const CMoxGePoint3dArray&) = default;
    CMoxGePoint3dArray& operator=(const CMoxGePoint3dArray&) = default;
    // Virtual, so that a derived list deleted through this class is released whole.
    virtual ~CMoxGePoint3dArray() = default;

    virtual void RemoveAll();
    virtual bool AddXYZ(double x, double y, double z, double tol, bool allow);
    virtual bool AddArr(const double p[3], double tol, bool allow);
    // Refused (false) only when neither allow nor the list's own rule admits
    // duplicates and p is already present within tol; else appended.
    virtual bool AddPt(const CMoxGePoint3d& p, double tol, bool allow);
    // AddArr of each of other's points in order; returns other's count.
    virtual int AddArray(const CMoxGePoint3dArray& other, double tol, bool allow);
    virtual bool RemoveLast();
    // Address of point i's coordinates; null for an invalid index.
    virtual const double* GetCoordsAt(int i) const;
    virtual bool GetAtArr(int i, double p[3]) const;
    // The outs are 0 and the result false for an invalid index.
    virtual bool GetAtXYZ(int i, double& x, double& y, double& z) const;
    virtual bool GetAtPt(int i, CMoxGePoint3d& p) const;
    virtual bool IsValidIndex(int i) const;
    virtual int FindArr(const double p[3], double tol) const;
    virtual int FindPt(const CMoxGePoint3d& p, double tol) const;
    // The first point equal within tol; -1 when none.
    virtual int Find(double x, double y, double z, double tol) const;
    // Every point moved by distance times dir's components; false when empty.
    virtual bool MoveAll(const CMoxGeVector3d& dir, double distance);

    int GetCount() const { return static_cast<int>(m_points.size()); }

protected:
    std::vector<CMoxGePoint3d> m_points;
    bool m_bAllowDuplicates;
};

// ----------------------------------------------------------- converter ----

// Copies a point list into one malloc'ed buffer of coordinates: count pairs
// (x, y) or triples (x, y, z). The owner reads the public fields; the
// destructor frees the buffers.
class CMoxGeVectorConv {
public:
    CMoxGeVectorConv() = default;
    CMoxGeVectorConv(const CMoxGeVectorConv&) = delete;
    CMoxGeVectorConv& operator=(const CMoxGeVectorConv&) = delete;
    virtual ~CMoxGeVectorConv();

    // Fills the buffer from the list (a buffer from an earlier call is freed
    // first) and returns the count; 0 allocates nothing. Throws std::bad_alloc
    // when the buffer cannot be had.
    int ConvertPoints2d(const CMoxGePoint2dArray& pts);
    int ConvertPoints3d(const CMoxGePoint3dArray& pts);

    double* m_pSpare = nullptr;   // never filled here; freed when set
    double* m_pCoords = nullptr;  // count pairs or triples
    int m_nCount = 0;

private:
    void Reset(int n, int perPoint);
};
