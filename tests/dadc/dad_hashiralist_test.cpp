// The column list: bases found by name and kind, duplicates by class and
// column type, and the T sections of composite columns.
#include "libc/kih/qor_kih.h"
#include "tests/dadc/dad_lists_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class HashiraList : public dadtest::ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        storeys(6);
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(60);
        for (int i = 0; i < 4; ++i) put_field(reg[40].columnAttr[i], "NK");
        reg[40].sizeFileNo = 10;
        fill(kzm_touroku, mas_kanri, KZM_TOUROKU_MEMNO, reg);
    }
};

T_kj_hashiralist column(const char* name, const char* from, const char* to, char src, int coltype)
{
    T_kj_hashiralist h{};
    put_field(h.name, name);
    put_field(h.kaifr, from);
    put_field(h.kaito, to);
    h.SRC = src;
    h.coltype = static_cast<std::int16_t>(coltype);
    h.kcode = KZM_DIRECT_CODE;
    h.ssize[0] = 3000;
    h.ssize[1] = 3000;
    return h;
}

T_kj_chukyaku base(const char* name, char src, int type)
{
    T_kj_chukyaku c{};
    put_field(c.basename, name);
    c.SRC = src;
    c.type = static_cast<std::int16_t>(type);
    return c;
}

TEST_F(HashiraList, BasesByNameAndKind)
{
    T_kj_hashiralist onlybrace = column("C1", "", "", 0, 1);
    put_field(onlybrace.basename, "BB");
    T_kj_hashiralist composite = column("C2", "", "", 0, 1);
    put_field(composite.basename, "BC");
    T_kj_hashiralist fine = column("C3", "", "", 0, 1);
    put_field(fine.basename, "B1");
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {base("BB", 0, 4), base("BC", 'C', 1), base("B1", 0, 1)});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {onlybrace, composite, fine});
    dad_ComHashiraList();
    EXPECT_EQ(found(149), std::vector<std::string>{"柱脚|BB|柱|||C1"});
    EXPECT_EQ(found(150), std::vector<std::string>{"SRC柱脚ﾘｽﾄ|BC|柱ﾘｽﾄ|||C2"});
    EXPECT_EQ(kj_hashiralist[0].chukyakup, -1);
    EXPECT_EQ(kj_hashiralist[1].chukyakup, -1);
    EXPECT_EQ(kj_hashiralist[2].chukyakup, 2);
    EXPECT_EQ(kj_hashiralist[2].HMhashi, 0);
}

TEST_F(HashiraList, DuplicatesByClassAndColumnType)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO,
         {column("C1", "1F", "3F", 0, 1), column("C1", "2F", "4F", 0, 3), column("C2", "1F", "3F", 'C', 1),
          column("C2", "2F", "4F", 'C', 3)});
    dad_ComHashiraList();
    EXPECT_EQ(found(154), std::vector<std::string>{"組立柱ﾘｽﾄ|2F|4F|C2||1F|3F|C2"});
}

TEST_F(HashiraList, TeeOfACompositeColumnIsHalfAnH)
{
    T_kj_hashiralist c = column("C1", "", "", 'C', 1);
    c.kcode2 = 41;
    const std::int16_t tee[4] = {3000, 1500, 100, 150};
    std::copy(tee, tee + 4, c.ssize2);
    T_kj_hashiralist plain = c;
    plain.SRC = 0;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {c, plain});
    dad_ComHashiraList();
    double h[6] = {600, 150, 10, 15, 0, 0}, w = 0, s = 0;
    ssk_BHtanjyu(h, &w, &s);
    const T_kj_hashiralist& r = kj_hashiralist[0];
    EXPECT_EQ(r.size[1][0], 300.0);
    EXPECT_DOUBLE_EQ(r.tanjyu2, w / 2);
    EXPECT_DOUBLE_EQ(r.hyomen2, s / 2);
    EXPECT_EQ(kj_hashiralist[1].size[1][0], 0.0);
    EXPECT_EQ(kj_hashiralist[1].tanjyu2, 0.0);
    EXPECT_TRUE(found(19).empty());
}

}  // namespace
