// The text entity (kind 5): one text of one or more lines (separated by
// CR LF) with its attribute block, and an optional part-list link block.
// The base point is the lower-left corner of the lowest line; the up
// direction is the left normal of the reading direction. The character
// height is the double held in the record's nInfo words.
#pragma once

#include "mox/CMoxEntity.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The text's attribute block (64 bytes in a stream).
#pragma pack(push, 1)
struct MoxEntStringAtr {
    std::int32_t len;        // 0: bytes of the text (CR LF included)
    double zah[2];           // 4: base point
    double vec[2];           // 20: reading direction, a unit vector
    double width;            // 36: width of one single-byte character
    double interval;         // 44: gap between characters
    double spacelines;       // 52: gap between lines
    std::int32_t pos;        // 60: alignment code 0..8 (row * 3 + column)
};
// The part-list link block (16 bytes in a stream).
struct MoxEntStringPdm {
    std::uint8_t pdmatr[3];  // 0: target flag, text place, match-mark kind
    std::uint8_t spare;      // 3
    std::int8_t pdmstp[4];   // 4: start character positions of the linked parts
    std::int8_t pdmetp[4];   // 8: end character positions
    std::int32_t pdmrec;     // 12: record number in the part list
};
#pragma pack(pop)
static_assert(sizeof(MoxEntStringAtr) == 64);
static_assert(offsetof(MoxEntStringAtr, zah) == 4);
static_assert(offsetof(MoxEntStringAtr, vec) == 20);
static_assert(offsetof(MoxEntStringAtr, width) == 36);
static_assert(offsetof(MoxEntStringAtr, interval) == 44);
static_assert(offsetof(MoxEntStringAtr, spacelines) == 52);
static_assert(offsetof(MoxEntStringAtr, pos) == 60);
static_assert(sizeof(MoxEntStringPdm) == 16);
static_assert(offsetof(MoxEntStringPdm, spare) == 3);
static_assert(offsetof(MoxEntStringPdm, pdmstp) == 4);
static_assert(offsetof(MoxEntStringPdm, pdmetp) == 8);
static_assert(offsetof(MoxEntStringPdm, pdmrec) == 12);

// True when the direction reads forward: its angle from +x lies in
// (-90, +90] degrees (within 0.000001 radians).
bool MoxIsReadableDirection(const ZxVector2d& d);

class CMoxEntString : public CMoxEntity {
public:
    // As the stream reader makes it: zero record and blocks.
    CMoxEntString();
    CMoxEntString(int pen, int code, double height, double width, double interval, const ZxPoint2d& base,
                  const ZxVector2d& direction, double spacing, const std::string& text, int datano, int sysatr1,
                  int sysatr2, const std::string& layer, int mojip, int exatr);
    // With the model link, the extension flags and the link block (applied
    // when exflg[0] is set).
    CMoxEntString(int pen, int code, double height, double width, double interval, const ZxPoint2d& base,
                  const ZxVector2d& direction, double spacing, const std::string& text, int datano, int sysatr1,
                  int sysatr2, const std::string& layer, const std::int16_t link[4], const std::int8_t exflg[4],
                  const MoxEntStringPdm& pdm, int mojip, int linkNo, int exatr);

    int GetLineType() const override { return 1; }
    int GetLineWidth() const override { return 1; }
    // The frame's corners P0 to P3 and P0 again; 0 when the text has no frame.
    int GetTextFrame(ZxPoint2d frame[5]) const override;
    void GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const override;
    // The link block.
    void GetTextStyle(MoxEntStringPdm& pdm) const { pdm = m_Pdm; }
    bool MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const override;
    // Base point, direction, height, width, line spacing, alignment code.
    void GetGeometry(int& kind, MoxEntInfo& geo) const override;
    // Option not 0 keeps a turned text readable; the mirror codes always do.
    void GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2, int& kind,
                        MoxEntInfo& geo) const override;
    // Mode 0 the base point; else the alignment point and the sizes.
    void Scale(int mode, const ZxPoint2d& base, double factor) override;
    // 0 the base point by v; 10 the base point to v.
    void Move(int code, const ZxPoint2d& v) override;
    // Stores base point, direction, height and width of GetTransformed.
    void Transform(int code, int option, double q0, double q1, double p0, double p1, double q2) override;
    int HitTest(int mode, const ZxPoint2d& pt, double tol) const override;
    bool InRect(const double rect[4], double tol) const override;
    // tol[0] for sizes and positions, tol[1] for the direction (null: 0.0001
    // and 0.000001).
    bool IsEqual(const CMoxEntity& other, const double* tol) const override;
    void ClipToRect(int mode, const double rect[4], std::vector<std::unique_ptr<CMoxEntity>>& out) const override;
    void Serialize(CArchive& ar) override;
    int ReadData(CArchive& ar, const MoxEntRecord* record) override;
    int GetDataSize(const int* selector) const override;
    void LogOut(CMoxLogOut& log, int filter, const void* context) const override;
    void SetGeometry(const MoxEntInfo& geo) override;

    void SetData(int code, double width, double interval, const ZxPoint2d& base, const ZxVector2d& direction,
                 double spacing, const std::string& text, bool withLink, const MoxEntStringPdm* pdm);
    void SetDataWithoutLink(int code, double width, double interval, const ZxPoint2d& base,
                            const ZxVector2d& direction, double spacing, const std::string& text);
    void SetLinkInfo(const MoxEntStringPdm& pdm);
    // Replaces the text only (the caller keeps its byte length).
    void ReplaceString(const std::string& text) { m_Str = text; }
    void GetData(int& code, double& width, double& interval, ZxPoint2d& base, ZxVector2d& direction,
                 double& spacing, std::string& text) const;
    const std::string& GetString() const { return m_Str; }
    // Sets the text and drops the link; 1.
    int SetString(const std::string& text);
    // Row and column of the alignment code; 1 for a negative code.
    int GetAlignRowColumn(int& row, int& column) const;
    ZxPoint2d GetAlignPoint() const;
    void SetAlignPoint(const ZxPoint2d& p);

    double GetHeight() const;
    void SetHeight(double height);

    MoxEntStringAtr m_Atr{};
    MoxEntStringPdm m_Pdm{};
    std::string m_Str;
    int m_StrokePenWidth = 1;
    std::string m_FontName;
    int m_FontWeight = 400;
    int m_FontFlag = 0;
};
