// Steel-section standards: sizes typed as texts checked against the masters,
// ready-made T products, list entries of placed members and the small text
// and stop routines beside them.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/stop.h"

#include "tests/libc/kih_support.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using kihtest::base_rec;
using kihtest::group;
using kihtest::size_rec;
using ntbtest::put_field;

std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(60);
    r[0] = group(1, "H", {"NK", "NK", "N", "N"}, 10, 0, 1);
    r[3] = group(4, "BH", {"NK", "NK", "NK", "NK"}, 10);
    r[14] = group(15, "PL", {"NK"}, 10, 2, 4);
    r[20] = group(21, "AB", {"M", "M", "CK"}, 49, 0, 1);
    r[29] = group(30, "BX", {"NK", "NK", "NK"}, 10);
    return r;
}

class SizeCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        kihtest::load(job, registry(),
                      {size_rec({3000, 1500, 65, 90}, 36.7), size_rec({3000, 1500, 90, 140}, 55.8), size_rec({65}, 0),
                       size_rec({120}, 0), size_rec({160}, 0)},
                      {base_rec(10, 20, "M24", 3.5, "ABR-400", 24), base_rec(10, 20, "M30", 5.5, "ABR-490", 30)});
    }
    // The check of six texts; the output texts joined by '/'.
    static int check(int copy, int code, std::vector<const char*> in, std::string* texts = nullptr)
    {
        in.resize(6, "");
        char out[6][50];
        for (auto& o : out) std::strcpy(o, "-");
        const int r = kih_sizekzcheck(copy, code, in.data(), out);
        if (texts) {
            texts->clear();
            for (int i = 0; i < 6; ++i) *texts += std::string(i ? "/" : "") + out[i];
        }
        return r;
    }
    ntbtest::Masters job;
};

TEST_F(SizeCheck, AgainstTheSizeRange)
{
    std::string texts;
    EXPECT_EQ(check(1, 1, {"300", "150"}, &texts), 0);
    EXPECT_EQ(texts, "300/150/6.5/9//");
    EXPECT_EQ(check(0, 1, {"300.0", "150.0004"}), 0);  // numbers within 0.001
    EXPECT_EQ(check(0, 1, {"300", "150.002"}), -3);
    EXPECT_EQ(check(1, 1, {"500", "150"}, &texts), -3);
    EXPECT_EQ(texts, "-/-/-/-/-/-");
    EXPECT_EQ(check(0, 1, {"", "150"}), -1);
    EXPECT_EQ(check(0, 77, {"300", "150"}), -2);
    EXPECT_EQ(check(0, 15, {"6.50"}), 2);  // 6.50 reads as the master's 65 tenths
    // A text key matches byte for byte.
    EXPECT_EQ(check(1, 21, {"", "", "M30"}, &texts), 1);
    EXPECT_EQ(texts, "10/20/M30///");
    EXPECT_EQ(check(0, 21, {"", "", "M30 "}), -3);
}

TEST_F(SizeCheck, BuiltUpSectionsByTheirPlates)
{
    std::string texts;
    EXPECT_EQ(check(1, 4, {"300", "150", "12", "16"}, &texts), 0);
    EXPECT_EQ(texts, "300/150/12/16//");
    EXPECT_EQ(check(0, 4, {"300", "0", "12", "16"}), -1);
    EXPECT_EQ(check(0, 4, {"300", "150", "12", "13"}), -3);  // 13 is no plate thickness
    // The box: the thickness checked, the inputs copied all the same.
    EXPECT_EQ(check(1, 30, {"300", "300", "13"}, &texts), -3);
    EXPECT_EQ(texts, "300/300/13///");
    EXPECT_EQ(check(0, 30, {"300", "300", "16"}), 0);
}

