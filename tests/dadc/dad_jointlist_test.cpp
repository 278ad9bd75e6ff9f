// The joint list and the column-base list: names used by both kinds, and
// the copies between the fields of a joint.
#include "tests/dadc/dad_lists_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class JointList : public dadtest::ListTest {};

T_kj_tugitelist joint(const char* name, char kind, char lookup)
{
    T_kj_tugitelist t{};
    put_field(t.name, name);
    t.name[12] = kind;
    t.name[13] = lookup;
    return t;
}

T_kj_chukyaku base(const char* name, char src)
{
    T_kj_chukyaku c{};
    put_field(c.basename, name);
    c.SRC = src;
    c.type = 1;
    return c;
}

TEST_F(JointList, NamesUsedByBothKinds)
{
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO,
         {joint("J1", 0, 0), joint("J1", 'C', '1'), joint("J1", 0, 0), joint("J2", 'C', 0), joint("J2", 'C', 0)});
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {base("B1", 0), base("B1", 'C'), base("B1", 0)});
    dad_ComTugiteList_check();
    dad_ComBaseList_check();
    EXPECT_EQ(found(31), (std::vector<std::string>{"SRC継手ﾘｽﾄ|J1|継手ﾘｽﾄ|J1", "ﾍﾞｰｽﾘｽﾄ|B1|組立柱脚ﾘｽﾄ|B1",
                                                   "組立柱脚ﾘｽﾄ|B1|ﾍﾞｰｽﾘｽﾄ|B1"}));
}

TEST_F(JointList, TypeOneTakesItsMissingValueAndCopiesThePlateKinds)
{
    T_kj_tugitelist t = joint("J1", 0, 0);
    t.jtype = 1;
    t.spfs[9] = 2;
    t.spfs[11] = 0;
    t.spfs[2] = 75;
    t.spfs[6] = 0;
    t.spfs[8] = 12;
    const std::int16_t kinds[2] = {3, 4};
    std::memcpy(t.dcuttext + 34, kinds, sizeof kinds);
    T_kj_tugitelist plain = t;
    plain.jtype = 2;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {t, plain});
    dad_ComTugiteList();
    EXPECT_EQ(kj_tugitelist[0].spfs[11], 75);
    EXPECT_EQ(kj_tugitelist[0].spfs[6], 12);
    EXPECT_EQ(kj_tugitelist[0].DADsplflnPL[1], 4);
    EXPECT_EQ(kj_tugitelist[0].val66, -1);
    EXPECT_EQ(kj_tugitelist[1].spfs[11], 0);
    EXPECT_EQ(kj_tugitelist[1].spfs[6], 0);
}

TEST_F(JointList, BaseHeightsAndPlainBasesOfUnknownType)
{
    T_kj_chukyaku c = base("B1", 0);
    c.plate[0] = 255;
    c.plate[3] = 40;
    T_kj_chukyaku odd = base("B2", 0);
    odd.type = 7;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {c, odd});
    dad_ComChukyaku();
    EXPECT_EQ(kj_chukyaku[0].height, static_cast<double>(255.0f / 10.0f) + 40);
    EXPECT_EQ(dadtest::value(kj_chukyaku[0].hoffset), 40.0);
    EXPECT_EQ(found(104), std::vector<std::string>{"1"});
}

}  // namespace
