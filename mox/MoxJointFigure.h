// Joint figures: the settings record that the joint-figure driver fills,
// the figure data records of the figure kinds, the store of a pending
// dimension chain, and the pieces of the joint figures that draw member
// ends, flange plates and the joint gap into an entity container.
//
// Figures are built about the origin. A point (a, n) relative to a base
// point and a direction lies a along the direction and n along its left
// normal.
#pragma once

#include "geometry/zx_types.h"
#include "mox/MoxGePointArray.h"

#include <cstdint>
#include <string>
#include <vector>

class CMoxEntManager;

// The settings of a joint figure, filled by the caller before the figure is
// built. The defaults in the comments are those the joint-list driver sets.
struct MoxJointFigureSettings {
    int sideSelection = 0;         // negative: the whole joint; 0, 1, 2: one side
    std::int16_t pen = 1;          // lines, bolt marks and numbers
    int sideViewAnchorMode = 1;    // anchor mode of the member side views
    int orientation = 0;           // 0: the driver turns the figure by 270 degrees
    int sectionShape = 0;          // shape class of the member's material
    double section[4] = {};        // d1 to d4 (H, B, t1, t2 for H shapes)
    std::int16_t sysatr1 = 0;      // of the lines
    std::int16_t lineType[4] = {}; // nInfo of the lines: type, width, 0, 0
    std::int32_t sysatr2 = 0;
    double dimRowDistance = 300;   // first dimension row from its base line
    double dimRowStep = 100;
    double extensionGap = 10;
    double dotRadius = 5;
    double charWidth = 30;
    double textHeight = 40;
    double charSpacing = 0;
    double textGap = 5;
    std::int16_t textPen = 8;
    std::int16_t dimPen = 8;
    double boltMarkSizes[3] = {30, 25, 15};
    ZxPoint2d refPoints[4] = {};   // P1 to P4, corners of the current plate
    ZxPoint2d dimBase[2] = {};     // base points of dimension lines 0 and 1
    ZxVector2d dimDir[2] = {};     // their directions
    ZxPoint2d extraPoints[2] = {}; // further points of dimension line 1
    int sideLength = 500;          // member pieces drawn beside a joint
    double lengthOffset = 0;       // added to the first edge in figure kind 5
    double scallop[4] = {7, 35, 0, 0};  // weld access hole: straight part, radius; two further sizes
    int lowerFaceFlag = 0;
    double fillers[3] = {};        // filler 1 and 2 thickness, their position
    double endGap = 6;             // member end to plate in figure kind 6 (6 when 0)
    int cornerArcs = 0;
    double cornerSize = 0;         // plate corners of kind 6 (the second scallop size when 0)
    int boltNumbering = 0;         // 0 none; 1 listed bolts marked and numbered; else numbers only
    int viewGapDivisor = 0;
    int sideViewSelection = 0;     // from the joint record
    int cutLength = 0;
    int bevelSide = 0;             // from the joint record
    std::string commonFolder;      // folder of the common figure files
};

// A plate with one bolt group (figure kind 11 uses one, the splice joint three).
struct MoxJointBoltGroup {
    double thickness = 0, width = 0, length = 0;  // of the plate
    int markKind = 0;         // bolt mark kind of the bolt size
    int count = 0;            // bolts
    std::int16_t sizeCode = 0;
    int columns = 0;          // 1 to 9; from 10 on staggered: tens columns, units the stagger kind; 0 counts as 1
    double gauge1 = 0;        // between the two columns next to the centre line
    double gauge2 = 0;        // between further columns
    double staggerPitch = 0;
    double pitch = 0;
    double edge = 0;          // first row from the plate edge
    double offset = 0;        // shift of the group (figure kind 11)
};

// The splice joint (figure kind 1).
struct MoxJointFigureData {
    int flangeCode[2] = {};   // 0 splice plates; 1 flange end with weld access hole; 2 without; 3 outer line only
    double outerThickness = 0, outerWidth = 0, outerLength = 0;  // outer flange plate
    double innerThickness = 0, innerLength = 0;                  // inner flange plate
    double webThickness = 0, webWidth = 0, webLength = 0;        // web plate
    double web2Thickness = 0, web2Width = 0, web2Length = 0;     // second web plate
    MoxJointBoltGroup flangeBolts;
    MoxJointBoltGroup webBolts1;
    MoxJointBoltGroup webBolts2;
    double gap = 0;           // between the two member ends
    double webShift1 = 0, webShift2 = 0;
    std::vector<int> listed;  // listed bolt numbers
};

// The bolted plate joints (figure kinds 2 to 5 and 7 to 10).
struct MoxJointPlateData {
    int boltTable = 0;        // second-table flag of the bolt lookup
    int markKind = 0;
    int count = 0;
    int sizeCode = 0;
    int columns = 0;          // column code
    int rowFlag = 0;          // bolts laid in one row
    double gauge = 0;
    double pitch = 0;
    double edge[3] = {};
    double length = 0;        // g
    double shift = 0;
    std::vector<int> listed;
    double boxEnd[6] = {};    // s1 to s6 of a box end
    double boxLength = 0;     // L
    double cutT[4] = {};      // w, h2, u1, u2 of kinds 9 and 10
};

