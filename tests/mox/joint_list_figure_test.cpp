// Joint-list figures: the settings of the list dialogs, the bolt list, the
// figure data filled from a joint-list record, and the common figure merged
// in front of a joint figure.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxSteelMasterSet.h"
#include "mox/MoxJointListFigure.h"
#include "mox/MoxString.h"
#include "tests/mox/ent_file_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

T_kj_tugitelist with_bolt_list(const char* text)
{
    T_kj_tugitelist r{};
    std::memcpy(r.boltList, text, std::min(std::strlen(text), sizeof r.boltList));
    return r;
}

std::vector<int> pitch_list(const char* text, int upper)
{
    std::vector<int> v;
    AppendJointPitchList(with_bolt_list(text), upper, v);
    return v;
}

}  // namespace

TEST(JointListFigure, SettingsOfTheListDialogs)
{
    T_kj_tugitelist r{};
    r.sideView = 2;
    r.dcutflg = 1;
    MoxJointFigureSettings s;
    s.sideSelection = -1;
    s.pen = 5;
    s.lineType[0] = 3;
    s.endGap = 0.00005;
    s.cornerSize = 0;
    s.cutLength = 12;  // not named by the defaults: kept
    SetJointFigureDefaults(r, s);
    EXPECT_EQ(s.pen, 1);
    EXPECT_EQ(s.lineType[0], 0);
    EXPECT_EQ(s.endGap, 6);
    EXPECT_EQ(s.cornerSize, 35);
    EXPECT_EQ(s.fillers[0], 35);
    EXPECT_EQ(s.fillers[2], 0);
    EXPECT_EQ(s.dimRowDistance, 300);
    EXPECT_EQ(s.textPen, 8);
    EXPECT_EQ(s.refPoints[3].y, 15);
    EXPECT_EQ(s.sideLength, 500);
    EXPECT_EQ(s.sideViewSelection, 2);
    EXPECT_EQ(s.bevelSide, 1);
    EXPECT_EQ(s.cutLength, 12);

    MoxJointFigureSettings z;
    z.sideSelection = 0;
    z.endGap = 0.5;
    z.fillers[0] = 4;
    SetJointFigureDefaults(r, z);
    EXPECT_EQ(z.endGap, 0.5);
    EXPECT_EQ(z.fillers[0], 4);
}

