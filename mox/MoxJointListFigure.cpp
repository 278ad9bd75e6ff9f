#include "mox/MoxJointListFigure.h"

#include "mox/CMoxEntManager.h"
#include "mox/CMoxSteelMasterSet.h"
#include "mox/MoxFileUtil.h"
#include "mox/MoxString.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kTol = 0.0001;

double tenths(std::int16_t v)
{
    return v / 10.0;
}

int bolt(const CMoxSteelMasterSet& masters, int table, int value)
{
    return masters.steel.FindS3ByS1(table != 0, value);
}

// The ints and doubles that every bolt group of the joint list shares.
void fill_group(const CMoxSteelMasterSet& masters, std::int16_t size, std::int16_t count, std::int16_t columns,
                MoxJointBoltGroup& g)
{
    g.markKind = bolt(masters, 0, size);
    g.count = count;
    g.sizeCode = size;
    g.columns = columns;
}

}  // namespace

void SetJointFigureDefaults(const T_kj_tugitelist& record, MoxJointFigureSettings& s)
{
    s.pen = 1;
    s.sideViewAnchorMode = 1;
    s.sysatr1 = 0;
    std::memset(s.lineType, 0, sizeof s.lineType);
    s.sysatr2 = 0;
    const double lengths[8] = {300, 100, 10, 5, 30, 40, 0, 5};
    s.dimRowDistance = lengths[0];
    s.dimRowStep = lengths[1];
    s.extensionGap = lengths[2];
    s.dotRadius = lengths[3];
    s.charWidth = lengths[4];
    s.textHeight = lengths[5];
    s.charSpacing = lengths[6];
    s.textGap = lengths[7];
    s.textPen = 8;
    s.dimPen = 8;
    // The bolt mark sizes, then 15 for every point the figures place.
    s.boltMarkSizes[0] = 30;
    s.boltMarkSizes[1] = 25;
    s.boltMarkSizes[2] = 15;
    for (ZxPoint2d* group : {s.refPoints, s.dimBase, s.dimDir, s.extraPoints}) {
        const int n = group == s.refPoints ? 4 : 2;
        for (int i = 0; i < n; ++i) group[i] = {15, 15};
    }
    s.sideLength = 500;
    s.scallop[0] = 7;
    s.scallop[1] = 35;
    if (s.sideSelection != 0) {
        s.fillers[0] = 35;
        s.fillers[1] = 35;
        s.fillers[2] = 0;
    }
    if (std::fabs(s.endGap) <= kTol) s.endGap = 6;
    if (std::fabs(s.cornerSize) <= kTol) s.cornerSize = s.scallop[1];
    s.sideViewSelection = record.sideView;
    s.bevelSide = record.dcutflg;
}

void AppendJointPitchList(const T_kj_tugitelist& record, int upperDefault, std::vector<int>& numbers)
{
    std::size_t n = 0;
    while (n < sizeof record.boltList && record.boltList[n] != '\0') ++n;
    std::vector<std::string> pieces;
    MoxSplitString(std::string_view(record.boltList, n), "/,", pieces);
    for (const std::string& piece : pieces) {
        std::vector<std::string> texts;
        MoxExpandRange(piece, "-", 1, upperDefault, texts);
        for (const std::string& t : texts) numbers.push_back(ToInteger(t));
    }
}

