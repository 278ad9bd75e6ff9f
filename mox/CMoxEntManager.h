// CMoxEntManager: the container of drawing entities. An ordered list of
// entities that it owns (indexes stay valid while entities are only marked
// deleted), the 256-byte drawing header, the undo store of additions and
// deletions and a few drawing settings. Containers are values: copying or
// assigning one copies its header, its valid entities and its undo history.
//
// Ranges of entities are a first index and an end index that is not
// included; an end index of -1 means the count. Rectangles are minimum x,
// minimum y, maximum x, maximum y.
#pragma once

#include "mox/CMoxEntity.h"
#include "mox/CMoxUndoRedo.h"
#include "mox/MoxEntDimension.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CFile;
class CMoxGeLoop2d;
class CMoxGePoint2dArray;
struct MoxJointBoltGroup;
struct MoxJointFigureData;
struct MoxJointFigureSettings;
struct MoxJointPlateData;
struct MoxPendingDimension;

// True when the path names an existing file or folder.
bool MoxFileExists(const std::string& path);

// The drawing header as a drawing file stores it (256 bytes, little-endian).
#pragma pack(push, 1)
struct MoxEntHeader {
    std::int32_t entityCount;    // 0: entity blocks of a drawing file
    std::uint8_t layerCount;     // 4: layer records of a drawing file
    std::uint8_t rsv_5[3];       // 5
    std::int16_t paperCode;      // 8: -1 without a paper frame
    std::int16_t scale;          // 10
    double extents[4];           // 12: min x, min y, max x, max y
    double paperFrame[4];        // 44
    double paperCenter[2];       // 76
    std::uint8_t rsv_92[32];     // 92
    char drawingName[96];        // 124: at most 95 bytes and a zero
    std::int32_t dimGroupCount;  // 220: dimension groups of a figure file
    std::int32_t textCount;      // 224: drawing texts of a figure file
    std::uint8_t rsv_228[4];     // 228
    std::int16_t textStyle;      // 232: text style code of a figure file
    std::uint8_t rsv_234[4];     // 234
    std::int16_t fileVersion;    // 238
    std::int32_t penRule;        // 240: kept as it is
    std::uint8_t rsv_244[12];    // 244
};
#pragma pack(pop)
static_assert(sizeof(MoxEntHeader) == 256);
static_assert(offsetof(MoxEntHeader, layerCount) == 4);
static_assert(offsetof(MoxEntHeader, rsv_5) == 5);
static_assert(offsetof(MoxEntHeader, paperCode) == 8);
static_assert(offsetof(MoxEntHeader, scale) == 10);
static_assert(offsetof(MoxEntHeader, extents) == 12);
static_assert(offsetof(MoxEntHeader, paperFrame) == 44);
static_assert(offsetof(MoxEntHeader, paperCenter) == 76);
static_assert(offsetof(MoxEntHeader, rsv_92) == 92);
static_assert(offsetof(MoxEntHeader, drawingName) == 124);
static_assert(offsetof(MoxEntHeader, dimGroupCount) == 220);
static_assert(offsetof(MoxEntHeader, textCount) == 224);
static_assert(offsetof(MoxEntHeader, rsv_228) == 228);
static_assert(offsetof(MoxEntHeader, textStyle) == 232);
static_assert(offsetof(MoxEntHeader, rsv_234) == 234);
static_assert(offsetof(MoxEntHeader, fileVersion) == 238);
static_assert(offsetof(MoxEntHeader, penRule) == 240);
static_assert(offsetof(MoxEntHeader, rsv_244) == 244);

// The extents of a header after a reset: the first growth takes a box whole.
inline constexpr double kMoxEntHeaderNoExtent = 999999999999.9;

class CMoxEntManager {
public:
    CMoxEntManager();
    CMoxEntManager(const CMoxEntManager& other);
    CMoxEntManager& operator=(const CMoxEntManager& other);
    virtual ~CMoxEntManager();

