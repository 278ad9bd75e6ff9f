// Part, mark, storey and grid-line names; the fitting list, fitting names,
// the fittings of a member and the path of a fitting's 3D file.
#include "inc/qor_sek.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class Names : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(4));
        ntbtest::empty_tables();
        ASSERT_EQ(qor_filkanri(3, 3, 0), 0);
    }
    ntbtest::Masters job;
};

T_mas_buhin part(const char* name, const char* ryaku)
{
    T_mas_buhin b{};
    put_field(b.name, name);
    put_field(b.ryaku, ryaku);
    return b;
}

TEST_F(Names, PartNameFromAStartPositionAndBoundedCodes)
{
    fill(mas_buhin, mas_kanri, MAS_BUHIN_MEMNO, {part("", ""), part("柱脚ﾌﾞﾗｹｯﾄ金物", "ﾌﾞﾗ")});
    EXPECT_STREQ(qor_BuhName(1, 0, 0), "柱脚ﾌﾞﾗｹｯﾄ金物");
    EXPECT_STREQ(qor_BuhName(1, 1, 0), "ﾌﾞﾗ");
    EXPECT_STREQ(qor_BuhName(1, 2, 0), "");
    // A 14-byte name from byte 10: its last 4 bytes.
    ASSERT_EQ(std::strlen("柱脚ﾌﾞﾗｹｯﾄ金物"), 14u);
    EXPECT_STREQ(qor_BuhName(1, 0, 10), "金物");
    // Codes outside the loaded master and starts outside the work text give
    // an empty text instead of reading past the records.
    for (const auto& [code, cut] : {std::pair{2, 0}, {-1, 0}, {1, 30}, {1, -1}, {1, 1000}}) {
        EXPECT_STREQ(qor_BuhName(code, 0, cut), "") << code << " " << cut;
    }
}

TEST_F(Names, MarkWithItsBlock)
{
    T_buh_buimark m{};
    put_field(m.mark, "G1");
    put_field(m.kokuname, "A");
    const struct {
        int type, sub;
        const char* want;
    } rows[] = {{1, 0, "G1|(Aﾌﾞﾛｯｸ)"}, {2, 0, "G1(Aﾌﾞﾛｯｸ)"}, {0, 0, "G1(A)"}, {0, 1, "A_G1"}, {0, 2, "G1"}, {3, 0, ""}};
    for (const auto& r : rows) EXPECT_STREQ(qor_BuiMarkName(r.type, r.sub, m), r.want) << r.type << r.sub;
    T_buh_buimark bare = m;
    put_field(bare.kokuname, "");
    EXPECT_STREQ(qor_BuiMarkName(1, 0, bare), "G1");
    EXPECT_STREQ(qor_BuiMarkName(7, 0, bare), "G1");
    // Full-width fields are read within their widths.
    std::memset(m.mark, 'M', sizeof m.mark);
    std::memset(m.kokuname, 'K', sizeof m.kokuname);
    EXPECT_EQ(std::string(qor_BuiMarkName(0, 1, m)), std::string(27, 'K') + "_" + std::string(16, 'M'));
    fill(buh_buimark, buh_kanri, BUH_BUIMARK_MEMNO, {bare});
    EXPECT_STREQ(qor_BuiMarkName(1, 0, 0), "G1");
    EXPECT_STREQ(qor_BuiMarkName(1, 0, 1), "");
}

T_kj_kihtouri line(const char* name, int dmy = 0)
{
    T_kj_kihtouri t{};
    put_field(t.tname, name);
    t.dmy = static_cast<std::int16_t>(dmy);
    return t;
}

T_kj_nantouri sub(const char* name, int hoko, int dmy = 0)
{
    T_kj_nantouri t{};
    put_field(t.tname, name);
    t.hoko = static_cast<std::int16_t>(hoko);
    t.dmy = static_cast<std::int16_t>(dmy);
    return t;
}

