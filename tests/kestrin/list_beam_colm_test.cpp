#include "kestrin/records/QorComSpec.h"
#include "tests/kestrin/list_fixture.h"
#include "tests/support/test_support.h"

#include <cmath>

using namespace qortest;

namespace {

CQorComSpec comspec_with(int anyKind)
{
    auto r = zeroed<T_kj_comspec>();
    r.list_anykind = static_cast<std::int16_t>(anyKind);
    CQorComSpec c;
    c.SetRecords(&r, 1);
    return c;
}

}  // namespace

TEST(ListBeam, FindListIndexByStoreyRange)
{
    CKestrinKaiMgr storeys;
    add_storeys(storeys, {"1F", "2F", "3F", "RF"});
    CQorListBeamMgr list;
    fill(list, std::vector<CQorListBeam>{
                   beam_entry(1, "9F", "", "G1"),   // unknown storey: never matches
                   beam_entry(1, "3F", "2F", "G1"),  // reversed range: 1 to 2
                   beam_entry(1, "", "", "G1"),      // no bound: 0 to 999
                   beam_entry(3, "", "1F", "B1"),    // one bound: storey 0 only
               });
    struct Case {
        const char* name;
        int kind;
        int storey;
        int want;
    } cases[] = {
        {"G1", 1, 1, 1}, {"G1", 1, 2, 1}, {"G1", 1, 0, 2}, {"G1", 1, 999, 2}, {"G1", 1, 1000, -1},
        {"G1", 0, 3, 2}, {"G1", 3, 0, -1}, {"B1", 3, 0, 3}, {"B1", 3, 1, -1}, {"g1", 1, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.FindListIndex(static_cast<std::int16_t>(c.kind), c.name, nullptr, &storeys, c.storey), c.want)
            << c.name << " kind " << c.kind << " storey " << c.storey;
    }
}

TEST(ListBeam, ThroughBeamIsKindEightAndTheSecondPassTakesAnyKind)
{
    CKestrinKaiMgr storeys;
    auto through = beam_entry(7, "", "", "T1");
    through.tsuka = 1;
    CQorListBeamMgr list;
    fill(list, std::vector<CQorListBeam>{through, beam_entry(3, "", "", "B1")});
    EXPECT_EQ(list.FindListIndex(8, "T1", nullptr, &storeys, 0), 0);
    EXPECT_EQ(list.FindListIndex(7, "T1", nullptr, &storeys, 0), -1);
    std::int16_t kind = 0;
    std::string from, to, name;
    ASSERT_TRUE(list.GetListKey(0, kind, from, to, name));
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(Sjis(list.GetTypeName(0)), Sjis("貫通梁"));

    const CQorComSpec one = comspec_with(1);
    const CQorComSpec zero = comspec_with(0);
    EXPECT_EQ(list.FindListIndex(1, "B1", &zero, &storeys, 0), -1);
    EXPECT_EQ(list.FindListIndex(1, "B1", &one, &storeys, 0), 1);
    EXPECT_EQ(comspec_with(-1).GetCount(), 1);
    const CQorComSpec none = comspec_with(-1);
    EXPECT_EQ(list.FindListIndex(0, "B1", &none, &storeys, 0), -1);  // no pass at all
}

TEST(ListBeam, SectionsByPositionAndBadArguments)
{
    auto e = beam_entry(2, "", "", "G2");
    for (int s = 0; s < 3; ++s) {
        e.su[s].kcode = static_cast<std::int16_t>(10 + s);
        e.su[s].s[0] = static_cast<std::int16_t>(1000 * (s + 1));
    }
    CQorListBeamMgr list;
    fill(list, std::vector<CQorListBeam>{e});
    std::int16_t code = 0;
    std::int16_t sizes[4] = {0, 0, 0, 0};
    ASSERT_EQ(list.GetSectionRaw(0, 1, code, sizes), 0);  // kind 2: position 1 takes slot 3
    EXPECT_EQ(code, 12);
    EXPECT_EQ(sizes[0], 3000);
    double mm[4] = {};
    ASSERT_EQ(list.GetSection(0, 2, code, mm), 0);
    EXPECT_EQ(code, 11);
    EXPECT_DOUBLE_EQ(mm[0], 200.0);

    code = 77;
    sizes[0] = 55;
    EXPECT_EQ(list.GetSectionRaw(0, 3, code, sizes), 1);
    EXPECT_EQ(list.GetSectionRaw(0, -1, code, sizes), 1);
    EXPECT_EQ(list.GetSectionRaw(1, 0, code, sizes), 1);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(sizes[0], 55);
    EXPECT_EQ(list.GetType(-1), -1);
    EXPECT_EQ(list.GetType(1), -1);
    EXPECT_EQ(list.GetJointName(0, 3), "");
    EXPECT_EQ(list.GetTypeName(1), "");
}