    // ---- header ----
    // Zeroes the header; scale 1, paper code -1, extents reset.
    void ResetHeader();
    void SetHeader(const MoxEntHeader& header) { m_Header = header; }
    const MoxEntHeader& GetHeader() const { return m_Header; }
    // Taken only when above 0.
    void SetScale(int scale);
    // Cut to 95 bytes.
    void SetName(const std::string& name);
    // code % 10 != 0: the paper frame and its centre; code 10: the extents
    // become the rectangle; else the extents grow by it.
    void UpdateHeaderRect(int code, const double rect[4]);
    // Mode 0 the extents, 1 the paper frame, else their union when the
    // paper frame is set.
    void GetFrameOrExtents(int mode, double rect[4]) const;

    // ---- list access ----
    int GetCount() const { return static_cast<int>(m_List.size()); }
    int CountValid() const;
    // Throws std::invalid_argument for an index outside the list.
    CMoxEntity* GetEntity(int index, int* kind = nullptr) const;
    // -1 for an index outside the list.
    int GetEntityKind(int index) const;
    bool CheckIndex(int index, int& deleteFlag) const;
    // True only for an entity whose delete flag is 0.
    bool GetEntityLink(int index, std::int16_t link[4], int& linkNo) const;
    bool GetEntityLinkInts(int index, std::int32_t& a, std::int32_t& b, int& linkNo) const;
    bool SetEntityLink(int index, const std::int16_t link[4], int linkNo);
    // The first entity with a delete flag 0 whose link and number equal the given ones; -1.
    int FindByLink(const std::int16_t link[4], int linkNo) const;
    // Every such entity, comparing only the first two link values and the number.
    int FindAllByLink(const std::int16_t link[4], int linkNo, std::vector<int>& found) const;

    // ---- adding and deleting ----
    // Appends the entity (the container owns it); with update grows the
    // extents while they are tracked; records an undo item. The new index.
    int AddEntity(std::unique_ptr<CMoxEntity> entity, bool update);
    // Marks the entity deleted and records an undo item.
    bool DeleteEntity(int index);
    // Destroys the entities whose delete flag is not 0; the new count.
    int Compact();
    void DeleteAllEntities();
    // Settings to their defaults, header reset, no entities, undo store empty.
    void Clear();

    // ---- extents, moving and transforming ----
    int GetExtentsRange(int first, int end, double rect[4]) const;
    int GetExtents(double rect[4]) const;
    int RefreshExtents();
    void TransformAll(int code, int option, const ZxPoint2d& p, double q0, double q1, double q2);
    void RotateAll(bool skipEntities, double angle, double tol);
    int MoveAllBy(bool skipEntities, const ZxPoint2d& offset, double tol);
    void ScaleAll(int mode, const ZxPoint2d& base, double factor);
    void MoveRange(int first, int end, double dx, double dy);
    void MoveRangeBetween(int first, int end, const ZxPoint2d& from, const ZxPoint2d& to);
    void MoveAll(const ZxPoint2d& from, const ZxPoint2d& to);
    void SetColorOffset(int offset);
    void SetLineWidthAll(int width);

    // ---- creating entities ----
    // The kind, system attributes and geometry of an entity (throws for an
    // index outside the list).
    bool GetEntityInfo(int index, int& kind, int& sysatr1, int& sysatr2, MoxEntInfo& info, std::string& text) const;
    int AddLine(int pen, const std::int16_t nInfo[4], const ZxPoint2d& start, const ZxPoint2d& end, int datano,
                int sysatr1, int sysatr2, const std::string& layer, int mojip, int iro);
    int AddCircle(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, double radius, int datano,
                  int sysatr1, int sysatr2, const std::string& layer, int mojip, int iro);
    // Counter-clockwise from start to end.
    int AddArc(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, const ZxPoint2d& start,
               const ZxPoint2d& end, int datano, int sysatr1, int sysatr2, const std::string& layer, int mojip,
               int iro);
    // Angles in degrees.
    int AddArcAngles(int pen, const std::int16_t nInfo[4], const ZxPoint2d& centre, double startDeg, double endDeg,
                     double radius, int datano, int sysatr1, int sysatr2, const std::string& layer, int mojip,
                     int iro);
    // A text (see CMoxEntString); `gap` is the space between characters.
    int AddString(int pen, int code, double height, double width, double gap, const ZxPoint2d& base,
                  const ZxVector2d& direction, double spacing, const std::string& text, int datano, int sysatr1,
                  int sysatr2, const std::string& layer, int mojip, int iro, int exatr);
    // The entity of a kind from an info block; -1 for a kind this container
    // cannot create.
    int AddByKind(int kind, int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                  const MoxEntInfo& info, const std::string& layer, const std::string& text, int mojip, int exatr);