T_kj_setten node(int tx, int ty, int ntp0, int ntp1, int shx = -1, int shy = -1)
{
    T_kj_setten s{};
    s.tno[0] = static_cast<std::int16_t>(tx);
    s.tno[1] = static_cast<std::int16_t>(ty);
    s.ntp[0] = static_cast<std::int16_t>(ntp0);
    s.ntp[1] = static_cast<std::int16_t>(ntp1);
    s.shno[0] = static_cast<std::int16_t>(shx);
    s.shno[1] = static_cast<std::int16_t>(shy);
    return s;
}

TEST_F(Names, GridLineNameAtANode)
{
    fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, {line("X1"), line("*$XY"), line("X3", 1)});
    fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, {line("Y1")});
    fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, {sub("a", 0), sub("b", 0), sub("c", 1), sub("d", 0, 1)});
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO,
         {node(0, 0, -1, -1), node(1, 0, 0, 1), node(1, 0, 0, 2), node(2, -1, -1, -1, 3), node(1, 0, -1, 1),
          node(7, 0, -1, -1)});
    const struct {
        int flag, hou, node;
        const char* name;
        int touri, rtn;
    } rows[] = {
        {0, 0, 0, "X1", 0, 0},  {0, 1, 0, "Y1", 0, 0},
        // "*$XY" with two sub lines running in X: the second one's name.
        {1, 0, 1, "b", 1, 1},   {0, 0, 1, "", 1, 0},
        // One sub line across the direction: that one.
        {1, 0, 2, "c", 2, 1},   {1, 0, 4, "b", 1, 1},
        // A dummy line gives way to the sub line marked for use.
        {0, 0, 3, "d", 3, 1},   {0, 1, 3, "", -1, 0},
        // No node, a direction outside 0 and 1, a line outside the records.
        {0, 0, -1, "", -1, 0},  {0, 0, 9, "", -1, 0}, {0, 2, 0, "", -1, 0}, {0, 0, 5, "", -1, 0},
    };
    for (const auto& r : rows) {
        char name[QOR_KAINAME_LEN] = "junk";
        int touri = 99;
        EXPECT_EQ(qor_KihTorNameGet(r.flag, r.hou, r.node, &touri, name), r.rtn) << r.node << " " << r.hou;
        EXPECT_STREQ(name, r.name) << r.node << " " << r.hou;
        EXPECT_EQ(touri, r.touri) << r.node << " " << r.hou;
    }
}

T_kj_kihtouri storey(const char* name, const char* name2, double glz, int chukan = 0, int dmy = 0)
{
    T_kj_kihtouri t = line(name, dmy);
    put_field(t.tname2, name2);
    t.glz = glz;
    t.chukan = static_cast<std::int16_t>(chukan);
    return t;
}

TEST_F(Names, StoreyNamesAndIntermediateLevels)
{
    fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO,
         {storey("1FL", "床", 0), storey("*M", "", 2000), storey("M1", "", 3000, 1), storey("M2", "", 3500, 1)});
    char text[QOR_KAINAME_LEN];
    EXPECT_EQ(qor_kainameGet(0, 0, text), 0);
    EXPECT_STREQ(text, "1FL");
    EXPECT_EQ(qor_kainameGet(10, 0, text), 0);
    EXPECT_STREQ(text, "1FL/床");
    // An intermediate level with ones digit 0: its level text and its own index.
    EXPECT_EQ(qor_kainameGet(0, 3, text), 3);
    EXPECT_STREQ(text, "GL+3500");
    // Ones digit 1 skips the storey named "*..."; 2 takes it.
    EXPECT_EQ(qor_kainameGet(11, 3, text), 0);
    EXPECT_STREQ(text, "1FL/床");
    EXPECT_EQ(qor_kainameGet(2, 3, text), 1);
    EXPECT_STREQ(text, "*M");
    EXPECT_EQ(qor_kainameGet(1, 3, nullptr), 0);
    for (int bad : {-1, 4}) {
        EXPECT_EQ(qor_kainameGet(0, bad, text), -1);
        EXPECT_STREQ(text, "");
    }
    EXPECT_EQ(qor_kainame_text(1, 0, nullptr), -1);
    EXPECT_EQ(qor_kainame_text(1, 1, text), 0);
    EXPECT_STREQ(text, "*M");
}

