#include "kestrin/records/QorComSpec.h"
#include "kestrin/records/QorKojiSpec.h"
#include "kestrin/records/QorSpecTables.h"

#include "tests/support/test_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using qortest::read_bytes;
using qortest::Sjis;
using qortest::TempDir;
using qortest::write_bytes;

namespace {
std::string filled(std::size_t n) { return std::string(n, '\x11'); }

// Copies a text into a fixed field, without its NUL when it fills the field.
template <std::size_t N>
void put_text(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(N, text.size()));
}
}  // namespace

TEST(KojiSpec, ReadByLength)
{
    TempDir d;
    write_bytes(d.file("kj_spec.dat"), filled(300));
    write_bytes(d.file("two.dat"), filled(640));
    CQorKojiSpec t;

    // Length 0: the file size, the rest of the record zero.
    EXPECT_EQ(t.ReadSpecFile(d.file("kj_spec.dat"), 0), 300);
    ASSERT_EQ(t.GetCount(), 1);
    std::unique_ptr<T_kj_spec, decltype(&std::free)> rec(t.CopyRecords(1), &std::free);
    EXPECT_EQ(rec->rsv_290[9], 0x11);   // byte 299
    EXPECT_EQ(rec->rsv_290[10], 0);     // byte 300
    EXPECT_EQ(rec->rsv_290[29], 0);

    // A length beyond the file: -2 and an empty table.
    EXPECT_EQ(t.ReadSpecFile(d.file("kj_spec.dat"), 320), -2);
    EXPECT_EQ(t.GetCount(), 0);
    EXPECT_EQ(t.ReadSpecFile(d.file("kj_spec.dat"), 100), 0);
    EXPECT_EQ(t.GetCount(), 1);

    // Whole records; lengths beyond the record read one record only.
    EXPECT_EQ(t.ReadSpecFile(d.file("two.dat"), -1), 0);
    EXPECT_EQ(t.GetCount(), 2);
    EXPECT_EQ(t.ReadSpecFile(d.file("two.dat"), 0), 320);
    EXPECT_EQ(t.GetCount(), 1);
    EXPECT_EQ(t.ReadSpecFile(d.file("two.dat"), 500), 0);
    EXPECT_EQ(t.GetCount(), 1);

    EXPECT_EQ(t.ReadSpecFile(d.file("none.dat"), -1), -1);
    EXPECT_EQ(t.ReadSpecFile(d.file("none.dat"), 0), -1);
    EXPECT_EQ(t.GetCount(), 0);
}