    // ---- copying between containers ----
    // pen -1 and line type -1 keep the source's; a null layer keeps the
    // source's. The new index or -1.
    int CopyEntityFrom(const CMoxEntManager& source, int index, bool dropLink, int pen, int lineType,
                       const std::string* layer);
    bool CopyRangeFrom(int& firstNew, int& count, const CMoxEntManager& source, bool dropLink, int pen,
                       int lineType, const std::string* layer, int first, int end);
    bool CopyFrom(const CMoxEntManager& source, bool dropLink, int pen, int lineType, const std::string* layer,
                  int first = 0, int end = -1);
    bool CopyIndicesFrom(int& firstNew, int& count, const CMoxEntManager& source, const std::vector<int>& indices,
                         bool dropLink, int pen, int lineType, const std::string* layer);
    // flags[line type] != 0 selects; flags holds 9 entries.
    int CopyByLineType(const CMoxEntManager& source, const int flags[9], bool dropLink, int pen, int lineType,
                       const std::string* layer);

    // ---- drawing files (.pnw, .hvq) ----
    // Reads a drawing file into the container: 0; 1 no such file; 3 the
    // header is cut short; 4 an entity of a kind this container cannot hold;
    // 6 no memory for an entity; 10 + the file exception's cause when the
    // file cannot be opened. A failed read leaves no entities.
    int Read(const std::string& path);
    // The same from an open file, through a loading archive of
    // m_ArchiveBufferSize bytes (0 or less: 2048000).
    int ReadFile(CFile& file);
    // The core of reading: header, entity blocks and (version 200 on) the
    // layer records that give the entities their full layer names.
    int ReadArchive(CArchive& ar);
    void ClearUndo() { m_Undo.Clear(); }

    // ---- basic figures ----
    // A marker symbol of a kind (0 to 21; 50 and more less 50) at the point:
    // sizes are the stroke length, the first and the second diameter;
    // squares and triangles turn to the direction. 0; 1 for another kind; 2
    // when a stroke could not be added.
    int AddMarker(int kind, const ZxPoint2d& point, const double sizes[3], const ZxVector2d& direction, int pen,
                  int lineType, int width, int sysatr1, int sysatr2, const std::string& layer);
    // AddMarker turned to (0, 1).
    int AddMarkerUp(int kind, const ZxPoint2d& point, const double sizes[3], int pen, int lineType, int width,
                    int sysatr1, int sysatr2, const std::string& layer);
    // AddMarkerUp solid, width 1.
    int AddMarkerPen(int pen, int kind, const ZxPoint2d& point, const double sizes[3], int sysatr1, int sysatr2,
                     const std::string& layer);
    // Lines from point i to point i + 1, i = 0 to 3; false at the first failure.
    bool AddQuadrilateral(const ZxPoint2d points[5], int pen, const std::int16_t nInfo[4], int datano, int sysatr1,
                          int sysatr2, const std::string& layer, int mojip);
    // Lines between consecutive points of the loop (none from the last back
    // to the first); false at the first failure.
    bool AddLoop(const CMoxGeLoop2d& loop, int pen, const std::int16_t nInfo[4], int datano, int sysatr1,
                 int sysatr2, const std::string& layer, int mojip);