TEST(KaiName, LevelTextTakesItsSignFromTheRoundedValue)
{
    const struct {
        double level;
        const char* want;
    } rows[] = {{1200, "GL+1200"}, {-350.5, "GL-350.5"}, {0, "GL+0"},      {-0.05, "GL-0.1"},
                {-0.04, "GL+0"},   {0.05, "GL+0.1"},     {12.25, "GL+12.2"}, {-1e300, nullptr}};
    for (const auto& r : rows) {
        char text[QOR_KAINAME_LEN];
        qor_GetKaiName(0, r.level, text);
        if (r.want) {
            EXPECT_STREQ(text, r.want) << r.level;
        } else {
            EXPECT_LT(std::strlen(text), QOR_KAINAME_LEN);
            EXPECT_EQ(std::string(text, 3), "GL-");
        }
    }
}

T_kj_kanalist entry(const char* k, const char* s, const char* h, int out0 = 0, int out1 = 0, int out2 = 0)
{
    T_kj_kanalist e{};
    put_field(e.group, k);
    put_field(e.series, s);
    put_field(e.hinban, h);
    e.kanaout[0] = static_cast<std::int16_t>(out0);
    e.kanaout[1] = static_cast<std::int16_t>(out1);
    e.kanaout[2] = static_cast<std::int16_t>(out2);
    return e;
}

template <class R>
R fitting(const char* k, const char* s, const char* h)
{
    R r{};
    put_field(r.kname, k);
    put_field(r.sname, s);
    put_field(r.hinban, h);
    return r;
}

TEST_F(Names, FittingListEntriesMatchExactly)
{
    fill(kj_kanalist, mas_kanri, KJ_KANALIST_MEMNO,
         {entry("ｱﾝｶｰ", "S", "A-1", 4, 5, 6), entry("ｱﾝｶｰ", "S", "A-2", 7, 8, 9), entry("ｱﾝｶｰ", "S", "A-2", 1, 1, 1)});
    EXPECT_EQ(qor_GetKanaListp("ｱﾝｶｰ", "S", "A-2"), 1);
    EXPECT_EQ(qor_GetKanaListp("ｱﾝｶｰ", "S", "A-2 "), -1);
    EXPECT_EQ(qor_GetKanaListp("ｱﾝｶｰ", "S", "A-"), -1);
    EXPECT_EQ(qor_GetKanaListp("ｱﾝｶｰ", "", "A-2"), -1);
    for (int mode : {0, 1, 2}) EXPECT_EQ(qor_KanaOut(mode, "ｱﾝｶｰ", "S", "A-1"), 4 + mode);
    EXPECT_EQ(qor_KanaOut(3, "ｱﾝｶｰ", "S", "A-1"), 0);
    EXPECT_EQ(qor_KanaOut(0, "ｱﾝｶｰ", "S", "A-1 "), 0);
}

TEST_F(Names, FittingNamesByRecordKindAndForm)
{
    fill(buh_kanamark, buh_kanri, BUH_KANAMARK_MEMNO, {fitting<T_buh_kanamark>("ﾀﾗｯﾌﾟ", "T", "T-10")});
    T_buh_genlist g0{}, g1{};
    g0.gentype = 7;
    g0.genp = 0;
    g1.gentype = 1;
    fill(buh_genlist, buh_kanri, BUH_GENLIST_MEMNO, {g0, g1});
    fill(kj_Kanah, inp_kanri, KJ_KANAH_MEMNO, {fitting<T_kj_Kanah>("吊", "K", "K-1")});
    fill(sek_kanamono, sek_kanri, SEK_KANAMONO_MEMNO, {fitting<T_sek_kanamono>("網", "N", "N-9")});
    const struct {
        int ltype, fp, outtype, ret;
        const char* want;
    } rows[] = {
        {1, 0, 0, 0, "ﾀﾗｯﾌﾟ"}, {1, 0, 1, 0, "T"}, {1, 0, 2, 0, "T-10"}, {1, 0, 3, 0, "ﾀﾗｯﾌﾟ-T-10"},
        {1, 0, 4, 0, "ﾀﾗｯﾌﾟ(T-10)"}, {1, 0, 5, 0, "T-10(ﾀﾗｯﾌﾟ)"}, {0, 0, 2, 0, "T-10"}, {0, 1, 0, 1, ""},
        {2, 0, 3, 0, "吊-K-1"}, {3, 0, 4, 0, "網(N-9)"}, {4, 0, 0, 1, ""}, {1, -1, 0, 1, ""}, {1, 1, 0, 1, ""},
        {0, 2, 0, 1, ""},
    };
    for (const auto& r : rows) {
        char name[QOR_KANANAME_LEN] = "junk";
        EXPECT_EQ(qor_Kanamono_Name(r.ltype, r.fp, r.outtype, name), r.ret) << r.ltype << r.fp << r.outtype;
        EXPECT_STREQ(name, r.want) << r.ltype << r.fp << r.outtype;
    }
}