TEST(ReadyMadeCT, ByDimensionsAndBolts)
{
    const std::int16_t t125[4] = {1240, 1240, 50, 80};
    const int tally[2] = {1, 0}, other[2] = {2, 0};
    char name[16] = "x";
    EXPECT_EQ(qor_CT_readymadeCT(0, t125, 2, 16, 600, 440, 1250, tally, name, sizeof name), 0);
    EXPECT_STREQ(name, "T125H80");
    EXPECT_EQ(qor_CT_readymadeCT(3, t125, 2, 16, 600, 390, 1250, other, name, sizeof name), 0);
    EXPECT_STREQ(name, "T125H85");
    // Three bolts, another mode's info, a gauge that differs: no product.
    EXPECT_EQ(qor_CT_readymadeCT(0, t125, 3, 16, 600, 440, 1250, tally, name, sizeof name), 1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(qor_CT_readymadeCT(0, t125, 2, 16, 600, 440, 1250, other, name, sizeof name), 1);
    EXPECT_EQ(qor_CT_readymadeCT(1, t125, 2, 16, 600, 441, 1250, other, name, sizeof name), 1);
    qortest::EnvGuard option("QOR_KZOPTION", "1");
    const std::int16_t t100[4] = {990, 990, 45, 70};
    EXPECT_EQ(qor_CT_readymadeCT(1, t100, 2, 16, 500, 390, 1000, other, name, sizeof name), 0);
    EXPECT_STREQ(name, "T10060");
}

TEST(OneDecimal, TrailingZeroDropped)
{
    const struct {
        double v;
        const char* text;
    } rows[] = {{12.0, "12"}, {12.5, "12.5"}, {0.04, "0"}, {-2.0, "-2"}, {1234.56, "1234.6"}};
    for (const auto& r : rows) {
        char t[32];
        qor_ftoa1(r.v, t, sizeof t);
        EXPECT_STREQ(t, r.text);
    }
}

TEST(UndefinedError, StopsTheRun)
{
    qortest::EnvGuard automode("QOR_AUTO_MODE", "1");
    qor::EngineScope engine;
    int code = 0;
    try {
        qor_undefined_error();
    } catch (const qor::StopRequest& s) {
        code = s.code;
    }
    EXPECT_EQ(code, 1);
}

class ListEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(10));
        ntbtest::empty_tables();
    }
    static T_kj_inpkai storey(double level, const char* name, int skip = 0)
    {
        T_kj_inpkai k{};
        k.line[0][1] = k.line[1][1] = level;
        put_field(k.name, name);
        k.kaiskip = static_cast<std::int16_t>(skip);
        return k;
    }
    ntbtest::Masters job;
};

TEST_F(ListEntry, BeamsPurlinsAndFloors)
{
    ntbtest::fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO,
                  {storey(0, "1F"), storey(3000, "2F", 1), storey(6000, "3F"), storey(9000, "RF")});
    T_kj_harilist g1{}, g2{};
    put_field(g1.name, "G1");
    put_field(g1.kaifr, "1F");
    put_field(g1.kaito, "2F");
    put_field(g2.name, "G1");
    put_field(g2.kaifr, "RF");  // a reversed range is put in order
    put_field(g2.kaito, "3F");
    ntbtest::fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g1, g2});
    int listp = 0;
    // The storey at 3000 is not used for placement: the next usable one is taken.
    EXPECT_EQ(kih_haichi_listp('G', 3000, "G1", &listp), 2);
    EXPECT_EQ(listp, 1);
    EXPECT_EQ(kih_haichi_listp('G', 0, "G1", &listp), 0);
    EXPECT_EQ(listp, 0);
    // Between storeys: the topmost storey above the level.
    EXPECT_EQ(kih_haichi_listp('G', 4500, "G1", &listp), 3);
    EXPECT_EQ(listp, 1);
    EXPECT_EQ(kih_haichi_listp('G', 9500, "G1", &listp), -1);
    EXPECT_EQ(listp, -1);

    T_kj_moyadolist m{};
    put_field(m.name, "P1");
    ntbtest::fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {T_kj_moyadolist{}, m});
    T_kj_yukalist y{};
    put_field(y.name, "S1");
    ntbtest::fill(kj_yukalist, inp_kanri, KJ_YUKALIST_MEMNO, {y});
    EXPECT_EQ(kih_haichi_listp('M', 0, "P1", &listp), 0);
    EXPECT_EQ(listp, 1);
    EXPECT_EQ(kih_haichi_listp('Y', 0, "S1", &listp), 0);
    EXPECT_EQ(listp, 0);
    EXPECT_EQ(kih_haichi_listp('Y', 0, "S2", &listp), 0);
    EXPECT_EQ(listp, -1);
}

}  // namespace
