// Drawing entities: the 64-byte entity record every entity carries, the
// common base CMoxEntity with the attribute accessors, the model link, the
// cached extents and the virtual interface that the kinds override (line,
// circle, arc: CMoxEntLine.h, CMoxEntCircle.h).
//
// Transform codes shared by every kind (arguments code, option, q0, q1, p0,
// p1, q2): 0 move by (q0, q1), then turn about (p0, p1) by q2 degrees when
// |q2| > 0.0001; 10, 11 scale about (p0, p1) by q2; 12, 13 scale about
// (p0, p1) by q0 in x and q1 in y; 20 mirror in x = p0; 21 mirror in y = p1;
// 22 mirror in the line through (q0, q1) and (p0, p1); others leave the
// geometry as it is.
#pragma once

#include "geometry/zx_types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CMoxEntManager;
class CMoxGeLoop2d;
class CMoxLogOut;

// Entity kinds (m_Ent.syu).
enum MoxEntKind : int {
    kMoxEntPoint = 0,
    kMoxEntLine = 1,
    kMoxEntCircle = 2,
    kMoxEntArc = 3,
    kMoxEntEllipse = 4,
    kMoxEntString = 5,
    kMoxEntImage = 6,
};

// The entity record as it is stored in every drawing stream (64 bytes,
// little-endian).
#pragma pack(push, 1)
struct MoxEntRecord {
    std::int16_t syu;        // 0: kind
    std::int16_t pno;        // 2: pen; from 100 on a class in pno / 100
    char oldlayer[16];       // 4: layer name of older files
    std::int16_t datano;     // 20: 0 valid, -1 deleted (2 written by the export)
    std::int16_t sysatr1;    // 22
    std::int32_t sysatr2;    // 24
    std::int16_t nInfo[4];   // 28: line type, line width, ellipse segments, free
    std::int32_t byte;       // 36: size of the entity's data in a stream
    std::int32_t mojip;      // 40: section layout code
    std::int16_t iro;        // 44: colour code of the drawing record
    std::int16_t exatr;      // 46: text line alignment
    std::uint8_t rsv_48[4];  // 48
    std::int8_t exflg[4];    // 52: extension flags, 0 or 1
    std::uint8_t rsv_56[8];  // 56
};
#pragma pack(pop)
static_assert(sizeof(MoxEntRecord) == 64);
static_assert(offsetof(MoxEntRecord, pno) == 2);
static_assert(offsetof(MoxEntRecord, oldlayer) == 4);
static_assert(offsetof(MoxEntRecord, datano) == 20);
static_assert(offsetof(MoxEntRecord, sysatr1) == 22);
static_assert(offsetof(MoxEntRecord, sysatr2) == 24);
static_assert(offsetof(MoxEntRecord, nInfo) == 28);
static_assert(offsetof(MoxEntRecord, byte) == 36);
static_assert(offsetof(MoxEntRecord, mojip) == 40);
static_assert(offsetof(MoxEntRecord, iro) == 44);
static_assert(offsetof(MoxEntRecord, exatr) == 46);
static_assert(offsetof(MoxEntRecord, rsv_48) == 48);
static_assert(offsetof(MoxEntRecord, exflg) == 52);
static_assert(offsetof(MoxEntRecord, rsv_56) == 56);

// Draw parameters of an entity (colour rule, link-mark mode and colours).
struct MoxEntDrawParam {
    int mode = 0;
    int linkMode = 0;
    int colorA = 0;
    int colorB = 0;
    int linkColor1 = 0;
    int linkColor2 = 0;
    int linkColor3 = 0;
};

// Kind-dependent block of doubles: the geometry of GetGeometry and
// GetTransformed, and the entity info record of the container (point x, y;
// line start, end; circle centre, radius; arc centre, start, end; ...).
struct MoxEntInfo {
    double d[8] = {};
};

// The entity's attributes as the constructors and SetAttributes take them.
struct MoxEntAttr {
    int kind = 0;
    int pen = 0;
    std::int16_t nInfo[4] = {};
    int datano = 0;
    int sysatr1 = 0;
    int sysatr2 = 0;
    int byte = 0;
    std::string layer;
    std::int16_t link[4] = {};
    std::int8_t exflg[4] = {};
    int mojip = 0;
    int linkNo = -1;
    int exatr = 0;
};