TEST(KojiSpec, FolderPathsAndWriting)
{
    TempDir d;
    T_kj_spec spec{};
    spec.master_ver = 7;
    spec.data_ver = 3;
    write_bytes(d.file("kj_spec.dat"), std::string(reinterpret_cast<const char*>(&spec), sizeof spec));

    CQorKojiSpec t;
    EXPECT_EQ(t.ReadSpecFile(d.path(), -1), 0);
    EXPECT_EQ(t.GetPath(), d.file("kj_spec.dat"));
    EXPECT_EQ(t.GetMasterVersion(), 7);

    t.SetTorWakaban(70000);
    EXPECT_EQ(t.WriteSpecFile(d.path(), -1), 0);
    std::string bytes = read_bytes(d.file("kj_spec.dat"));
    ASSERT_EQ(bytes.size(), 320u);
    std::int16_t stored = 0;
    std::memcpy(&stored, bytes.data() + offsetof(T_kj_spec, tor_wakaban), 2);
    EXPECT_EQ(stored, 4464);

    EXPECT_EQ(t.WriteSpecFile(d.file("short.dat"), 300), 0);
    EXPECT_EQ(read_bytes(d.file("short.dat")).size(), 300u);

    CQorKojiSpec empty;
    EXPECT_EQ(empty.GetMasterVersion(), 0);
    empty.SetTorWakaban(5);  // nothing to change, nothing touched
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(ComSpec, CountsAndLengths)
{
    T_kj_comspec r{};
    r.heritype_colm = 2;
    r.heritype_beam = 5;
    r.heritype_beam2 = 6;
    r.roofcut_shape = 0;
    CQorComSpec t;
    t.SetRecords(&r, 1);
    struct Count { int kind, count, result; };
    for (const Count c : {Count{-1, 3, -1}, Count{0, 6, -1}, Count{1, 4, 0}, Count{2, 4, 0}, Count{3, 7, 1}}) {
        int count = 0;
        EXPECT_EQ(t.GetCountByKind(c.kind, count), c.result) << c.kind;
        EXPECT_EQ(count, c.count) << c.kind;
    }

    struct Len { std::int16_t plsak, fil_moya, fil_lip, lipsak; int kind, flag, mode; double length; int result; };
    const Len lens[] = {
        {1, 0, 0, 0, 10, 0, 1, 0.0, 1},
        {1, 0, 25, 0, 10, 0, 1, 2.5, 4},
        {1, 40, 0, 0, 10, 0, 1, 4.0, 2},
        {0, 0, 0, 0, 5, 0, 0, 0.0, 0},
        {0, 0, 30, 2, 12, 0, 2, 3.0, 3},
        {0, 0, 30, 0, 9, 0, 0, 0.0, 0},
        {0, 0, 30, 0, 11, 0, 0, 0.0, 0},
        {0, 0, 30, 0, 11, 1, 1, 3.0, 4},
    };
    for (const Len& l : lens) {
        r.plsak = l.plsak;
        r.fil_moya = l.fil_moya;
        r.fil_lip = l.fil_lip;
        r.lipsak = l.lipsak;
        t.SetRecords(&r, 1);
        int mode = 9;
        double length = 9;
        EXPECT_EQ(t.GetLengthByKind(l.kind, mode, length, l.flag), l.result) << l.kind << "/" << l.fil_lip;
        EXPECT_EQ(mode, l.mode) << l.kind << "/" << l.fil_lip;
        EXPECT_DOUBLE_EQ(length, l.length) << l.kind << "/" << l.fil_lip;
    }
}

TEST(ComSpec, ValuesAndLookups)
{
    T_kj_comspec r{};
    r.three_len[0] = 50.0;
    r.three_len[1] = 50.05;
    r.three_len[2] = 40.0;
    r.area_len[2] = 25;
    r.set_word(123, 11);  // words that the table gives as values: never read
    r.set_word(1747, 22);
    r.set_word(1728, 33);
    r.set_word(2, 44);
    r.set_word(21, 55);
    r.moyado = 1;
    r.pl = 45;
    r.moyaclearflg = 0;
    r.dydeha_src = 4;
    r.dydeha_maba = 5;
    r.dydeha = 6;
    r.fln9_sw = 8;
    CQorComSpec t;
    t.SetRecords(&r, 1);
    EXPECT_DOUBLE_EQ(t.GetSmallestOfThree(), 40.0);
    r.three_len[2] = 60.0;
    t.SetRecords(&r, 1);
    EXPECT_DOUBLE_EQ(t.GetSmallestOfThree(), 50.05);
    EXPECT_DOUBLE_EQ(t.GetTenthsByIndex(2), 2.5);
    EXPECT_EQ(t.GetTenthsByIndex(3), 0.0);
    // The table names a word of the record, or for some combinations gives
    // the value itself (never the word at that number).
    struct Lookup { int kind, part, section, want; };
    const Lookup lookups[] = {
        {0, 1, 5, 44},      // word 2
        {2, 0, 5, 55},      // word 21
        {0, 1, 8, 123},     // kind 0, section type 8: 123 whatever the part
        {0, 2, 8, 123},
        {2, 0, 13, 1747},
        {3, 0, 15, 1548},
        {8, 0, 5, 1728},
        {8, 0, 2, -1},      // not listed for kind 8
    };
    for (const Lookup& l : lookups) {
        EXPECT_EQ(t.LookupValue(l.kind, l.part, l.section), l.want) << l.kind << "/" << l.part << "/" << l.section;
    }
    int sw = 0;
    double len = 0;
    t.GetSideLength(11, 0, sw, len);
    EXPECT_EQ(sw, 1);
    EXPECT_DOUBLE_EQ(len, 4.5);
    t.GetSideLength(11, 1, sw, len);
    EXPECT_EQ(sw, 0);
    EXPECT_EQ(len, 0.0);
    EXPECT_EQ(t.GetEndValue(1, 2), 4);
    EXPECT_EQ(t.GetEndValue(0, 2), 5);
    EXPECT_EQ(t.GetEndValue(0, 0), 6);
    EXPECT_EQ(t.GetSwitchValue(false), 8);
    EXPECT_EQ(t.GetLengthBySelector(1), 0.0);
}

TEST(ComSpec, WordsAreTheRecordReadAsShorts)
{
    T_kj_comspec r{};
    r.clear = 40;  // byte 262: word 131
    r.set_word(2207, 7);
    EXPECT_EQ(r.word(131), 40);
    EXPECT_EQ(r.word(2207), 7);  // the last word
    EXPECT_EQ(r.word(2208), 0);
    EXPECT_EQ(r.word(-1), 0);
    r.set_word(2208, 9);         // outside: nothing written
    r.set_word(-1, 9);
    EXPECT_EQ(r.word(0), 0);
}

TEST(ComSpec, EmptyTableAnswersNeutralValues)
{
    CQorComSpec t;
    int count = 9, mode = 9, code = 9, sw = 9;
    double length = 9;
    std::array<double, 4> four{1, 1, 1, 1};
    EXPECT_EQ(t.GetCountByKind(1, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(t.LookupValue(0, 1, 5), -1);
    EXPECT_EQ(t.GetLengthByKind(10, mode, length, 0), 0);
    EXPECT_EQ(mode, 0);
    t.GetFourLengths(code, four);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(four[3], 0.0);
    t.GetSideLength(9, 1, sw, length);
    EXPECT_EQ(sw, 0);
    EXPECT_EQ(t.GetSmallestOfThree(), 0.0);
    EXPECT_EQ(t.GetEndValue(1, 0), 0);
    EXPECT_EQ(t.GetSwitchValue(true), 0);
    EXPECT_EQ(t.GetTenthsByIndex(0), 0.0);
}

TEST(TosouSpec, Names)
{
    T_kj_inpttspec r{};
    put_text(r.tosou_name[0], "錆止め");
    put_text(r.tosou_name[3], "P4");
    put_text(r.taika_name[0], "F1");
    put_text(r.taika_name[9], "F10");
    put_text(r.taika_name2[0], "F11");
    put_text(r.taika_name2[9], "F20");
    put_text(r.taika_name[2], "ABCDEFGHIJKLMNOP");  // 16 bytes without NUL, followed by the next name
    r.taikaTenjo[0] = 2;
    r.taikaTenjo[1] = 3;
    r.tosou_bra26 = 1;
    r.taika_braY = 1;
    CQorTosouSpec t;
    EXPECT_EQ(t.GetFireproofName(11), "");
    EXPECT_FALSE(t.IsLayoutSwitchOn());
    t.SetRecords(&r, 1);
    EXPECT_EQ(t.GetFireproofName(11), "F11");
    EXPECT_EQ(t.GetFireproofName(10), "F10");
    EXPECT_EQ(t.GetFireproofName(20), "F20");
    EXPECT_EQ(t.GetFireproofName(3), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(t.GetFireproofName(0), "");
    EXPECT_EQ(t.GetFireproofName(21), "");
    EXPECT_EQ(Sjis(t.GetPaintName(1)), Sjis("錆止め"));
    EXPECT_EQ(t.GetPaintName(5), "");
    EXPECT_EQ(Sjis(t.GetPaintNameList()), Sjis("-1 - 無し\n0 - 共通仕様\n1 - 錆止め\n2 - \n3 - \n4 - P4"));
    std::string fire = t.GetFireproofNameList(1);
    EXPECT_EQ(fire.rfind("0 - 天井上無し\n1 - F1\n", 0), 0u) << fire;
    EXPECT_EQ(Sjis(t.GetFireproofNameList(0).substr(0, 12)), Sjis("0 - 共通仕様"));
    int a = 0, b = 0;
    t.GetDefaults(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(t.IsLayoutSwitchOn());
    EXPECT_FALSE(t.IsSideSwitchOn(0));
    EXPECT_TRUE(t.IsSideSwitchOn(1));
}

TEST(KanaSpec, TextPairs)
{
    T_kj_KanaSpec r{};
    auto pair = [](T_kj_KanaSpec_Text& p, const std::string& series, const std::string& name) {
        put_text(p.series, series);
        put_text(p.name, name);
    };
    pair(r.sTrap, "N90", "T102");
    pair(r.sTrap2, "N114", "T126");
    pair(r.sOya[0], "N138", "T150");
    pair(r.sOya[1], "N162", "T174");
    pair(r.sOya[2], "N186", "T198");
    pair(r.sNetFln, "N210", "T222");
    pair(r.sNetWeb, "N234", "T246");
    pair(r.sPlumb, "N258", "T270");
    for (std::size_t i = 0; i < 4; ++i) pair(r.sTuri[i], "n" + std::to_string(i), "t" + std::to_string(i));
    r.netpckirikae = 300;
    r.nSpecBase = 1;
    r.fSpecLen[0] = 2;
    r.fSpecLen[1] = 3;
    r.fSpecClr[0] = 4;
    r.fSpecClr[1] = 5;
    r.fSpecClr[2] = 6;
    CQorKanaSpec t;
    t.SetRecords(&r, 1);
    std::string n, x, n2, x2;
    for (int v : {-1, 0, 9}) {
        t.GetTextsByValue(v, n, x);
        EXPECT_EQ(n + x, "N90T102") << v;
    }
    for (int v : {1, 3, 5, 7}) {
        t.GetTextsByValue(v, n, x);
        EXPECT_EQ(n + x, "N114T126") << v;
    }
    t.GetTextsByLength(300.05, n, x);
    EXPECT_EQ(n, "N210");
    t.GetTextsByLength(299.0, n, x);
    EXPECT_EQ(n, "N210");
    t.GetTextsByLength(300.2, n, x);
    EXPECT_EQ(n, "N234");
    t.GetTextsByKind(5, n, n2, x, x2);
    EXPECT_EQ(n + x + n2 + x2, "N162T174");
    t.GetTextsByKind(29, n, n2, x, x2);
    EXPECT_EQ(n + x + n2 + x2, "N138T150N186T198");
    t.GetTextsByKind(3, n, n2, x, x2);
    EXPECT_EQ(n2, "");
    t.GetTextsByIndex(3, n, x);
    EXPECT_EQ(n + x, "n3t3");
    t.GetTextsByIndex(4, n, x);
    EXPECT_EQ(n + x, "");
    t.GetFixedTexts(n, x);
    EXPECT_EQ(n + x, "N258T270");
    EXPECT_EQ(t.GetTextList(), "1 - t0(n0)\n2 - t1(n1)\n3 - t2(n2)\n4 - t3(n3)\n");
    double a = 0, b = 0;
    std::array<double, 3> p{};
    EXPECT_EQ(t.GetCheckValues(a, b, p), 1);
    EXPECT_EQ(a + b, 6.0);
    EXPECT_EQ(p, (std::array<double, 3>{3, 5, 6}));

    CQorKanaSpec empty;
    empty.GetTextsByValue(1, n, x);
    EXPECT_EQ(n + x, "");
}

TEST(KisoSpec, Values)
{
    T_kj_KisoSpec r{};
    r.kiso_level1 = -500;
    r.kiso_dist1 = 100;
    r.kiso_level2 = -800;
    r.kiso_dist2 = 50;
    r.spec_len = 1255;
    CQorKisoSpec t;
    EXPECT_EQ(t.GetLevel1(), 0);
    t.SetRecords(&r, 1);
    EXPECT_EQ(t.GetLevel1(), -500);
    EXPECT_EQ(t.GetDistance1(), 100);
    EXPECT_EQ(t.GetLevel2(), -800);
    EXPECT_EQ(t.GetDistance2(), 50);
    EXPECT_DOUBLE_EQ(t.GetLengthValue(), 125.5);
}

TEST(MenCol, FaceColours)
{
    std::vector<T_kj_men_col> recs(21);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        T_kj_men_col& r = recs[i];
        r.value1 = static_cast<std::int16_t>(i);
        r.color[0] = static_cast<std::int16_t>(0x1F00 + i);  // the colour is the low byte
        r.color[1] = 2;
        r.color[2] = 3;
        r.color[3] = 4;
        r.value2 = 12;
        r.value3 = 14;
    }
    std::memset(&recs[5], 0, sizeof recs[5]);
    CQorMenCol t;
    t.SetRecords(recs.data(), 21);
    std::array<int, 3> v{};
    std::array<std::uint8_t, 4> c{};
    t.GetColor(3, v, c);
    EXPECT_EQ(v, (std::array<int, 3>{3, 12, 14}));
    EXPECT_EQ(c, (std::array<std::uint8_t, 4>{3, 2, 3, 4}));  // the low bytes
    t.GetColor(5, v, c);
    EXPECT_EQ(c, CQorMenCol::kDefaultColor);
    for (int bad : {-1, 21, 1000}) {
        t.GetColor(bad, v, c);
        EXPECT_EQ(c, CQorMenCol::kDefaultColor) << bad;
        EXPECT_EQ(v, (std::array<int, 3>{0, 0, 0}));
    }

    // Kind 1 has colour number 1 (index 0); kinds 100, 0 and 171 take index 19.
    EXPECT_TRUE(t.GetFaceColor(1, v, c));
    EXPECT_EQ(v[0], 0);
    for (int kind : {100, 0, 171}) {
        EXPECT_TRUE(t.GetFaceColor(kind, v, c));
        EXPECT_EQ(v[0], 19) << kind;
    }
    EXPECT_TRUE(t.GetFaceColor(160, v, c));  // colour number 40: no such record
    EXPECT_EQ(c, CQorMenCol::kDefaultColor);
    const int flags[12] = {1};
    EXPECT_FALSE(t.GetFaceColor(1, v, c, flags));
    EXPECT_EQ(CQorMenCol::FaceColorNumber(26), 23);
    EXPECT_EQ(CQorMenCol::FaceColorNumber(113), 29);
    EXPECT_EQ(CQorMenCol::FaceColorNumber(128), 29);
}