TEST(JointListFigure, BoltListRanges)
{
    EXPECT_EQ(pitch_list("2-4/7", 9), (std::vector<int>{2, 3, 4, 7}));
    EXPECT_EQ(pitch_list("-3,5-", 6), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(pitch_list("1-3/7", 0), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_TRUE(pitch_list("", 5).empty());
    EXPECT_TRUE(pitch_list("4-2", 5).empty());
    // A slip in a range does not run away.
    EXPECT_EQ(pitch_list("1-32000", 5).size(), 32000u);
    std::vector<std::string> texts;
    EXPECT_EQ(MoxExpandRange("1-999999999", "-", 1, 1, texts), kMoxExpandRangeMax);
    // The list field holds 34 bytes; a text filling it is read to its end.
    T_kj_tugitelist full{};
    std::memset(full.boltList, '1', sizeof full.boltList);
    std::vector<int> one;
    AppendJointPitchList(full, 1, one);
    ASSERT_EQ(one.size(), 1u);
}

TEST(JointListFigure, FigureDataFromTheRecord)
{
    auto masters = std::make_unique<CMoxSteelMasterSet>();
    T_kj_tugitelist r = with_bolt_list("1-2");
    r.flangeCode[0] = 1;
    r.flangeCode[1] = 2;
    const std::int16_t spfs[12] = {120, 250, 400, 20, 16, 60, 70, 80, 40, 90, 200, 380};
    std::memcpy(r.spfs, spfs, sizeof spfs);
    const std::int16_t spw[7] = {90, 170, 440, 22, 6, 60, 45};
    std::memcpy(r.spw, spw, sizeof spw);
    r.flnretu = 21;
    r.flnStagger = 30;
    r.spwbtype = 2;
    r.webStagger = 55;
    r.splcls = 10;
    r.webDist[0] = 125;
    const std::int16_t web2[9] = {60, 100, 200, 16, 4, 50, 35, 1, 65};
    std::memcpy(r.web2, web2, sizeof web2);
    r.set_pairValue(0, 150);
    r.set_pairValue(1, 25);

    MoxJointFigureData d;
    FillSpliceFigure(r, *masters, d);
    EXPECT_EQ(d.flangeCode[1], 2);
    EXPECT_DOUBLE_EQ(d.outerThickness, 12);
    EXPECT_EQ(d.outerLength, 400);
    EXPECT_DOUBLE_EQ(d.innerThickness, 9);
    EXPECT_EQ(d.innerLength, 380);
    EXPECT_DOUBLE_EQ(d.webThickness, 9);
    EXPECT_EQ(d.webLength, 440);
    EXPECT_DOUBLE_EQ(d.web2Thickness, 6);
    EXPECT_EQ(d.flangeBolts.count, 16);
    EXPECT_EQ(d.flangeBolts.sizeCode, 20);
    EXPECT_EQ(d.flangeBolts.markKind, 13);  // no bolt table: the fallback kind
    EXPECT_EQ(d.flangeBolts.columns, 21);
    EXPECT_EQ(d.flangeBolts.staggerPitch, 30);
    EXPECT_EQ(d.flangeBolts.pitch, 80);
    EXPECT_EQ(d.webBolts1.gauge1, 60);
    EXPECT_EQ(d.webBolts1.pitch, 55);
    EXPECT_EQ(d.webBolts1.edge, 45);
    EXPECT_EQ(d.webBolts1.staggerPitch, 0);
    EXPECT_EQ(d.webBolts2.columns, 1);
    EXPECT_EQ(d.webBolts2.pitch, 65);
    EXPECT_EQ(d.webBolts2.edge, 35);
    EXPECT_EQ(d.gap, 10);
    EXPECT_DOUBLE_EQ(d.webShift1, 12.5);
    EXPECT_EQ(d.listed, (std::vector<int>{1, 2}));

    MoxJointBoltGroup g;
    FillType11Figure(r, *masters, g);
    EXPECT_EQ(g.gauge2, 70);
    EXPECT_EQ(g.edge, 40);
    EXPECT_EQ(g.offset, 150);

    T_kj_tugitelist p = with_bolt_list("-2");
    const std::int16_t gase[5] = {90, 20, 6, 600, 400};
    std::memcpy(p.gase, gase, sizeof gase);
    p.gasbrow = 22;
    p.yoko = 1;
    p.gasbpitch = 600;
    p.heri = 350;
    p.herie3 = 300;
    p.set_pairValue(0, 40);
    p.set_pairValue(1, 125);
    const std::int16_t ep[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(p.epsize, ep, sizeof ep);
    p.epadd = 70;
    const std::int16_t ct[4] = {100, 200, 300, 400};
    std::memcpy(p.ctsize, ct, sizeof ct);
    MoxJointPlateData j;
    FillJointFigure(3, p, *masters, j);
    EXPECT_EQ(j.count, 6);
    EXPECT_EQ(j.columns, 22);
    EXPECT_EQ(j.rowFlag, 1);
    EXPECT_DOUBLE_EQ(j.gauge, 60);
    EXPECT_DOUBLE_EQ(j.pitch, 60);
    EXPECT_DOUBLE_EQ(j.edge[0], 40);
    EXPECT_DOUBLE_EQ(j.edge[2], 30);
    EXPECT_EQ(j.length, 40);
    EXPECT_DOUBLE_EQ(j.shift, 12.5);
    EXPECT_EQ(j.listed, (std::vector<int>{1, 2}));
    const double box[6] = {0.3, 0.1, 0.2, 0.6, 0.4, 0.5};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(j.boxEnd[k], box[k]) << k;
    EXPECT_EQ(j.boxLength, 70);
    EXPECT_DOUBLE_EQ(j.cutT[3], 40);
    MoxJointPlateData k8;
    FillJointFigure(8, p, *masters, k8);  // only types 2 to 4 carry the bolt list
    EXPECT_TRUE(k8.listed.empty());

    T_kj_tugitelist t6{};
    t6.pieceWidth = 12;
    t6.splWidth = 150;
    t6.splHeight = 450;
    std::memcpy(t6.gase, gase, sizeof gase);
    t6.heri = 500;
    t6.offsetFlag = 1;
    t6.offsetLen = 55;
    t6.secondFlag = 1;
    t6.secondCode = 8;
    t6.secondSize[0] = 650;
    t6.secondDist = 200;
    t6.set_pairValue(0, 250);
    t6.set_pairValue(1, 200);
    MoxJointType6Data d6;
    FillType6Figure(t6, *masters, d6);
    EXPECT_EQ(d6.plateA, 12);
    EXPECT_EQ(d6.plateLength, 450);
    EXPECT_EQ(d6.count, 6);
    EXPECT_DOUBLE_EQ(d6.pitch, 60);
    EXPECT_DOUBLE_EQ(d6.rowDistance, 50);
    EXPECT_DOUBLE_EQ(d6.offsetLength, 5.5);
    EXPECT_EQ(d6.secondCode, 8);
    EXPECT_DOUBLE_EQ(d6.secondSizes[0], 65);
    EXPECT_DOUBLE_EQ(d6.secondDistance, 20);
    EXPECT_EQ(d6.reachLeft, 200);
}

TEST(JointListFigure, CommonFigureInFrontOfTheJoint)
{
    qortest::TempDir dir;
    MoxJointFigureSettings s;
    CMoxEntManager joint;
    const auto fill = [&joint] {
        joint.DeleteAllEntities();
        joint.AddLine(1, enttest::kSolid, {100, 0}, {300, 50}, 0, 0, 0, "", 0, 0);
    };
    fill();
    for (int t : {2, 3, 5, 6, 7, 9}) EXPECT_EQ(MergeCommonJointFigure(t, s, false, joint), 1) << t;
    EXPECT_EQ(MergeCommonJointFigure(8, s, false, joint), -1);  // no common folder
    s.commonFolder = dir.path();
    EXPECT_EQ(MergeCommonJointFigure(8, s, false, joint), -1);  // no common figure file
    EXPECT_EQ(joint.GetCount(), 1);

    enttest::PnwFile common;
    common.line({0, 0}, {10, 0});
    common.circle({0, 0}, 5);
    common.write(dir.file(kJointCommonFigure1));
    ASSERT_EQ(MergeCommonJointFigure(8, s, false, joint), 0);
    ASSERT_EQ(joint.GetCount(), 3);
    // The common figure first, moved by (min x - width / 2, 0) = (0, 0).
    const auto& first = dynamic_cast<const CMoxEntLine&>(*joint.GetEntity(0));
    EXPECT_DOUBLE_EQ(first.m_sxy.x, 0);
    EXPECT_DOUBLE_EQ(first.m_sxy.y, 0);
    EXPECT_EQ(joint.GetEntityKind(1), kMoxEntCircle);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CMoxEntLine&>(*joint.GetEntity(2)).m_sxy.x, 100);

    fill();
    ASSERT_EQ(MergeCommonJointFigure(4, s, true, joint), 0);  // rotated: half the height
    EXPECT_DOUBLE_EQ(dynamic_cast<const CMoxEntLine&>(*joint.GetEntity(0)).m_sxy.x, 75);

    fill();
    EXPECT_EQ(MergeCommonJointFigure(1, s, false, joint), -1);  // types 1 and 2 read the second file
}

namespace {

// A steel master set whose codes 1, 5 and 8 are the shape classes 1 (H), 5
// (box) and 8 (angle); no bolt table, so every bolt takes mark kind 13 (a
// circle of half the first mark size).
struct Masters {
    std::unique_ptr<CMoxSteelMasterSet> set = std::make_unique<CMoxSteelMasterSet>();
    Masters()
    {
        int i = 0;
        for (int cls : {1, 5, 8}) {
            T_kzm_touroku k{};
            k.naibu = static_cast<std::int16_t>(cls);
            k.groupFlag = 1;
            k.groupIndex = static_cast<std::int16_t>(i++);
            k.sizeFileNo = -1;
            k.sizeCountNo = -1;
            set->names.kinds.push_back(k);
        }
    }
};

int bolts(const CMoxEntManager& m)
{
    int n = 0;
    for (int i = 0; i < m.GetCount(); ++i)
        if (m.GetEntityKind(i) == kMoxEntCircle && m.GetEntity(i)->GetRadius() == 12.5) ++n;
    return n;
}

// A splice joint: outer flange plates, a web plate, eight flange bolts and
// four web bolts.
T_kj_tugitelist splice_record()
{
    T_kj_tugitelist r{};
    r.jtype = 1;
    r.material = 1;
    const std::int16_t spfs[12] = {120, 150, 410, 20, 8, 90, 0, 60, 40, 90, 0, 410};
    std::memcpy(r.spfs, spfs, sizeof spfs);
    const std::int16_t spw[7] = {90, 170, 200, 20, 4, 60, 40};
    std::memcpy(r.spw, spw, sizeof spw);
    r.flnretu = 1;
    r.spwbtype = 1;
    r.webStagger = 60;
    r.splcls = 10;
    return r;
}

MoxJointFigureSettings list_settings(int member)
{
    MoxJointFigureSettings s;
    s.sideSelection = -1;
    s.orientation = 1;
    s.sectionShape = member;
    s.section[0] = 300;
    s.section[1] = 150;
    s.section[2] = 6.5;
    s.section[3] = 9;
    return s;
}

}  // namespace

TEST(JointListFigure, JointTypesWithoutAFigure)
{
    Masters masters;
    CMoxEntManager m;
    for (int type : {0, 12}) {
        T_kj_tugitelist r{};
        r.jtype = static_cast<std::int16_t>(type);
        r.material = 5;
        m.AddLine(1, enttest::kSolid, {0, 0}, {1, 1}, 0, 0, 0, "", 0, 0);
        MoxJointFigureSettings s = list_settings(1);
        EXPECT_EQ(MakeJointListFigure(r, s, *masters.set, m), 1) << type;
        EXPECT_EQ(m.GetCount(), 0);
        EXPECT_EQ(r.material, 5);
    }
    // Outside the list dialogs only splice and plate joints are drawn.
    T_kj_tugitelist r{};
    r.jtype = 3;
    r.material = 1;
    MoxJointFigureSettings s = list_settings(1);
    s.sideSelection = 0;
    EXPECT_EQ(MakeJointListFigure(r, s, *masters.set, m), 1);
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(JointListFigure, SpliceJointViews)
{
    Masters masters;
    T_kj_tugitelist r = splice_record();
    MoxJointFigureSettings s = list_settings(1);
    CMoxEntManager m;
    ASSERT_EQ(MakeJointListFigure(r, s, *masters.set, m), 0);
    EXPECT_EQ(bolts(m), 8 + 4);  // the flange plate view and the web view
    EXPECT_EQ(r.material, 1);
    const MoxEntHeader h = m.GetHeader();
    EXPECT_LT(+h.extents[0], +h.extents[2]);  // extents refreshed

    // Both flanges welded: one assembled view with the web bolts only.
    r.flangeCode[0] = 1;
    r.flangeCode[1] = 2;
    CMoxEntManager a;
    ASSERT_EQ(MakeJointListFigure(r, s, *masters.set, a), 0);
    EXPECT_EQ(bolts(a), 4);
    EXPECT_GT(a.GetCount(), 0);

    // One side: the first flange's plates, one web plate with web group 1.
    r.flangeCode[0] = r.flangeCode[1] = 0;
    MoxJointFigureSettings one = list_settings(1);
    one.sideSelection = 1;
    CMoxEntManager p;
    ASSERT_EQ(MakeJointListFigure(r, one, *masters.set, p), 0);
    EXPECT_EQ(bolts(p), 8 + 4);

    // A web plate without thickness draws neither plate nor web bolts.
    r.spw[0] = 0;
    CMoxEntManager w;
    ASSERT_EQ(MakeJointListFigure(r, s, *masters.set, w), 0);
    EXPECT_EQ(bolts(w), 8);
}

TEST(JointListFigure, PlateJointSections)
{
    Masters masters;
    T_kj_tugitelist r{};
    r.jtype = 6;
    r.material = 5;
    r.pieceWidth = 12;
    r.splWidth = 12;
    r.splHeight = 400;
    const std::int16_t gase[5] = {90, 20, 4, 600, 400};
    std::memcpy(r.gase, gase, sizeof gase);
    r.heri = 60;
    r.set_pairValue(0, 200);
    r.set_pairValue(1, 200);
    MoxJointFigureSettings s = list_settings(5);  // a box member
    CMoxEntManager m;
    ASSERT_EQ(MakeJointListFigure(r, s, *masters.set, m), 0);
    EXPECT_EQ(s.sectionShape, 5);
    EXPECT_EQ(s.section[0], 300);
    EXPECT_EQ(s.section[1], 300);
    EXPECT_EQ(s.section[3], 0);
    EXPECT_EQ(bolts(m), 2 * 2 * 2);  // two plate ends, each mirrored above

    // Outside the lists: always the H section, side view selection 2.
    MoxJointFigureSettings o = list_settings(5);
    o.sideSelection = 0;
    CMoxEntManager n;
    ASSERT_EQ(MakeJointListFigure(r, o, *masters.set, n), 0);
    EXPECT_EQ(o.sectionShape, 1);
    EXPECT_EQ(o.section[1], 150);
    EXPECT_EQ(o.sideViewSelection, 2);
}

TEST(JointListFigure, CommonFigureOnlyForSomeTypes)
{
    qortest::TempDir dir;
    enttest::PnwFile common;
    common.circle({0, 0}, 777);
    common.write(dir.file(kJointCommonFigure1));
    Masters masters;
    T_kj_tugitelist r{};
    r.material = 1;
    const std::int16_t gase[5] = {90, 20, 4, 600, 400};
    std::memcpy(r.gase, gase, sizeof gase);
    r.gasbrow = 2;
    r.gasbpitch = 600;
    r.heri = 400;
    const auto draw = [&](int type, const std::string& folder, CMoxEntManager& m) {
        r.jtype = static_cast<std::int16_t>(type);
        MoxJointFigureSettings s = list_settings(1);
        s.commonFolder = folder;
        return MakeJointListFigure(r, s, *masters.set, m);
    };
    const auto has_common = [](const CMoxEntManager& m) {
        return m.GetCount() > 0 && m.GetEntityKind(0) == kMoxEntCircle && m.GetEntity(0)->GetRadius() == 777;
    };
    CMoxEntManager alone, both, three;
    ASSERT_EQ(draw(8, "", alone), 0);
    EXPECT_FALSE(has_common(alone));
    EXPECT_EQ(bolts(alone), 4);
    // Two columns of two bolts, 60 apart about the member axis, on the plate.
    for (int i = 0; i < alone.GetCount(); ++i)
        if (alone.GetEntityKind(i) == kMoxEntCircle && alone.GetEntity(i)->GetRadius() == 12.5) {
            ZxPoint2d c{};
            alone.GetEntity(i)->GetCenter(c);
            EXPECT_NEAR(std::fabs(c.y), 30, 1e-9);
        }
    ASSERT_EQ(draw(8, dir.path(), both), 0);
    EXPECT_TRUE(has_common(both));
    EXPECT_EQ(both.GetCount(), alone.GetCount() + 1);
    ASSERT_EQ(draw(3, dir.path(), three), 0);
    EXPECT_FALSE(has_common(three));
}

TEST(JointListFigure, SinglePlateJointTurns)
{
    Masters masters;
    T_kj_tugitelist r{};
    r.jtype = 11;
    r.material = 1;
    const std::int16_t spfs[12] = {0, 0, 0, 20, 4, 90, 0, 60, 40, 0, 0, 0};
    std::memcpy(r.spfs, spfs, sizeof spfs);
    r.flnretu = 1;
    MoxJointFigureSettings kept = list_settings(1);
    CMoxEntManager k;
    ASSERT_EQ(MakeJointListFigure(r, kept, *masters.set, k), 0);
    EXPECT_EQ(bolts(k), 4);
    // The plate's top edge (a = d2 = 150 wide) ends up vertical after the
    // figure's own 270 degrees; the driver's further 270 makes it horizontal.
    const auto& top = dynamic_cast<const CMoxEntLine&>(*k.GetEntity(0));
    EXPECT_NEAR(top.m_sxy.x, top.m_exy.x, 1e-9);
    MoxJointFigureSettings turned = list_settings(1);
    turned.orientation = 0;
    CMoxEntManager t;
    ASSERT_EQ(MakeJointListFigure(r, turned, *masters.set, t), 0);
    const auto& top2 = dynamic_cast<const CMoxEntLine&>(*t.GetEntity(0));
    EXPECT_NEAR(top2.m_sxy.y, top2.m_exy.y, 1e-9);
    EXPECT_EQ(top2.m_sxy.x, top.m_sxy.y);  // quarter turns are exact
}