// The plate joint (figure kind 6), in the order the joint list feeds it.
struct MoxJointType6Data {
    double plateA = 0;          // a: the plate's depth below the member
    double plateB = 0;          // b
    double plateLength = 0;     // c
    int boltTable = 0;
    int markKind = 0;
    int count = 0;
    int sizeCode = 0;
    double pitch = 0;           // p
    double edge = 0;            // q
    double rowDistance = 0;     // r
    int offsetFlag = 0;
    double offsetLength = 0;    // h
    int secondMember = 0;
    int secondCode = 0;
    double secondSizes[4] = {}; // the first is m
    double secondDistance = 0;  // o
    double reachRight = 0;      // d
    double reachLeft = 0;       // e
};

// A dimension chain stored for later (the two sides of a splice joint's web
// are dimensioned as one chain).
struct MoxPendingDimension {
    MoxPendingDimension();
    void Clear();

    CMoxGePoint2dArray points[2];
    int row = 0;
    ZxVector2d direction{};
    ZxPoint2d base{};
};

// The flange bolts on both flanges between the reference points, with the
// chains of the first flange's bolts.
void AddFlangeBoltPattern(CMoxEntManager& container, const MoxJointFigureData& data,
                          const MoxJointFigureSettings& settings);

// The web bolts of side 0 or 1 (side 1 with side selection 0: the second
// web group), with bolt numbers and the chains.
void AddWebBoltPattern(CMoxEntManager& container, const MoxJointFigureData& data,
                       const MoxJointFigureSettings& settings, int side);

// The bolt rows or columns of figure kinds 2 to 10, with numbers and chains.
void AddNumberedBoltRows(CMoxEntManager& container, int kind, const MoxJointPlateData& data,
                         const MoxJointFigureSettings& settings);

// ---- joint figures by figure kind ----

// Figure kind 1, one side (side selection 0 or more): the flange plate view
// and the web view side by side in the target; nothing without an outer plate.
void AddSpliceJointPair(CMoxEntManager& target, const MoxJointFigureData& data, MoxJointFigureSettings& settings);
// The joint seen from the side: both flanges at the joint and the web
// plates with their bolts.
void AddWebView(CMoxEntManager& container, const MoxJointFigureData& data, MoxJointFigureSettings& settings);
// Figure kind 6: the members on both sides of the plate joint, the plates
// above and below with their bolts; the container's figure is replaced.
void AddPlateJointFigure(CMoxEntManager& container, const MoxJointType6Data& data, MoxJointFigureSettings& settings);
// Figure kind 11: the single plate with its bolt group, turned by 270 degrees.
void AddSinglePlateJointFigure(CMoxEntManager& container, const MoxJointBoltGroup& group,
                               MoxJointFigureSettings& settings);

// The outer plate, inner plate and flange thickness of the joint's section:
// d4 for shapes 1 to 4, 7, 10 to 13, 29 and 41; d3 for 5, 8, 9 and 30; d2
// for 6; 0 for other shapes.
void GetFlangeThickness(const CMoxEntManager& container, const MoxJointFigureData& data,
                        const MoxJointFigureSettings& settings, double& outer, double& inner, double& flange);

// The shift of the web bolt group of side 0 (positive) or 1 (negated); 0
// for the whole joint and for other sides.
double GetWebBoltShift(const CMoxEntManager& container, const MoxJointFigureData& data,
                       const MoxJointFigureSettings& settings, int side);

// One flange of a member end at the joint (side 0 or 1, with its code from
// `codes`), over `length` along `direction` from `base`, with its weld
// access hole for codes 0 and 1. `out` gets the hole's end point (codes 0,
// 1) or the foot of the base point on the inner line (2, 3).
void AddFlangeEndWithScallop(CMoxEntManager& container, int side, const ZxPoint2d& base, const double section[4],
                             const double scallop[4], double length, const ZxVector2d& direction,
                             const int codes[2], int pen, const std::int16_t lineType[4], int sysatr1, int sysatr2,
                             ZxPoint2d& out);

// The outer and inner splice plates of one flange (side 0 upper, 1 lower)
// in side view; `out` the first outer-plate corner, `halfLength` half the
// outer plate's length (0 when lines of the web plate's width are added).
void AddFlangeSplicePlates(CMoxEntManager& container, int side, const ZxPoint2d& point, const ZxVector2d& direction,
                           const MoxJointFigureData& data, const MoxJointFigureSettings& settings, ZxPoint2d& out,
                           double& halfLength);

// The end faces of both members at the joint, clipped by the web plate
// outline P1 to P4 of the settings. 0 when nothing was drawn, -1 when both
// flanges are welded ends, else the result of AddJointGapLines; `out` the
// start points of the two faces.
int AddBeamEndLines(CMoxEntManager& container, const int codes[2], const ZxPoint2d& centre,
                    const ZxVector2d& direction, const ZxPoint2d& a, const ZxPoint2d& b,
                    const MoxJointFigureData& data, MoxJointFigureSettings& settings, ZxPoint2d out[2]);
