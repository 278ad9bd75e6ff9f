// Anchor-bolt fittings: anchor plate and washer texts and weights, the
// parent-child filler table, and the corner cuts of a base plate.
#include "libc/ntb/qor_ntb.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using qortest::Sjis;

TEST(AnchorPlate, TextsAndWeights)
{
    struct Case {
        const char* what;
        int outtype;
        int acita[4];
        const char* text;
        double weight;
    };
    const double round = 50 * 50 * static_cast<double>(3.1416f) * 2.5 * 7.85 / 1000;
    const Case cases[] = {
        {"square, material-list form", 1, {1, 220, 1000, 250}, "25x100xφ22", 100 * 100 * 25 * 7.85 / 1000},
        {"square, other form", 0, {1, 220, 1000, 250}, "25x100[内径22]", 1962.5},
        {"round, material-list form", 1, {2, 225, 1000, 25}, "2.5xφ100xφ22.5", round},
        {"round, other form", 0, {2, 5, 1000, 25}, "2.5xφ100[内径.5]", round},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int mai = -1;
        double ww = -1;
        char text[QOR_FITTING_TEXT];
        qor_teityakuweld(c.outtype, c.acita, &mai, &ww, text);
        EXPECT_EQ(Sjis(text), Sjis(c.text));
        EXPECT_EQ(mai, 1);
        EXPECT_NEAR(ww, c.weight, 1e-9);
    }
    // Any value of 0 or less: no plate.
    for (int i = 0; i < 4; ++i) {
        int acita[4] = {1, 220, 1000, 250};
        acita[i] = i == 0 ? 0 : -1;
        int mai = -1;
        double ww = -1;
        char text[QOR_FITTING_TEXT] = "x";
        qor_teityakuweld(1, acita, &mai, &ww, text);
        EXPECT_EQ(mai, 0);
        EXPECT_EQ(ww, 0);
        EXPECT_STREQ(text, "");
    }
}

TEST(AnchorPlate, EndShapeText)
{
    const int none[4] = {0, 0, 0, 0};
    const int plate[4] = {1, 220, 1000, 250};
    char spec[QOR_FITTING_TEXT], text[QOR_FITTING_TEXT];
    qor_teityakumoji(1, 9, none, spec, text);
    EXPECT_EQ(Sjis(spec), Sjis("ﾈｼﾞ"));
    EXPECT_STREQ(text, "");
    qor_teityakumoji(1, 5, plate, spec, text);
    EXPECT_EQ(Sjis(spec), Sjis("腰Lﾈｼﾞ"));
    EXPECT_EQ(Sjis(text), Sjis("25x100xφ22"));
}

TEST(Filler, RowByDiameterAndPlate)
{
    struct Case {
        int use, kei;
        double plate;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {1, 16, 22, 2, ""},
        {1, 16, 20, 1, ""},
        {1, 16, 20.1, 1, ""},  // within the 0.1 allowance
        {1, 16, 26, -1, "ｱﾝｶｰﾎﾞﾙﾄ径(16)に対して、厚さ(26.0)のBPLに適用できる親子ﾌｨﾗｰはありません!! 親子ﾌｨﾗｰを使わずに処理します"},
        {1, 18, 10, -1, "ｱﾝｶｰﾎﾞﾙﾄ径(18)に適用できる親子ﾌｨﾗｰはありません!! 親子ﾌｨﾗｰを使わずに処理します"},
        {1, 0, 10, -1, "ｱﾝｶｰﾎﾞﾙﾄ径が未入力です!! 親子ﾌｨﾗｰを使わずに処理します"},
        {1, 80, 100, 22, ""},
        {0, 16, 22, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kei << " " << c.plate);
        std::string msg = "old";
        EXPECT_EQ(qor_getWasherFiller(c.use, c.kei, c.plate, msg), c.row);
        EXPECT_EQ(Sjis(msg), Sjis(c.message));
    }
    EXPECT_EQ(qor_getWasherFiller_no(2), 40);
    EXPECT_EQ(qor_getWasherFiller_no(22), 130);
    EXPECT_EQ(qor_getWasherFiller_no(-1), 0);
    EXPECT_EQ(qor_getWasherFiller_no(23), 0);
}

TEST(Filler, MaterialListTexts)
{
    const int plate[4] = {1, 220, 1000, 250};
    const QorWasher washer{{2, 180, 450, 60}, 5};
    char spec[64], p[64], w[64], f[64];
    qor_getWasherFiller_text(1, 1, 1, plate, washer, 64, spec, p, w, f);
    EXPECT_EQ(Sjis(spec), Sjis("Lﾈｼﾞ"));
    EXPECT_EQ(Sjis(p), Sjis("定着板-25x100xφ22"));
    EXPECT_EQ(Sjis(w), Sjis("座金-6xφ45xφ18"));
    EXPECT_EQ(Sjis(f), Sjis("親子ﾌｨﾗｰ OF22"));
    qor_getWasherFiller_text(0, 1, 0, plate, washer, 64, spec, p, w, f);
    EXPECT_EQ(Sjis(p), Sjis("25x100xφ22"));
    EXPECT_EQ(Sjis(f), Sjis("OF22"));
    // No fittings: empty texts; a short buffer is filled no further than its length.
    const int none[4] = {0, 0, 0, 0};
    char small[8 + 4];
    std::memset(small, 'z', sizeof small);
    qor_getWasherFiller_text(1, 1, 0, none, QorWasher{{1, 220, 1000, 250}, -1}, 8, spec, p, small, f);
    EXPECT_STREQ(p, "");
    EXPECT_STREQ(f, "");
    EXPECT_EQ(std::string(small, 7), "座金-25"  );
    EXPECT_EQ(small[7], '\0');
    EXPECT_EQ(small[8], 'z');
}

TEST(CornerCut, Texts)
{
    struct Case {
        const char* text;
        int ret;
        QorSumiCut c[4];
    };
    const Case cases[] = {
        {"50,50", 0, {{500, 500, 0}, {500, 500, 0}, {500, 500, 0}, {500, 500, 0}}},
        {"50,50/30,30", 0, {{500, 500, 0}, {300, 300, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"C10,C10", 0, {{100, 100, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"C10,20", 0, {{100, 200, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},   // a chamfer earlier in the field
        {"20,C10/30,40", 0, {{200, 100, 1}, {300, 400, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"50", 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"0.1,50", 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"/20,20//10,10/40,40", 0, {{0, 0, 0}, {200, 200, 0}, {0, 0, 0}, {100, 100, 0}}},
        {"1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9", 0, {{10, 10, 0}, {20, 20, 0}, {30, 30, 0}, {40, 40, 0}}},
        {"", 1, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QorSumiCut got[4];
        std::memset(got, 0x55, sizeof got);
        EXPECT_EQ(qor_abolt_bsumicut(c.text, got), c.ret);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i].cut1, c.c[i].cut1) << i;
            EXPECT_EQ(got[i].cut2, c.c[i].cut2) << i;
            EXPECT_EQ(got[i].chamfer, c.c[i].chamfer) << i;
        }
    }
}

}  // namespace
