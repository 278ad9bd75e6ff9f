// Steel-section standards: the size-record lookup, the size texts and the
// text helpers they use, over a registry read from a master folder and size
// masters filled by hand.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/kih_support.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ntbtest::put_field;

using kihtest::base_rec;
using kihtest::group;
using kihtest::size_rec;

std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(40);
    r[0] = group(1, "H", {"NK", "NK", "N", "N"}, 10, 0, 2);
    r[3] = group(4, "PL", {"N", "N", "M"}, 10);
    r[4] = group(5, "CO", {"N", "N"}, 10);
    r[5] = group(6, "KC", {"K", "CN", "NK"}, 10, 50, 60);  // a range past the size master
    r[13] = group(14, "FB", {"MK", "MK"}, 10, 0, 0);
    r[20] = group(21, "BN", {"M", "M", "CK"}, 49, 0, 1);
    r[21] = group(22, "BH-XX", {"NK", "XK", "N"}, 10, 0, 2);
    r[22] = group(23, "NR", {"NK", "NK"}, 10, -1, 2);
    r[23] = group(24, "NS", {"NK", "NK"}, 10, 2, 1);
    r[30] = group(31, "SQ", {"MK", "MK"}, 10, 0, 0);
    r[37] = group(38, "ST", {"NK", "NK"}, 10, 0, 0);
    return r;
}

class Kih : public ::testing::Test {
protected:
    void SetUp() override
    {
        kihtest::load(job, registry(),
                      {size_rec({3000, 1500, 65, 90}, 36.7), size_rec({4000, 2000, 90, 140}, 65.4),
                       size_rec({4000, 2000, 90, 140}, 99)},
                      {base_rec(100, 50, "  ABC  ", 1.5), base_rec(100, 50, "ABD", 2.5),
                       base_rec(100, 50, "ABCDE", 3.5)});
    }
    ntbtest::Masters job;
};