void FillSpliceFigure(const T_kj_tugitelist& r, const CMoxSteelMasterSet& masters, MoxJointFigureData& d)
{
    d.flangeCode[0] = r.flangeCode[0];
    d.flangeCode[1] = r.flangeCode[1];
    d.outerThickness = tenths(r.spfs[0]);
    d.outerWidth = r.spfs[1];
    d.outerLength = r.spfs[2];
    d.innerThickness = tenths(r.spfs[9]);
    d.innerLength = r.spfs[11];
    d.webThickness = tenths(r.spw[0]);
    d.webWidth = r.spw[1];
    d.webLength = r.spw[2];
    d.web2Thickness = tenths(r.web2[0]);
    d.web2Width = r.web2[1];
    d.web2Length = r.web2[2];

    MoxJointBoltGroup& f = d.flangeBolts;
    fill_group(masters, r.spfs[3], r.spfs[4], r.flnretu, f);
    f.gauge1 = r.spfs[5];
    f.gauge2 = r.spfs[6];
    f.staggerPitch = r.flnStagger;
    f.pitch = r.spfs[7];
    f.edge = r.spfs[8];

    MoxJointBoltGroup& w1 = d.webBolts1;
    fill_group(masters, r.spw[3], r.spw[4], r.spwbtype, w1);
    w1.gauge1 = r.spw[5];
    w1.pitch = r.webStagger;
    w1.edge = r.spw[6];

    MoxJointBoltGroup& w2 = d.webBolts2;
    fill_group(masters, r.web2[3], r.web2[4], r.web2[7], w2);
    w2.gauge1 = r.web2[5];
    w2.pitch = r.web2[8];
    w2.edge = r.web2[6];

    d.gap = r.splcls;
    d.webShift1 = tenths(r.webDist[0]);
    d.webShift2 = tenths(r.webDist[1]);
    AppendJointPitchList(r, r.spw[4] / 2, d.listed);
}

void FillType6Figure(const T_kj_tugitelist& r, const CMoxSteelMasterSet& masters, MoxJointType6Data& d)
{
    d.plateA = r.pieceWidth;
    d.plateB = r.splWidth;
    d.plateLength = r.splHeight;
    d.boltTable = r.boltTable;
    d.markKind = bolt(masters, r.boltTable, r.gase[1]);
    d.count = r.gase[2];
    d.sizeCode = r.gase[1];
    d.pitch = tenths(r.gase[3]);
    d.edge = tenths(r.gase[4]);
    d.rowDistance = tenths(r.heri);
    d.offsetFlag = r.offsetFlag;
    d.offsetLength = tenths(r.offsetLen);
    d.secondMember = r.secondFlag;
    d.secondCode = r.secondCode;
    for (int k = 0; k < 4; ++k) d.secondSizes[k] = tenths(r.secondSize[k]);
    d.secondDistance = tenths(r.secondDist);
    d.reachRight = r.pairValue(0);
    d.reachLeft = r.pairValue(1);
}

void FillType11Figure(const T_kj_tugitelist& r, const CMoxSteelMasterSet& masters, MoxJointBoltGroup& g)
{
    fill_group(masters, r.spfs[3], r.spfs[4], r.flnretu, g);
    g.gauge1 = r.spfs[5];
    g.gauge2 = r.spfs[6];
    g.staggerPitch = r.flnStagger;
    g.pitch = r.spfs[7];
    g.edge = r.spfs[8];
    g.offset = r.pairValue(0);
}

void FillJointFigure(int jointType, const T_kj_tugitelist& r, const CMoxSteelMasterSet& masters,
                     MoxJointPlateData& d)
{
    d.boltTable = r.boltTable;
    d.markKind = bolt(masters, r.boltTable, r.gase[1]);
    d.count = r.gase[2];
    d.sizeCode = r.gase[1];
    d.columns = r.gasbrow;
    d.rowFlag = r.yoko;
    d.gauge = tenths(r.gase[3]);
    d.pitch = tenths(r.gasbpitch);
    d.edge[0] = tenths(r.gase[4]);
    d.edge[1] = tenths(r.heri);
    d.edge[2] = tenths(r.herie3);
    d.length = r.pairValue(0);
    d.shift = tenths(r.pairValue(1));
    if (jointType >= 2 && jointType <= 4) AppendJointPitchList(r, r.gase[2], d.listed);
    const int boxOrder[6] = {2, 0, 1, 5, 3, 4};
    for (int k = 0; k < 6; ++k) d.boxEnd[k] = tenths(r.epsize[boxOrder[k]]);
    d.boxLength = r.epadd;
    for (int k = 0; k < 4; ++k) d.cutT[k] = tenths(r.ctsize[k]);
}

