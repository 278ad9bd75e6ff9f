// The circle (kind 2: centre and radius) and the arc (kind 3: centre, start
// and end point, counter-clockwise from start to end; the radius is the
// distance from the centre to the start point).
#pragma once

#include "mox/CMoxEntity.h"

class CMoxEntCircle : public CMoxEntity {
public:
    static constexpr int kDataSize = 24;

    CMoxEntCircle() = default;
    CMoxEntCircle(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                  const std::string& layer, const ZxPoint2d& centre, double radius, int mojip = 0);

    double GetRadius() const override { return m_r; }
    void GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const override;
    int GetCenter(ZxPoint2d& centre) const override;
    bool MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const override;
    int Split(int mode, const MoxEntInfo& cut, std::vector<std::unique_ptr<CMoxEntity>>& out) const override;
    void GetGeometry(int& kind, MoxEntInfo& geo) const override;
    void GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2, int& kind,
                        MoxEntInfo& geo) const override;
    void Scale(int mode, const ZxPoint2d& base, double factor) override;
    // 0 the centre by v; 10 the centre to v; 11 the radius to |v - centre|.
    void Move(int code, const ZxPoint2d& v) override;
    void Transform(int code, int option, double q0, double q1, double p0, double p1, double q2) override;
    int HitTest(int mode, const ZxPoint2d& pt, double tol) const override;
    int TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int selectAll) const override;
    void LogOut(CMoxLogOut& log, int filter, const void* context) const override;
    bool IsEqual(const CMoxEntity& other, const double* tol) const override;
    int GetDataSize(const int* selector) const override;
    void SetGeometry(const MoxEntInfo& geo) override;

    void SetData(const ZxPoint2d& centre, double radius);
    void GetData(ZxPoint2d& centre, double& radius) const;

    ZxPoint2d m_cxy{};
    double m_r = 0;

protected:
    int PayloadDoubles() const override { return 3; }
};

class CMoxEntArc : public CMoxEntity {
public:
    static constexpr int kDataSize = 48;

    CMoxEntArc() = default;
    CMoxEntArc(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, const std::string& layer,
               const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end, int mojip = 0);

    double GetRadius() const override;
    void GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const override;
    int GetPoints(ZxPoint2d pts[2]) const override;
    int GetCenter(ZxPoint2d& centre) const override;
    bool MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const override;
    void GetGeometry(int& kind, MoxEntInfo& geo) const override;
    // The mirror codes swap start and end so that the arc stays counter-clockwise.
    void GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2, int& kind,
                        MoxEntInfo& geo) const override;
    void Scale(int mode, const ZxPoint2d& base, double factor) override;
    // 0 all three points by v; 10 all three points to v.
    void Move(int code, const ZxPoint2d& v) override;
    void Transform(int code, int option, double q0, double q1, double p0, double p1, double q2) override;
    int HitTest(int mode, const ZxPoint2d& pt, double tol) const override;
    int TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int selectAll) const override;
    void LogOut(CMoxLogOut& log, int filter, const void* context) const override;
    bool IsEqual(const CMoxEntity& other, const double* tol) const override;
    int GetDataSize(const int* selector) const override;
    void SetGeometry(const MoxEntInfo& geo) override;

    void SetData(const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end);
    void GetData(ZxPoint2d& centre, ZxPoint2d& start, ZxPoint2d& end) const;
    // Angles (radians, -pi to pi) from +x to the start and to the end point.
    void GetAngles(double& start, double& end) const;

    ZxPoint2d m_cxy{};
    ZxPoint2d m_sxy{};
    ZxPoint2d m_exy{};

protected:
    int PayloadDoubles() const override { return 6; }
};