// Coincidence tolerance of the entities.
inline constexpr double kMoxEntTol = 0.0001;
// Tolerance of bounding boxes and direction tests.
inline constexpr double kMoxEntBoxTol = 0.000001;

// One point under a transform code (see the head of this file).
ZxPoint2d MoxEntTransformPoint(int code, double q0, double q1, double p0, double p1, double q2,
                               const ZxPoint2d& pt);

class CMoxEntity {
public:
    CMoxEntity() = default;
    // Kind, pen, nInfo, delete flag, system attributes, byte count, layer,
    // section layout code and extra attribute; link zero, number -1.
    CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
               const std::string& layer, int mojip, int exatr);
    // The same with the model link and its record number.
    CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
               const std::string& layer, const std::int16_t link[4], int linkNo, int mojip, int exatr);
    // The same with the four extension flags.
    CMoxEntity(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2, int byte,
               const std::string& layer, const std::int16_t link[4], int linkNo, const std::int8_t exflg[4],
               int mojip, int exatr);
    virtual ~CMoxEntity() = default;

    CMoxEntity(const CMoxEntity&) = default;
    CMoxEntity& operator=(const CMoxEntity&) = default;

    // A new entity of a kind (line, circle, arc, text) with a default state; null
    // for the kinds this library does not hold.
    static std::unique_ptr<CMoxEntity> CreateByKind(int kind);

    // Fills the cached box from GetExtents and marks it valid.
    void CacheExtents();
    // The cached box, computed into the cache first (not marked valid) when
    // it is not valid.
    void GetCachedExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache);

    virtual double GetRadius() const { return 0; }
    virtual void SetLineWidth(int width);
    // 1 and nothing changed (the line moves one of its ends).
    virtual int SetEndPoint(int which, const ZxPoint2d& pt);
    virtual void SetAttributes(const MoxEntAttr& attr);
    // Fills kind, pen, nInfo, delete flag, system attributes, byte count,
    // layer, link and link number and section layout code.
    virtual void GetAttributes(MoxEntAttr& attr) const;
    virtual int GetKind() const { return m_Ent.syu; }
    // Only 0 and -1 are taken.
    virtual bool SetDeleteFlag(int flag);
    virtual int GetDeleteFlag() const { return m_Ent.datano; }
    virtual void SetLayer(const std::string& layer) { m_Layer = layer; }
    virtual void GetLayer(std::string& layer) const { layer = m_Layer; }
    // Pens 0 to 8; anything else is pen 0.
    virtual void SetPen(int pen);
    // Any code from 0 on (a class in code / 100).
    virtual void SetPenCode(int code);
    virtual int GetPen() const { return m_Ent.pno; }
    virtual void GetSysAttr(int& sysatr1, int& sysatr2) const;
    virtual void SetSysAttr(int sysatr1, int sysatr2);
    virtual void SetLineType(int type);
    virtual int GetLineType() const { return m_Ent.nInfo[0]; }
    virtual int GetLineWidth() const { return m_Ent.nInfo[1]; }
    // The four corners of a text's frame and the first again; 0 without one.
    virtual int GetTextFrame(ZxPoint2d[5]) const { return 0; }
    // The box of the entity's geometry; the cached box when asked and valid.
    // Mode 1 grows the box of a horizontal or vertical line.
    virtual void GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const;
    // The colour to draw in and the XOR flag (the result).
    virtual int GetDrawColor(int mode, int colorA, int colorB, int& color) const;
    virtual int GetPoints(ZxPoint2d pts[2]) const;
    virtual int GetCenter(ZxPoint2d& centre) const;
    virtual void SetLinkBits(std::uint64_t bits, int linkNo);
    virtual void SetLinkInts(std::int32_t a, std::int32_t b, int linkNo);
    virtual void SetLink(const std::int16_t link[4], int linkNo);
    virtual void GetLinkInts(std::int32_t& a, std::int32_t& b, int& linkNo) const;
    virtual void GetLink(std::int16_t link[4], int& linkNo) const;
    virtual bool SetExFlag(int index, int flag);
    virtual int GetExFlag(int index) const;
    // True when the given geometry of the type lies on this entity; the
    // covering geometry in `out`.
    virtual bool MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const;
    // The pieces left after removing the cutting geometry, appended to `out`.
    virtual int Split(int mode, const MoxEntInfo& cut, std::vector<std::unique_ptr<CMoxEntity>>& out) const;
    virtual void SetByteCount(int count);
    virtual void GetGeometry(int& kind, MoxEntInfo& geo) const;
    virtual void GetTransformed(int code, int option, double q0, double q1, double p0, double p1, double q2,
                                int& kind, MoxEntInfo& geo) const;
    virtual void Scale(int mode, const ZxPoint2d& base, double factor);
    // Move with the code m_Link[0].
    virtual void MoveSelected(const ZxPoint2d& offset);
    virtual void Move(int code, const ZxPoint2d& v);
    virtual void Transform(int code, int option, double q0, double q1, double p0, double p1, double q2);
    // 0 when the point lies within the tolerance of the entity, -1 else.
    virtual int HitTest(int mode, const ZxPoint2d& pt, double tol) const;
    // 0 when the entity is selected by the closed loop (loop mode: the
    // region kind; type 0 wholly inside, else touching it; selectAll 1 takes
    // any entity with a point inside), -1 when not. `part` tells which end of
    // a line lies inside (1 start, 2 end, else 0).
    virtual int TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int selectAll) const;
    virtual bool IsKind(int kind) const { return kind == m_Ent.syu; }
    // True when the entity lies in the rectangle (min x, min y, max x, max
    // y) widened by the tolerance.
    virtual bool InRect(const double rect[4], double tol) const;
    // True when the entities agree in their attributes (and the kinds in
    // their geometry) within the tolerance.
    virtual bool IsEqual(const CMoxEntity& other, const double* tol) const;
    // The parts inside the rectangle, as new entities appended to `out`.
    virtual void ClipToRect(int mode, const double rect[4], std::vector<std::unique_ptr<CMoxEntity>>& out) const;
    // Writes the entity's fields to the log (filter 0 every entity, k + 1
    // only entities of kind k).
    virtual void LogOut(CMoxLogOut& log, int filter, const void* context) const;
    // 64; the kinds: their geometry size (selector not 0) or that plus 64.
    virtual int GetDataSize(const int* selector) const;
    // Sets the geometry from an info block of the kind.
    virtual void SetGeometry(const MoxEntInfo& geo);

    // Storing: the record (its byte count set to the payload size) and the
    // payload; loading: the record and the payload. A short read or an
    // archive of the other direction raises CFileException.
    virtual void Serialize(CArchive& ar);
    // Takes the given record (when there is one; else reads a record from
    // the archive) and reads the payload. GetDataSize of the whole entity
    // with a record given, of the payload alone without.
    virtual int ReadData(CArchive& ar, const MoxEntRecord* record);

    MoxEntRecord m_Ent{};
    std::int16_t m_Link[4] = {};
    std::int32_t m_LinkNo = -1;
    std::int32_t m_ColorOffset = 0;
    std::int32_t m_LoopTestMode = 0;
    bool m_ExtentsValid = false;
    ZxPoint2d m_ExtentsMin{};
    ZxPoint2d m_ExtentsMax{};
    std::string m_Layer;
    CMoxEntManager* m_Owner = nullptr;

protected:
    // One field line of the dump: label padded to byte 62, ": ", the member
    // name padded to 15 characters, the value.
    static void LogField(CMoxLogOut& log, int level, const char* label, const char* member, const std::string& value);
    // Number of doubles of the kind's stream payload (its geometry block).
    virtual int PayloadDoubles() const { return 0; }
    // The attributes of this entity for a piece made by Split or ClipToRect:
    // pen, nInfo, delete flag, system attributes and layer; no link.
    MoxEntAttr PieceAttributes() const;
    // Fills the cached box when asked and valid; true then.
    bool CachedExtents(ZxPoint2d& min, ZxPoint2d& max, bool useCache) const;
};