TEST(ListBeam, PositionRulesByKindAndHaunch)
{
    struct Case {
        int kind, hantype;
        int count;
        int positions[3];
        int slots[3];
    } cases[] = {
        {0, 0, 2, {0, 2, -1}, {0, 0, 1}},   // 0 read as 1
        {1, 0, 2, {0, 2, -1}, {0, 0, 1}},  {2, 0, 3, {0, 2, 1}, {0, 2, 1}},
        {3, 0, 1, {0, -1, -1}, {0, 0, 0}}, {4, 0, 1, {0, -1, -1}, {0, 0, 0}},
        {4, 11, 2, {0, 2, -1}, {0, 1, 1}}, {4, 4, 1, {0, -1, -1}, {0, 1, 1}},
        {5, 0, 2, {0, 2, -1}, {0, 1, 1}},  {6, 0, 2, {0, 1, -1}, {0, 1, 1}},
        {6, 2, 2, {0, 1, -1}, {0, 1, 0}},  {6, 23, 3, {0, 2, 1}, {0, 2, 1}},
        {7, 0, 1, {0, -1, -1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto e = beam_entry(c.kind, "", "", "X");
        e.htype = static_cast<std::int16_t>(c.hantype);
        CQorListBeamMgr list;
        fill(list, std::vector<CQorListBeam>{e});
        int count = 0;
        int pos[3] = {9, 9, 9};
        ASSERT_TRUE(list.GetSectionSlots(0, count, pos));
        EXPECT_EQ(count, c.count) << "kind " << c.kind << " haunch " << c.hantype;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(pos[k], c.positions[k]) << "kind " << c.kind << " haunch " << c.hantype << " k " << k;
            EXPECT_EQ(list.GetSectionSlotOfPosition(0, k), c.slots[k]) << "kind " << c.kind << " p " << k;
        }
    }
}

TEST(ListBeam, JointAndEndCodes)
{
    auto k6 = beam_entry(6, "", "", "A");
    k6.genba = 2;  // joint form 167
    auto k3 = beam_entry(3, "", "", "B");
    k3.ttugite = 1;
    k3.endtype[0] = 2;
    k3.endtype[1] = 3;
    auto k5 = beam_entry(5, "", "", "C");
    k5.sentan = 1;
    auto k2 = beam_entry(2, "", "", "D");
    k2.genba = 2;
    CQorListBeamMgr list;
    fill(list, std::vector<CQorListBeam>{k6, k3, k5, k2, beam_entry(0, "", "", "E")});
    EXPECT_EQ(list.GetJointForm(0), 167);
    EXPECT_EQ(list.GetJointCode(0, 1, 0), 1);
    EXPECT_EQ(list.GetJointCode(0, 2, 0), 0);
    EXPECT_EQ(list.GetJointCode(1, 1, 0), 2);  // kind 3 with central joints: 0, 2, 1
    EXPECT_EQ(list.GetJointCode(1, 2, 0), 1);
    EXPECT_EQ(list.GetJointCode(0, 1, 5), 2);  // another kind to compare: 1, 2, 1 for 5
    EXPECT_EQ(list.GetJointCode(0, 1, 4), 1);
    EXPECT_EQ(list.GetJointCode(0, 3, 0), -1);
    EXPECT_EQ(list.GetJointForm(4), 11);

    EXPECT_EQ(list.GetEndJointCode(1, 0), 3);   // small beam: end type 2 -> 3
    EXPECT_EQ(list.GetEndJointCode(1, 1), 4);   // end type 3 -> 4
    EXPECT_EQ(list.GetEndJointCode(2, 1), 1);   // kind 5 with tip connection
    EXPECT_EQ(list.GetEndJointCode(3, 0), 2);   // kind 2, site welding 2, end 0
    EXPECT_EQ(list.GetEndJointCode(3, 1), 1);
    EXPECT_EQ(list.GetEndJointCode(9, 0), 0);
    EXPECT_EQ(list.GetSmallBeamEndCode(0, 2), -1);
    EXPECT_EQ(Sjis(list.GetTypeName(4)), Sjis("大梁"));
}

TEST(ListBeam, KeyMapAndOptionTables)
{
    CQorListBeamMgr list;
    fill(list, std::vector<CQorListBeam>{beam_entry(1, "1F", "2F", "G1"), beam_entry(3, "", "", "B-1"),
                                         beam_entry(1, "1F", "2F", "G1")});
    std::map<std::string, std::string> map;
    EXPECT_EQ(list.MakeKeyMap(map), 2);
    EXPECT_EQ(map.count("1-1F-2F-G1"), 1u);
    EXPECT_EQ(map["3---B-1"], "3---B-1");
    EXPECT_EQ(list.FindByKey(0, "1F", "2F", "G1"), 0);
    EXPECT_EQ(list.FindByKey(3, "1F", "2F", "G1"), -1);
    EXPECT_EQ(Sjis(list.m_Options[0][7].strLabel), Sjis("8 - 貫通梁"));
    EXPECT_EQ(list.m_Options[2][1].strLabel, "1");
    EXPECT_EQ(Sjis(list.m_Options[10][1].strText), Sjis("ｶﾞｾｯﾄ"));
    EXPECT_EQ(list.m_Options[10][1].GetCode(), 1);
}

TEST(ListKey, SplitTakesTheNameAfterTheThirdHyphen)
{
    int kind = 0;
    std::string from, to, name;
    ASSERT_TRUE(qor_list::SplitKey("1-1F-2F-G-1", kind, from, to, name));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(from, "1F");
    EXPECT_EQ(to, "2F");
    EXPECT_EQ(name, "G-1");
    ASSERT_TRUE(qor_list::SplitKey("3--- B1 ", kind, from, to, name));
    EXPECT_EQ(name, "B1");
    EXPECT_FALSE(qor_list::SplitKey("1-1F-G1", kind, from, to, name));
    EXPECT_FALSE(qor_list::SplitKey("x-1F-2F-G1", kind, from, to, name));
    EXPECT_EQ(name, "B1");  // untouched by the failures
}

TEST(ListColm, OffListColumnAndMissingList)
{
    auto e = colm_entry(2, "", "", "C1");
    e.kcode = 41;
    e.studkind = 3;
    qor_list::SetText(e.basename, "BASE1");
    CQorListColmMgr list;
    fill(list, std::vector<CQorListColm>{e});
    CKestrinColm col;
    EXPECT_EQ(col.GetListType(&list, 0), 2);
    EXPECT_EQ(col.GetListSteelCode(&list, 0), 41);
    EXPECT_EQ(col.GetListStudKind(&list, 0), 3);
    col.m_Data.colmkind = 1;
    EXPECT_EQ(col.GetListType(&list, 0), 0);
    EXPECT_EQ(col.GetListSteelCode(&list, 0), -9999);
    EXPECT_EQ(col.GetListStudKind(&list, 0), 0);
    std::string base = "x", head = "y";
    col.GetListBaseNames(&list, 0, base, head);
    EXPECT_EQ(base, "");
    EXPECT_EQ(col.GetListType(nullptr, 0), -1);
    EXPECT_EQ(col.GetListSteelCode(nullptr, 0), -1);
    col.m_Data.colmkind = 0;
    col.GetListBaseNames(&list, 0, base, head);
    EXPECT_EQ(base, "BASE1");
    EXPECT_EQ(col.GetListSteelCode(&list, 1), -1);
}

TEST(ListColm, OptionsKeysAndComposites)
{
    CQorListColmMgr list;
    std::string text = "x";
    EXPECT_EQ(list.GetOptionText(3, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(list.GetOptionText(4, text), 0);
    EXPECT_EQ(Sjis(text), Sjis("RC柱"));

    auto c = colm_entry(1, "", "", "SC1", 'C');
    c.kcode2 = 5;
    c.shin = 125;
    fill(list, std::vector<CQorListColm>{colm_entry(1, "1F", "", "C1"), c, colm_entry(1, "", "", "SR1", 'R'),
                                         colm_entry(1, "", "", "SD1", 'D'), colm_entry(1, "1F", "", "C1")});
    std::map<std::string, std::string> map;
    EXPECT_EQ(list.MakeKeyMap(0, map), 1);
    EXPECT_EQ(map.count("1-1F--C1"), 1u);
    EXPECT_EQ(list.MakeKeyMap(1, map), 1);
    EXPECT_EQ(map.count("1---SC1"), 1u);
    EXPECT_EQ(list.FindByKey(0, "1F", "", "C1"), 0);  // the first of two
    bool isC = false;
    EXPECT_EQ(list.FindByKeySrc(1, "", "", "SC1", isC), 1);
    EXPECT_TRUE(isC);
    int codes[3];
    std::int16_t sizes[3][4];
    double length = 0;
    std::uint8_t data[16];
    EXPECT_EQ(list.GetSrcSections(1, codes, sizes, length, data), 1);
    EXPECT_DOUBLE_EQ(length, 12.5);
    EXPECT_EQ(list.GetSrcSections(0, codes, sizes, length, data), -1);
    EXPECT_EQ(list.GetSrcKind(3), 3);
}

TEST(ListColm, ReadWithSrcStopsAtAFailedFirstRead)
{
    TempDir d;
    CQorListColmMgr src;
    fill(src, std::vector<CQorListColm>{colm_entry(1, "", "", "A"), colm_entry(1, "", "", "B")});
    ASSERT_EQ(src.Write(d.file("src.dat"), -1, -1, -1), 0);
    ASSERT_EQ(src.Write(d.file("main.dat"), -1, 1, -1), 0);

    CQorListColmMgr list;
    EXPECT_EQ(list.ReadWithSrc(d.file("main.dat"), d.file("src.dat"), -1, -1), 0);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.ReadWithSrc(d.file("missing.dat"), d.file("src.dat"), -1, -1), -1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListBrace, RowsSpacesAndQueries)
{
    struct Case {
        int r, n, rows, spaces;
    } cases[] = {{0, 4, 1, 3}, {21, 6, 2, 5}, {21, 5, 2, 4}, {3, 6, 3, 1}, {5, 10, 5, 1}, {6, 6, 6, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CQorListBraceMgr::Rows(c.r), c.rows) << c.r;
        EXPECT_EQ(CQorListBraceMgr::Spaces(c.r, c.n), c.spaces) << c.r << " " << c.n;
    }

    auto thick = brace_entry(5, "V1");
    thick.kcode = 1;
    thick.ssize[0] = 125;
    auto dup = brace_entry(7, "V1");
    CQorListBraceMgr list;
    fill(list, std::vector<CQorListBrace>{thick, dup, brace_entry(6, "v2")});
    EXPECT_DOUBLE_EQ(list.GetConnectThickness(0, nullptr, 0), 12.0);
    EXPECT_EQ(list.GetConnectThickness(3, nullptr, 0), -1);
    EXPECT_EQ(list.FindName(0, "V1", nullptr), 0);
    EXPECT_EQ(list.FindName(7, "V1", nullptr), 1);
    EXPECT_EQ(list.FindName(0, "V2", nullptr), -1);
    EXPECT_EQ(list.GetTypeGroup(2), 1);
    EXPECT_EQ(list.GetTypeGroup(3), -1);
    EXPECT_EQ(list.GetName(-1), "");
    std::string text;
    EXPECT_EQ(list.GetOptionText(4, text), 0);
    EXPECT_EQ(Sjis(text), Sjis("方杖"));
    EXPECT_EQ(list.GetOptionText(9, text), 1);
    std::map<std::string, std::string> map;
    EXPECT_EQ(list.MakeKeyMap(map), 3);
    EXPECT_EQ(map.count("7---V1"), 1u);
}

TEST(ListBrace, SecondSetFallsBackToTheFirst)
{
    auto e = brace_entry(7, "K1");
    const std::int16_t first[5] = {60, 40, 30, 50, 10};
    for (int k = 0; k < 5; ++k) e.set1[k] = first[k];
    e.boltc = 4;
    e.kamebc = 4;
    e.rows = 2;
    e.rows2 = 2;
    e.len1 = 500;
    e.len2 = 500;
    double e0, m0, g0, p0, l0, e1, m1, g1, p1, l1;
    CQorListBraceMgr::GetBoltGroupMargin(e, 0, e0, m0, g0, p0, l0);
    CQorListBraceMgr::GetBoltGroupMargin(e, 1, e1, m1, g1, p1, l1);
    EXPECT_DOUBLE_EQ(m0, m1);
    EXPECT_DOUBLE_EQ(m0, (500.0 - (2.0 * (1 * 60.0 + 40.0) + 10.0)) * 0.5);
    double w, len, m, last;
    CQorListBraceMgr::GetBoltGroupSizeOf(e, 1, w, len, m, last);
    EXPECT_DOUBLE_EQ(w, 50.0 * 1 + 2.0 * 30.0);
    EXPECT_DOUBLE_EQ(len, 500.0);
}