T_kj_Kanah placed(int toritype, int torip, int p0 = -1, int p1 = -1)
{
    T_kj_Kanah k{};
    k.toritype = toritype;
    k.torip = torip;
    k.piecep[0] = p0;
    k.piecep[1] = p1;
    return k;
}

TEST_F(Names, FittingsOfAMember)
{
    std::vector<T_kj_Kanah> recs = {placed(1, 5), placed(3, 5, 1, 2), placed(2, 5), placed(9, 5), placed(4, 5, 2, -1),
                                    placed(1, 6), placed(3, 6, 2, 2)};
    for (int i = 0; i < 40; ++i) recs.push_back(placed(9, 8));
    fill(kj_Kanah, inp_kanri, KJ_KANAH_MEMNO, recs);
    QorArray<int> idx;
    const struct {
        int haip, piece;
        std::vector<int> want;
    } rows[] = {{5, -1, {0, 2}}, {5, -9, {3}}, {5, 2, {1, 4}}, {5, 1, {1}}, {5, 3, {}}, {6, 2, {6}}, {7, -1, {}}};
    for (const auto& r : rows) {
        int n = -5;
        EXPECT_EQ(qor_Kana_Get(r.haip, r.piece, &n, idx), 0);
        ASSERT_EQ(n, static_cast<int>(r.want.size())) << r.haip << " " << r.piece;
        for (int i = 0; i < n; ++i) EXPECT_EQ(idx[static_cast<std::size_t>(i)], r.want[static_cast<std::size_t>(i)]);
    }
    int n = 0;
    EXPECT_EQ(qor_Kana_Get(8, -9, &n, idx), 0);
    ASSERT_EQ(n, 40);
    EXPECT_EQ(idx[39], 46);
}

TEST(KanaFile, FirstFolderWhenTheFileIsThereElseTheSecond)
{
    qortest::TempDir dir;
    const std::string f1 = dir.path() + "one/";
    const std::string f2 = dir.path() + "two/";
    std::filesystem::create_directories(f1);
    qortest::write_bytes(f1 + "Clip_S_C-1.VTM", "x");
    char out[512];
    // The name exists with another case in the first folder.
    EXPECT_EQ(std::string(qor_Get3DKanaFileName(out, sizeof out, 0, "Clip", "S", "C-1", f2.c_str(), f1.c_str())),
              f1 + "Clip_S_C-1.vtm");
    EXPECT_EQ(std::string(qor_Get3DKanaFileName(out, sizeof out, 1, "Clip", "S", "C-1", f2.c_str(), f1.c_str())),
              f2 + "Clip_S_C-1.w4j");
    EXPECT_EQ(std::string(qor_Get3DKanaFileName(out, sizeof out, 0, "X", "S", "C-1", f2.c_str(), f1.c_str())),
              f2 + "X_S_C-1.vtm");
    EXPECT_STREQ(qor_Get3DKanaFileName(out, sizeof out, 2, "Clip", "S", "C-1", f2.c_str(), f1.c_str()), "");
    char small[8];
    EXPECT_EQ(std::strlen(qor_Get3DKanaFileName(small, sizeof small, 0, "Clip", "S", "C-1", f2.c_str(), f1.c_str())),
              7u);
}

}  // namespace