int MergeCommonJointFigure(int jointType, const MoxJointFigureSettings& settings, bool rotated,
                           CMoxEntManager& container)
{
    for (int t : {2, 3, 5, 6, 7, 9})
        if (jointType == t) return 1;
    if (settings.commonFolder.empty()) return -1;
    const char* name = (jointType == 1 || jointType == 2) ? kJointCommonFigure2 : kJointCommonFigure1;
    CMoxEntManager common;
    if (common.Read(MoxPathAppend(settings.commonFolder, name)) != 0) return -1;
    CMoxEntManager figure;
    figure.CopyFrom(container, false, -1, -1, nullptr);
    double box[4];
    figure.GetExtents(box);
    const double d = rotated ? box[3] - box[1] : box[2] - box[0];
    // The move takes its vertical part from the same extents twice: it is 0.
    common.MoveAll({0, box[1]}, {box[0] - d * 0.5, box[1]});
    container.DeleteAllEntities();
    container.CopyFrom(common, false, -1, -1, nullptr);
    container.CopyFrom(figure, false, -1, -1, nullptr);
    return 0;
}

namespace {

// The member section of the plate joint's figure: a square tube for tube
// classes, else an H section (the class becomes 1).
void plate_joint_section(MoxJointFigureSettings& s, bool keepTube)
{
    if (keepTube && (s.sectionShape == 5 || s.sectionShape == 6)) {
        const double tube[4] = {300, 300, 6, 0};
        std::copy(tube, tube + 4, s.section);
        return;
    }
    s.sectionShape = 1;
    const double h[4] = {300, 150, 6.5, 9};
    std::copy(h, h + 4, s.section);
}

}  // namespace

int MakeJointListFigure(T_kj_tugitelist& record, MoxJointFigureSettings& s, const CMoxSteelMasterSet& masters,
                        CMoxEntManager& container)
{
    container.DeleteAllEntities();
    MoxJointFigureData splice;
    MoxJointType6Data plate6;
    MoxJointBoltGroup single;
    MoxJointPlateData plate;
    SetJointFigureDefaults(record, s);

    const std::int16_t material = record.material;
    record.material = static_cast<std::int16_t>(masters.names.GetKindCodeInfo(material, 4));
    s.sectionShape = masters.names.GetKindCodeInfo(s.sectionShape & 0xFFFF, 4);
    const auto restore = [&] { record.material = material; };

    const int t = record.jtype;
    if (s.sideSelection < 0) {
        if (t == 1) {
            FillSpliceFigure(record, masters, splice);
            container.AddSpliceJointFigure(splice, s);
        } else if (t == 6) {
            plate_joint_section(s, true);
            FillType6Figure(record, masters, plate6);
            AddPlateJointFigure(container, plate6, s);
        } else if (t == 11) {
            FillType11Figure(record, masters, single);
            AddSinglePlateJointFigure(container, single, s);
        } else if ((t >= 2 && t <= 5) || (t >= 7 && t <= 10)) {
            FillJointFigure(t, record, masters, plate);
            container.AddBoltedPlateJointFigure(t, plate, s);
        } else {
            restore();
            return 1;
        }
    } else if (t == 1) {
        FillSpliceFigure(record, masters, splice);
        AddSpliceJointPair(container, splice, s);
        container.RefreshExtents();
        restore();
        return 0;
    } else if (t == 6) {
        s.sideViewSelection = 2;
        plate_joint_section(s, false);
        FillType6Figure(record, masters, plate6);
        AddPlateJointFigure(container, plate6, s);
    } else {
        restore();
        return 1;
    }

    bool rotated = false;
    if (s.orientation == 0 && t != 1) {
        container.TransformAll(0, 0, {0, 0}, 0, 0, 270);
        rotated = true;
    }
    if (t != 1 && t != 2 && t != 6 && t != 11) MergeCommonJointFigure(t, s, rotated, container);
    restore();
    container.RefreshExtents();
    return 0;
}
