// The line entity (kind 1): a segment from m_sxy to m_exy.
#pragma once

#include "mox/CMoxEntity.h"

class CMoxEntLine : public CMoxEntity {
public:
    static constexpr int kDataSize = 32;

    CMoxEntLine() = default;
    CMoxEntLine(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, const std::string& layer,
                const ZxPoint2d& start, const ZxPoint2d& end, int mojip = 0);
    CMoxEntLine(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, const std::string& layer,
                const std::int16_t link[4], int linkNo, const ZxPoint2d& start, const ZxPoint2d& end, int mojip = 0);

    // which 0 the start, else the end; 0 (unchanged) when the line would
    // become zero-length, 1 when changed.
    int SetEndPoint(int which, const ZxPoint2d& pt) override;
    void GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const override;
    int GetPoints(ZxPoint2d pts[2]) const override;
    int GetCenter(ZxPoint2d& centre) const override;
    bool MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const override;
    int Split(int mode, const MoxEntInfo& cut, std::vector<std::unique_ptr<CMoxEntity>>& out) const override;
    void GetGeometry(int& kind, MoxEntInfo& geo) const override;
    void GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2, int& kind,
                        MoxEntInfo& geo) const override;
    void Scale(int mode, const ZxPoint2d& base, double factor) override;
    // 0 both ends by v, 1 the start, 2 the end; 11 the start to v, 12 the end.
    void Move(int code, const ZxPoint2d& v) override;
    // Stores both ends, or only the end that m_Link[0] selects (1, 2).
    void Transform(int code, int option, double q0, double q1, double p0, double p1, double q2) override;
    int HitTest(int mode, const ZxPoint2d& pt, double tol) const override;
    int TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int selectAll) const override;
    bool InRect(const double rect[4], double tol) const override;
    void LogOut(CMoxLogOut& log, int filter, const void* context) const override;
    bool IsEqual(const CMoxEntity& other, const double* tol) const override;
    void ClipToRect(int mode, const double rect[4], std::vector<std::unique_ptr<CMoxEntity>>& out) const override;
    int GetDataSize(const int* selector) const override;
    void SetGeometry(const MoxEntInfo& geo) override;

    void SetData(const ZxPoint2d& start, const ZxPoint2d& end);
    void GetData(ZxPoint2d& start, ZxPoint2d& end) const;

    ZxPoint2d m_sxy{};
    ZxPoint2d m_exy{};

protected:
    int PayloadDoubles() const override { return 4; }
};