    // ---- dimensions ----
    // One dimension between two points: mode 0 offsets the measured segment
    // to the dimension line, mode 1 takes the feet on the given line. The
    // text replaces the formatted length when not empty; the second text
    // goes to the other side. 0 drawn; 1 nothing drawn. `points` gets the
    // dimension line's ends and both extension lines.
    int AddDimension(int mode, int pen, int textPen, const ZxPoint2d& p1, const ZxPoint2d& p2,
                     const ZxPoint2d& linePoint, const ZxVector2d& lineDir, const MoxDimStyle& style,
                     const MoxDimSizes& sizes, const MoxDimTextPlace& place, const MoxNumberFormat& format,
                     double charWidth, double textHeight, double charSpacing, double textGap,
                     const MoxDimCounter& counter, const std::string& text, const std::string& text2,
                     MoxDimResult& result, ZxPoint2d points[6]);
    // The lines and end marks of a dimension: the number added, -1 when the
    // offset fails (mode 0, coincident points).
    int AddDimensionLines(int mode, int pen, const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& lineStart,
                          const ZxPoint2d& lineEnd, const MoxDimStyle& style, const MoxDimSizes& sizes,
                          const MoxDimCounter& counter, int lineSide, MoxDimResult& result, ZxPoint2d points[6]);
    // The texts (and underlines) of the dimension line from start to end,
    // reading forwards; 0.
    int AddDimensionText(int textPen, const ZxPoint2d& start, const ZxPoint2d& end, const MoxDimTextPlace& place,
                         const MoxNumberFormat& format, double charWidth, double textHeight, double charSpacing,
                         double textGap, const MoxDimCounter& counter, const std::string& text,
                         const std::string& text2, MoxDimResult& result);
    // Merges runs of equal spans of the chain (the first and the last span
    // stay apart unless mergeEnds is 1): the points of a run's inside go, and
    // the run's first point gets the label prefix + span. One label per point.
    static void MakePitchLabels(const MoxNumberFormat& format, const std::string& prefix, double tol,
                                CMoxGePoint2dArray& points, std::vector<std::string>& labels, int mergeEnds);
    // A chain of dimensions over the points, the pitch labels as second
    // texts (with a prefix), the text side switching with `alternate`; the
    // counter's serial grows by one per span. True when fewer than two points.
    bool AddChainDimension(int mode, int pen, int textPen, const ZxPoint2d& linePoint, const ZxVector2d& lineDir,
                           const MoxDimStyle& style, const MoxDimSizes& sizes, MoxDimTextPlace place,
                           const MoxNumberFormat& format, int alternate, double charWidth, double textHeight,
                           double charSpacing, double textGap, MoxDimCounter& counter, CMoxGePoint2dArray& points,
                           const std::string& prefix, double tol, int mergeEnds);

    // ---- steel section figures ----
    // The cross-section of a section type, dimensions d1 to d4 (H, B, t1, t2
    // for H shapes), centred on the origin; the circular tube about the
    // anchor (mode 0 anchor + (0, d1), 1 the anchor, else anchor + (0, d1 / 2)).
    // `gap` parts the members of a pair, `mirror` turns angles over, marks
    // open the walls of a rectangular tube. 0; 1 for a type without outline.
    int AddSectionOutline(double gap, int anchorMode, const ZxPoint2d& anchor, int type, const double dims[4],
                          int pen, int sysatr1, int sysatr2, const std::string& layer, int markCount,
                          const ZxPoint2d* marks, double markWidth, bool mirror, int lineType);
    // The same outline about the centre c (polygons and tube alike); with
    // `leftByMirror` the left member of a pair is the right one mirrored in
    // x = 0, else turned 180 degrees about the centre.
    int AddSectionOutlineAt(const ZxPoint2d& c, double gap, int type, const double dims[4], int pen, int sysatr1,
                            int sysatr2, const std::string& layer, int markCount, const ZxPoint2d* marks,
                            double markWidth, bool mirror, int lineType, bool leftByMirror);
    // The side view of a member from the anchor (mode 0 on its lower edge, 1
    // its axis, else its upper edge) along the unit direction; see AddSectionSide.
    int AddSectionSideFromPoint(int anchorMode, const ZxPoint2d& anchor, int type, const double dims[4], int view,
                                const ZxVector2d& direction, double length, int pen, int sysatr1, int sysatr2,
                                const std::string& layer, bool noEndLine, bool farEndLine = false);
    // The side view (views 0 and 1 across the depth, 2 and 3 across the
    // width) from the start segment: the container is emptied first; lines
    // in pen 1, hidden ones dashed; the start line unless `noEndLine`, the far
    // end line with `farEndLine`. 0; 1 for a type without side view.
    int AddSectionSide(const ZxPoint2d& startA, const ZxPoint2d& startB, int type, const double dims[4], int view,
                       const ZxVector2d& direction, double length, int pen, int sysatr1, int sysatr2,
                       const std::string& layer, bool noEndLine, bool farEndLine = false);