TEST_F(Kih, SizeLookup)
{
    struct Case {
        const char* what;
        int code;
        std::int16_t size[4];
        const char* ctype;
        int ret;
        double tanjyu;
        double dims[6];
    };
    constexpr double U = 7;  // a dimension the lookup leaves as the caller had it
    const Case cases[] = {
        {"H by its two keys; the lower of two matches", 1, {4000, 2000, 0, 0}, "", 1, 65.4, {400, 200, 9, 14, 0, 0}},
        {"a key of 0", 1, {0, 2000, 0, 0}, "", -1, 0, {0, 0, 0, 0, 0, 0}},
        {"no record matches", 1, {5000, 2000, 0, 0}, "", -2, 0, {0, 0, 0, 0, 0, 0}},
        {"a full code resolves as its registry number", 101, {3000, 1500, 0, 0}, "", 0, 36.7, {300, 150, 6.5, 9, 0, 0}},
        {"a text key in the base master, blanks around the master's text ignored", 21, {0, 0, 0, 0}, "ABC", 0, 1.5,
         {100, 50, 0, 0, 0, 0}},
        {"a text key with a trailing blank", 21, {0, 0, 0, 0}, "ABC ", -2, 0, {0, 0, 0, 0, 0, 0}},
        {"an empty text key", 21, {0, 0, 0, 0}, "", -1, 0, {0, 0, 0, 0, 0, 0}},
        {"a direct-size group: the sizes themselves", 4, {65, 32, 7, 0}, "", 0, 0, {6.5, 3.2, 7, 0, 0, 0}},
        {"a direct-size group: a column without a code keeps its value", 4, {65, 32, 7, 12}, "", 0, 0,
         {6.5, 3.2, 7, 12, 0, 0}},
        {"no first size index", 23, {10, 10, 0, 0}, "", -3, 0, {0, 0, 0, 0, 0, 0}},
        {"last below first", 24, {10, 10, 0, 0}, "", -2, 0, {0, 0, 0, 0, 0, 0}},
        {"not registered", 77, {10, 10, 0, 0}, "", -2, 0, {0, 0, 0, 0, 0, 0}},
        {"a size given directly", -9999, {2000, 1000, 12, 0}, "", 0, 0, {200, 100, U, U, U, U}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double tanjyu = U, dims[6] = {U, U, U, U, U, U};
        char ctype[10] = {};
        put_field(ctype, c.ctype);
        EXPECT_EQ(kih_sizetanjyu(c.code, c.size, &tanjyu, dims, ctype), c.ret);
        EXPECT_DOUBLE_EQ(tanjyu, c.tanjyu);
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(dims[i], c.dims[i]) << i;
    }
    int index = 0, first = 0, last = 0;
    EXPECT_EQ(kih_sizetouroku(101, &index, &first, &last), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(kih_sizetouroku(77, &index, nullptr, nullptr), 1);
    EXPECT_EQ(index, -1);
}

TEST_F(Kih, ColumnFlagsKeysAndWholeTextMatch)
{
    int flags[6];
    kih_sizecolumns(5, flags);
    EXPECT_EQ((std::vector<int>(flags, flags + 6)), (std::vector<int>{10, 2, 12, 0, 0, 0}));
    // A missing unscaled key is refused before the size range (past the master) is read.
    const std::int16_t nokey[4] = {0, 5, 7, 0};
    double tanjyu = 0, dims[6] = {};
    EXPECT_EQ(kih_sizetanjyu(6, nokey, &tanjyu, dims, nullptr), -1);
    const std::int16_t keys[4] = {3, 5, 7, 0};
    EXPECT_EQ(kih_sizetanjyu(6, keys, &tanjyu, dims, nullptr), -2);
    // Groups 38, 39 and 49 are looked up even without their keys.
    const std::int16_t none[4] = {};
    EXPECT_EQ(kih_sizetanjyu(38, none, &tanjyu, dims, nullptr), -2);
    // A text key matches the whole text only.
    const int textkey[6] = {0, 0, 11, 0, 0, 0};
    char texts[60] = {};
    std::memcpy(texts + 20, "ABC", 3);
    EXPECT_FALSE(kih_sizematch(2, true, textkey, none, texts, dims));
    std::memcpy(texts + 20, "ABCDE", 5);
    EXPECT_TRUE(kih_sizematch(2, true, textkey, none, texts, dims));
    EXPECT_FALSE(kih_sizematch(3, true, textkey, none, texts, dims));
    EXPECT_TRUE(kih_isbasetable(226));
    EXPECT_FALSE(kih_isbasetable(54));
}

TEST(KisoSize, TenthsInSinglePrecision)
{
    const int size[3] = {65, 123, -5};
    double tanjyu = 1, dims[3] = {};
    EXPECT_EQ(kih_Kisosizetanjyu(3, size, &tanjyu, dims), 0);
    EXPECT_EQ(tanjyu, 0);
    EXPECT_EQ(dims[0], 6.5);
    EXPECT_EQ(dims[1], 12.300000190734863);
    EXPECT_EQ(dims[2], static_cast<double>(-0.5f));
}

std::string sized(int uratype, int inflag, int code, std::initializer_list<int> s, const char* ctype = "",
                  int* ret = nullptr)
{
    std::int16_t v[4] = {};
    int i = 0;
    for (int x : s) v[i++] = static_cast<std::int16_t>(x);
    char out[64] = "unwritten";
    const int r = qor_kzmsz(uratype, inflag, code, v, out, sizeof out, ctype, -1);
    if (ret) *ret = r;
    return out;
}

TEST_F(Kih, SizeTextsByEditType)
{
    EXPECT_EQ(sized(0, 1, 1, {3000, 1500, 65, 90}), "H-300x150x6.5x9");
    EXPECT_EQ(sized(0, 2, 1, {3000, 1500, 65, 90}), "H300x150x6.5x9");
    EXPECT_EQ(sized(0, 3, 1, {3000, 1500, 65, 90}), "300x150x6.5x9");
    EXPECT_EQ(sized(0, 5, 1, {3000, 1500, 65, 90}), "300x150x6.5x9");
    EXPECT_EQ(sized(0, 6, 1, {3000, 1500, 65, 90}), "H-M300x150x6.5x9");
    EXPECT_EQ(sized(0, 7, 1, {3000, 1500, 65, 90}), "ﾄｸH-M300x150x6.5x9");
    EXPECT_EQ(sized(0, 0, 1, {3000, 1500, 65, 90}), "H   -  300x 150x 6.5x   9");
    // A tenths value of 0 ends the values; a millimetre 0 prints.
    EXPECT_EQ(sized(0, 1, 1, {3000, 0, 65, 90}), "H-300");
    EXPECT_EQ(sized(0, 1, 4, {65, 32, 0}), "PL-6.5x3.2x0");
    // A column marked 'X' is left out, and what follows it.
    EXPECT_EQ(sized(0, 1, 22, {3000, 1500, 65}), "BH-XX-300");
    // An abbreviation of five bytes turns the fixed width into type 1.
    EXPECT_EQ(sized(0, 0, 22, {3000, 1500, 65}), "BH-XX-300");
    int ret = 0;
    EXPECT_EQ(sized(0, 1, 77, {1, 1}, "", &ret), "unwritten");
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(sized(0, 1, 6464, {1, 1}, "", &ret), "unwritten");  // drum diaphragms: their own table
    EXPECT_EQ(ret, -1);
}

TEST_F(Kih, BackingSuffix)
{
    // A flat bar with a backing value: fourth size 2 names material 5.
    EXPECT_EQ(sized(2, 1, 14, {9, 32, 60, 2}), "CO-6x.2[ｺﾗﾑ裏当Ｌ]");
    EXPECT_EQ(sized(12, 1, 14, {9, 32, 60, 2}), "CO-6x.2");
    EXPECT_EQ(sized(0, 1, 14, {9, 32, 60, 1}), "FB-9x32[裏当]ﾉﾝｽｶ");
    EXPECT_EQ(sized(0, 1, 14, {9, 32, 0, 1}), "FB-9x32");
    // Equal sizes: the square bar's registry record.
    EXPECT_EQ(sized(0, 1, 14, {16, 16}), "SQ-16x16");
}

TEST(SizePart, FixedWidth)
{
    const std::string a[4] = {"300", "150", "6.5", "9"};
    EXPECT_EQ(qor_kzmsz_size(a), "  300x 150x 6.5x   9");
    const std::string b[4] = {"300", "150", "", "9"};
    EXPECT_EQ(qor_kzmsz_size(b), "  300x 150");
    const std::string c[4] = {"123456", "1", "", ""};
    EXPECT_EQ(qor_kzmsz_size(c), "123456");
    const std::string d[4] = {"", "1", "", ""};
    EXPECT_EQ(qor_kzmsz_size(d), "");
    const std::string e[4] = {"30", "123456", "", ""};
    EXPECT_EQ(qor_kzmsz_size(e), "   3123456");  // a long value runs left over the 'x'
}

TEST(PartTextHelpers, TrimEditAndFlatBar)
{
    char t[300] = "  ab  ";
    EXPECT_EQ(qor_strtrim(t), 0);
    EXPECT_STREQ(t, "ab");
    std::strcpy(t, "   ");
    EXPECT_EQ(qor_strtrim(t), 0);
    EXPECT_STREQ(t, "");
    std::memset(t, ' ', 258);
    t[258] = 0;
    EXPECT_EQ(qor_strtrim(t), 1);
    EXPECT_EQ(std::strlen(t), 258u);

    struct Case {
        int kind, value;
        const char* text;
    };
    const Case cases[] = {{2, 65, "   6.5"}, {2, 1500, " 150  "}, {2, 0, "      "}, {2, 5, "    .5"},
                          {3, 7, "     7"},  {1, 0, "       ABC"}, {4, 65, "6.5"},     {4, 1500, "150"},
                          {9, 1, ""}};
    for (const Case& c : cases) {
        char out[16] = "x";
        qor_kzsize_edit(out, c.kind, c.value, "ABC");
        EXPECT_STREQ(out, c.text) << c.kind << " " << c.value;
    }
}

TEST_F(Kih, FlatBarOfEqualSizesIsASquareBar)
{
    int code = 0;
    EXPECT_EQ(qor_FBtoFBK(0, 14, 16, 16, &code), 1);
    EXPECT_EQ(code, 3131);
    EXPECT_EQ(qor_FBtoFBK(0, 14, 9, 16, &code), 0);
    EXPECT_EQ(code, 14);
    EXPECT_EQ(qor_FBtoFBK(1, 31, 16, 16, &code), 1);
    EXPECT_EQ(code, 1414);
    EXPECT_EQ(qor_FBtoFBK(0, 31, 16, 16, &code), 0);
}

}  // namespace
