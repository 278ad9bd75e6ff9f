// The beam list: storey ranges, duplicates, entries left unresolved,
// haunch projections and the stop on a beam type without rules.
#include "platform/stop.h"
#include "tests/dadc/dad_lists_support.h"
#include "tests/support/test_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class HariList : public dadtest::ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        storeys(6);
    }
};

// A small beam (type 3) of a size given directly.
T_kj_harilist beam(const char* name, const char* from, const char* to, char src = 0)
{
    T_kj_harilist h{};
    put_field(h.name, name);
    put_field(h.kaifr, from);
    put_field(h.kaito, to);
    h.SRC = src;
    h.type = 3;
    h.su[0].kcode = KZM_DIRECT_CODE;
    h.su[0].s[0] = 3000;
    h.su[0].s[1] = 1500;
    return h;
}

TEST_F(HariList, StoreyRanges)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {beam("G1", "", ""), beam("G2", "3F", ""), beam("G3", "5F", "2F"), beam("G4", "", "4F")});
    dad_ComHariList();
    const std::vector<std::pair<int, int>> want = {{0, 5}, {2, 2}, {1, 4}, {3, 3}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(kj_harilist[i].kaipfr, want[i].first) << i;
        EXPECT_EQ(kj_harilist[i].kaipto, want[i].second) << i;
    }
    EXPECT_EQ(kj_harilist[1].size[0][0], 300.0);
    EXPECT_TRUE(found(211).empty());
}

TEST_F(HariList, UnknownStoreysAndDuplicates)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {beam("G1", "1F", "3F"), beam("G1", "3F", "5F"), beam("G2", "1F", "2F"), beam("G2", "3F", "5F"),
          beam("G3", "1F", "3F"), beam("G3", "3F", "5F", 'R'), beam("G4", "9F", "")});
    dad_ComHariList();
    EXPECT_EQ(found(211), std::vector<std::string>{"3F|5F|G1:ﾀｲﾌﾟ3|1F|3F|G1:ﾀｲﾌﾟ3"});
    EXPECT_EQ(found(208), std::vector<std::string>{"9F"});
    EXPECT_EQ(found(210), std::vector<std::string>{"9F||G4:ﾀｲﾌﾟ3"});
    EXPECT_EQ(kj_harilist[6].kaipfr, -1);
}

TEST_F(HariList, EntriesLeftUnresolved)
{
    T_kj_harilist zero = beam("G1", "", "");
    zero.type = 0;
    T_kj_harilist unnamed = beam("", "", "");
    unnamed.type = 5;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {zero, unnamed});
    dad_ComHariList();
    EXPECT_EQ(found(214), (std::vector<std::string>{"0|||G1:ﾀｲﾌﾟ0", "1|||:ﾀｲﾌﾟ5"}));
    EXPECT_EQ(kj_harilist[0].size[0][0], 0.0);
    EXPECT_STREQ(kj_harilist[1].name, "DEL@1");
    EXPECT_EQ(kj_harilist[1].type, 3);
    EXPECT_EQ(kj_harilist[1].size[0][0], 0.0);
}

TEST_F(HariList, HaunchProjections)
{
    T_kj_harilist h = beam("G1", "", "");
    h.htype = 2;
    h.hanlen_inp[0] = 900;
    h.useflg[0] = 1;
    h.desH[0] = 11;
    h.desH[1] = 22;
    h.desV[0] = 33;
    h.desV[1] = 44;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {h});
    dad_ComHariList();
    EXPECT_EQ(kj_harilist[0].desnpH[0], -1.0);
    EXPECT_EQ(kj_harilist[0].desnpV[0], 44.0);
    EXPECT_EQ(kj_harilist[0].desnpH[1], -1.0);
    EXPECT_EQ(kj_harilist[0].hanlen[0], 0.0);
    EXPECT_EQ(kj_harilist[0].hanlen[1], 900.0);
}

// A type without rules stops the run through the stop primitive: inside the
// main program the engine returns a failure instead of the process ending.
TEST_F(HariList, ATypeWithoutRulesStopsTheRun)
{
    T_kj_harilist h = beam("G1", "", "");
    h.type = 9;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {h});
    qortest::EnvGuard automode("QOR_AUTO_MODE", "1");
    qor::EngineScope engine;
    int code = 0;
    try {
        dad_ComHariList();
    } catch (const qor::StopRequest& s) {
        code = s.code;
    }
    EXPECT_EQ(code, 1);
}

}  // namespace