    // ---- member end figures ----
    // The outline of a member end in two steps at ends[end], along the
    // direction from the other end: sizes d1 outer length, d2 first width,
    // d3 second width, d4 step position. Mode 1: an open outline from d4 to
    // d1 (half width: half the plate width with the step flag, else d2 / 2)
    // and the rectangle from 0 to d4; other modes: the stepped outline, with
    // the step line across at d4 when asked. 1 every edge added; 0 one
    // failed; -1 nothing to draw (coincident member ends).
    int AddSteppedEnd(int end, int mode, int stepFlag, const double sizes[4], double plateWidth,
                      const ZxPoint2d ends[2], const ZxPoint2d& unused, double tol, double tol2, int pen, int width);

    // ---- pieces of the joint figures (MoxJointFigure.h) ----
    // Both flanges of a member end from the origin, each side whose code is
    // above 0 (out[side] its point).
    void AddBeamEndFlanges(const double section[4], const double scallop[4], double length,
                           const ZxVector2d& direction, const int codes[2], int pen, const std::int16_t lineType[4],
                           int sysatr1, int sysatr2, ZxPoint2d out[2]);
    // The two member end faces at the joint (the feet of A and B on the
    // joint line across the direction, offset by half the gap to both
    // sides), dashed inside the closed plate outline and solid outside. 0;
    // 1 when a projection or an offset fails.
    int AddJointGapLines(const ZxPoint2d& centre, const ZxVector2d& direction, const ZxPoint2d& a,
                         const ZxPoint2d& b, const ZxPoint2d outline[5], const MoxJointFigureData& data,
                         const MoxJointFigureSettings& settings);
    // A chain of dimensions of the points, projected onto the settings'
    // dimension line `line` (0 or 1), in dimension row `row`.
    void AddJointChainDimension(CMoxGePoint2dArray& points, const MoxJointFigureSettings& settings, int row,
                                int line, bool mergeEnds);
    // The bolt group of the single plate joint, with its chains.
    void AddPlateBoltPattern(const MoxJointBoltGroup& group, const MoxJointFigureSettings& settings);
    // With side selection 0: the chain stored by both web plate sides, then
    // the fillers.
    void FlushPendingDimension(const MoxJointFigureData& data, MoxJointFigureSettings& settings);
    // Figure kind 1 of the whole joint: the flange plate view and the web
    // view side by side (one assembled view when both flanges are welded
    // ends), turned by 270 degrees with the orientation flag.
    void AddSpliceJointFigure(const MoxJointFigureData& data, MoxJointFigureSettings& settings);
    // The outer flange plate seen flat, with its flange bolts.
    void AddFlangePlateView(const MoxJointFigureData& data, MoxJointFigureSettings& settings);
    // One web plate (side 0, 1, or -1 for the whole joint) with its bolts,
    // the member end lines and its dimensions.
    void AddWebPlateSide(const ZxPoint2d& centre, const ZxVector2d& direction, const ZxPoint2d flangePoints[2],
                         double shift, const MoxJointFigureData& data, MoxJointFigureSettings& settings, int side);
    // The side view of a joint whose flanges are both welded ends.
    void AddAssembledJointView(const MoxJointFigureData& data, MoxJointFigureSettings& settings);
    // Figure kinds 2 to 5 and 7 to 10: the member, the bolted plate and its bolt rows.
    void AddBoltedPlateJointFigure(int kind, const MoxJointPlateData& data, MoxJointFigureSettings& settings);
    // The dimension chain the web plate sides store for later.
    MoxPendingDimension& GetPendingDimension() { return *m_Pending; }

    CMoxUndoRedo& GetUndo() { return m_Undo; }
    const CMoxUndoRedo& GetUndo() const { return m_Undo; }

    int m_TrackExtents = 1;
    int m_ColorOffset = 0;
    int m_KeptA = -1;  // kept and copied only
    int m_MemFileSize = 2097152;
    int m_MemFileGrow = 1048576;
    int m_ArchiveBufferSize = -1;
    int m_KeptB = 0;  // kept and copied only

private:
    void CopyContents(const CMoxEntManager& source);

    MoxEntHeader m_Header{};
    std::vector<std::unique_ptr<CMoxEntity>> m_List;
    CMoxUndoRedo m_Undo;
    std::unique_ptr<MoxPendingDimension> m_Pending;  // created with the container, not copied
};
