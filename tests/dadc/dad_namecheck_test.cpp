// The name character check: grid-line names first, then the names of the
// part-position, member and part masters.
#include "dadc/dad_adjust.h"
#include "tests/dadc/dad_lists_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class NameCheck : public dadtest::ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        T_kj_comspec spec{};
        spec.namechk = 1;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
        masters({"OK"}, {"MB"}, {"PL"});
    }
    void grid(std::initializer_list<const char*> names)
    {
        std::vector<T_kj_inptouri> v;
        for (const char* n : names) {
            T_kj_inptouri t{};
            put_field(t.name, n);
            v.push_back(t);
        }
        fill(kj_inptouri, inp_kanri, KJ_INPTOURI_MEMNO, v);
    }
    template <class R>
    static std::vector<R> named(std::initializer_list<const char*> names)
    {
        std::vector<R> v;
        for (const char* n : names) {
            R r{};
            put_field(r.ryaku, n);
            v.push_back(r);
        }
        return v;
    }
    void masters(std::initializer_list<const char*> bui, std::initializer_list<const char*> buzai,
                 std::initializer_list<const char*> buhin)
    {
        fill(mas_bui, mas_kanri, MAS_BUI_MEMNO, named<T_mas_bui>(bui));
        fill(mas_buzai, mas_kanri, MAS_BUZAI_MEMNO, named<T_mas_buzai>(buzai));
        fill(mas_buhin, mas_kanri, MAS_BUHIN_MEMNO, named<T_mas_buhin>(buhin));
    }
};

TEST_F(NameCheck, AFailedGridLineStopsBeforeTheMasters)
{
    grid({"X1", "y2", ""});
    masters({"bad"}, {}, {});
    dad_hari_check_flags[0] = 1;
    dad_hari_check_flags[1] = 0;
    EXPECT_EQ(dad_tourichk(), 1);
    EXPECT_EQ(dad_hari_check_flags[1], 1);
    EXPECT_EQ(found(54), std::vector<std::string>{"y2"});
    EXPECT_TRUE(found(33).empty());
}

TEST_F(NameCheck, GridLinesWithTrailBytesInTheLetterRangePass)
{
    // The trail bytes of ハ ニ ホ テ ト ナ lie in 'a'..'z'; these are no lower-case letters.
    grid({"ハ", "ニ", "ホ", "テ", "ト", "ナ"});
    EXPECT_EQ(dad_tourichk(), 0);
    EXPECT_TRUE(found(54).empty());
}

TEST_F(NameCheck, MasterNames)
{
    grid({"X1"});
    masters({"end", "Ok"}, {"mB"}, {"BSf", "BSk", "end"});
    EXPECT_EQ(dad_tourichk(), 2);
    EXPECT_EQ(found(28).size(), 1u);
    EXPECT_EQ(found(29).size(), 1u);
    EXPECT_EQ(found(33), (std::vector<std::string>{"部位|Ok", "部材|mB", "部品|BSf", "部品|BSk"}));
}

TEST_F(NameCheck, SwitchedOff)
{
    T_kj_comspec spec{};
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    grid({"y2"});
    EXPECT_EQ(dad_tourichk(), 0);
    EXPECT_TRUE(found(54).empty());
}

}  // namespace
