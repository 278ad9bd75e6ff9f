// Sleeve area tables read from the master folder's CSV files, and the sleeve
// products of the steel master.
#include "inc/qor_mas.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::has;
using ntbtest::put_field;

const char* const kBase[5] = {"QorMentSlvArea_ObariChuHenNashi", "QorMentSlvArea_ObariChuHenAri",
                              "QorMentSlvArea_ObariSaku", "QorMentSlvArea_KataHari", "QorMentSlvArea_Kobari"};

// A table file: three lines of text, the diameters, a text line, the
// distances, two text lines, then the section lines; CR LF ends.
std::string table(const std::vector<std::string>& sections, int first_diameter = 100)
{
    std::string d, s;
    for (int k = 0; k < 18; ++k) {
        d += (k ? "," : "") + std::to_string(first_diameter + 25 * k);
        s += (k ? "," : "") + std::to_string(1000 + k);
    }
    std::string t = "ｽﾘｰﾌﾞ補強\r\n見出し,A\r\n\r\n" + d + "\r\n径\r\n" + s + "\r\n\r\nH,B\r\n";
    for (const auto& line : sections) t += line + "\r\n";
    return t;
}

// A section line: H, B and per column thickness, width, count.
std::string section(int H, int B, const char* t0 = "6", const char* w0 = "80", const char* c0 = "2")
{
    std::string line = std::to_string(H) + "," + std::to_string(B) + "," + t0 + "," + w0 + "," + c0;
    for (int k = 1; k < 18; ++k) line += ",2.96,4.55," + std::to_string(k);
    return line;
}

class Sleeve : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(70));
        ntbtest::empty_tables();
        qor_initworkpath();
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.txt", 0);
    }
    void TearDown() override { qor_error("END_ERROR_FILE", "", 0); }
    void write_all(const std::string& suffix, const std::string& text)
    {
        for (const char* b : kBase) qortest::write_bytes(job.master() + b + suffix + ".csv", text);
    }
    ntbtest::Masters job;
};

TEST_F(Sleeve, TablesOnlyForTheFerrunAndZoneStandards)
{
    write_all("", table({section(400, 200)}));
    for (int kjn : {0, 1}) {
        EXPECT_EQ(qor_GetSlvInfoCSV(0, kjn), 0);
        for (const auto& t : slv_info) EXPECT_TRUE(t.empty());
    }
    EXPECT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    for (const auto& t : slv_info) ASSERT_EQ(t.size(), static_cast<std::size_t>(SLV_INFO_ROWS));
    EXPECT_EQ(qor_GetSlvInfoCSV(1, 1), 0);  // standards below 2 release nothing either
    EXPECT_FALSE(slv_info[0].empty());
    EXPECT_EQ(qor_GetSlvInfoCSV(1, 3), 0);
    for (const auto& t : slv_info) EXPECT_TRUE(t.empty());
    // Standard 2 reads the "_Ferrun" files.
    write_all("_Ferrun", table({section(600, 300)}, 150));
    EXPECT_EQ(qor_GetSlvInfoCSV(0, 2), 0);
    EXPECT_EQ(slv_info[4][0].H, 600);
    EXPECT_EQ(slv_info[4][0].col[0].diameter, 150);
}

TEST_F(Sleeve, SectionLinesColumnsAndValues)
{
    std::vector<std::string> lines = {section(400, 200), section(500, 250, "2.96", "4.55", "x"), section(-1, -1)};
    write_all("", table(lines));
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    const T_slv_info& r = slv_info[2][0];
    EXPECT_EQ(r.H, 400);
    EXPECT_EQ(r.B, 200);
    EXPECT_EQ(r.col[0].diameter, 100);
    EXPECT_EQ(r.col[17].diameter, 100 + 25 * 17);
    EXPECT_EQ(r.col[17].distance, 1017);
    EXPECT_EQ(r.col[0].platu, 60);
    EXPECT_EQ(r.col[0].width, 800);
    EXPECT_EQ(r.col[0].count, 2);
    EXPECT_EQ(r.col[5].platu, 29);
    EXPECT_EQ(r.col[5].width, 45);
    EXPECT_EQ(r.col[5].count, 5);
    const T_slv_info& r1 = slv_info[2][1];
    EXPECT_EQ(r1.col[0].platu, 29);
    EXPECT_EQ(r1.col[0].count, 0);  // non-numeric text reads 0
    EXPECT_EQ(slv_info[2][2].H, -1);
    EXPECT_EQ(slv_info[2][3].H, 0);
    EXPECT_EQ(slv_info[2][3].col[0].diameter, 0);
}

TEST_F(Sleeve, ShortFilesLongFilesAndLongLines)
{
    // Fewer than nine lines: record 0 holds the diameters and distances only.
    std::string shortfile = table({});
    shortfile.resize(shortfile.find("\r\n\r\nH,B"));
    write_all("", shortfile);
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    EXPECT_EQ(slv_info[0][0].H, 0);
    EXPECT_EQ(slv_info[0][0].col[1].diameter, 125);
    EXPECT_EQ(slv_info[0][0].col[1].distance, 1001);
    // 120 lines: those past line 99 are not read.
    std::vector<std::string> many;
    for (int i = 0; i < 112; ++i) many.push_back(section(100 + i, 50));
    write_all("", table(many));
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    EXPECT_EQ(slv_info[1][90].H, 190);
    // A line of 4095 characters counts as two lines: the sections move down one.
    std::string text = table({std::string(4095, 'x'), section(300, 150)});
    write_all("", text);
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    EXPECT_EQ(slv_info[3][0].H, 0);
    EXPECT_EQ(slv_info[3][1].H, 0);
    EXPECT_EQ(slv_info[3][2].H, 300);
    write_all("", table({std::string(4094, 'x'), section(300, 150)}));
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    EXPECT_EQ(slv_info[3][1].H, 300);
    // LF-only files read the same.
    std::string lf = table({section(400, 200)});
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
    write_all("", lf);
    ASSERT_EQ(qor_GetSlvInfoCSV(0, 3), 0);
    EXPECT_EQ(slv_info[4][0].H, 400);
}

TEST_F(Sleeve, AMissingFileStopsTheLoad)
{
    write_all("", table({section(400, 200)}));
    std::filesystem::remove(job.master() + kBase[2] + std::string(".csv"));
    EXPECT_EQ(qor_GetSlvInfoCSV(0, 3), 1);
    EXPECT_FALSE(slv_info[1].empty());
    EXPECT_TRUE(slv_info[2].empty());
    EXPECT_TRUE(slv_info[3].empty());
    const std::string list = qortest::read_bytes(job.job() + "ERROR_LOG.txt");
    EXPECT_TRUE(has(list, " open err")) << list;
    EXPECT_TRUE(has(list, "QorMentSlvArea_ObariSaku.csv")) << list;
}

T_kzm_base product(int kei, int gai, int t14, const char* name, double weight, int t16 = 0)
{
    T_kzm_base b{};
    b.s1 = static_cast<std::int16_t>(kei);
    b.s2 = static_cast<std::int16_t>(gai);
    b.s4 = static_cast<std::int16_t>(t14);
    b.s5 = static_cast<std::int16_t>(t16);
    b.s6 = 77;
    b.f[0] = weight;
    b.f[1] = 1.5;
    for (int i = 0; i < 5; ++i) b.syo[i] = static_cast<std::int16_t>(10 + i);
    put_field(b.basename, name);
    return b;
}

class Products : public Sleeve {
protected:
    void SetUp() override
    {
        Sleeve::SetUp();
        // Kind 0 (32): three products of diameter 100; kind 6: 68 and 67.
        bases = {product(100, 114, 45, "SP100", 1.0),  product(100, 114, 45, "SP100R", 2.0),
                 product(100, 114, 45, "SP100B", 3.0), product(125, 140, 45, "SP125", 4.0),
                 product(100, 114, 45, "FR100R", 5.0), product(100, 0, 0, "CAP100", 0.5),
                 product(100, 114, 45, "X", 9.0, 60)};
        fill(kzm_base, mas_kanri, KZM_BASE_MEMNO, bases);
        range(32, 0, 3);
        range(68, 4, 4);
        range(67, 5, 5);
        range(61, 6, 6);
        range(33, -1, -1);
        put_field(kzm_touroku[31].ryaku, "ｽﾘｰﾌﾞ");
    }
    void range(int n, int first, int last)
    {
        kzm_touroku[static_cast<std::size_t>(n - 1)].extra1 = static_cast<std::int16_t>(first);
        kzm_touroku[static_cast<std::size_t>(n - 1)].extra2 = static_cast<std::int16_t>(last);
    }
    std::vector<T_kzm_base> bases;
};

TEST_F(Products, IndicesByKindAndDiameter)
{
    int idx[10];
    int n = 10;
    EXPECT_EQ(qor_SleeveIdx(0, 100, &n, idx), 0);
    ASSERT_EQ(n, 2);  // names with "R" left out
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 2);
    n = 1;
    qor_SleeveIdx(0, 100, &n, idx);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(idx[0], 0);
    n = 10;
    qor_SleeveIdx(6, 100, &n, idx);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(idx[0], 4);
    for (int bad : {1, 7, -1}) {
        n = 10;
        qor_SleeveIdx(bad, 100, &n, idx);
        EXPECT_EQ(n, 0) << bad;
    }
}

TEST_F(Products, SizesNamesAndTheTwoPartsOfKindSix)
{
    int ns[10];
    double fs[10];
    char name[QOR_SLEEVE_NAME_LEN];
    EXPECT_EQ(qor_SleeveSize(0, 0, 100, 114, 45, ns, fs, name), 0);
    EXPECT_STREQ(name, "ｽﾘｰﾌﾞ-SP100");
    EXPECT_EQ(ns[0], 100);
    EXPECT_EQ(ns[1], 114);
    EXPECT_EQ(ns[2], 45);
    EXPECT_EQ(ns[3], 10);
    EXPECT_EQ(ns[4], 11);
    EXPECT_EQ(ns[5], 12);
    EXPECT_EQ(fs[0], 1.0);
    EXPECT_EQ(fs[1], 1.5);
    EXPECT_EQ(qor_SleeveSize(1, 0, 100, 114, 44, ns, fs, name), 1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(ns[0], 0);
    // Kind 6: both parts.
    EXPECT_EQ(qor_SleeveSize(1, 6, 100, 114, 45, ns, fs, name), 0);
    EXPECT_STREQ(name, "FR100R+S");
    EXPECT_EQ(fs[0], 5.5);
    EXPECT_EQ(qor_SleeveSize(2, 6, 100, 114, 45, ns, fs, name), 0);
    EXPECT_STREQ(name, "FR100R");
    // Kind 5 matches on the diameter alone.
    EXPECT_EQ(qor_SleeveSize(1, 5, 100, 1, 2, ns, fs, name), 0);
    EXPECT_STREQ(name, "CAP100");
    EXPECT_EQ(ns[4], 77);
    // Kind 3 compares the thickness at byte 16.
    EXPECT_EQ(qor_SleeveSize(1, 3, 100, 114, 60, ns, fs, name), 0);
    EXPECT_EQ(fs[1], 12.0);
    EXPECT_EQ(fs[2], 13.0);
    // Only the first part: 2 without "+S"; only the second: 0, no sizes, "+S".
    range(67, -1, -1);
    EXPECT_EQ(qor_SleeveSize(1, 6, 100, 114, 45, ns, fs, name), 2);
    EXPECT_STREQ(name, "FR100R");
    range(67, 5, 5);
    range(68, 0, 0);
    EXPECT_EQ(qor_SleeveSize(1, 6, 100, 114, 45, ns, fs, name), 0);
    EXPECT_STREQ(name, "+S");
    EXPECT_EQ(ns[0], 0);
    EXPECT_EQ(fs[0], 0.5);
    EXPECT_EQ(qor_SleeveSize(0, 9, 100, 114, 45, ns, fs, name), 1);
}

TEST_F(Products, NamesAreBoundedAndFoundBySectionCode)
{
    char name[QOR_SLEEVE_NAME_LEN];
    EXPECT_EQ(qor_SleeveName(1, 3232, 100, 114, 45, name), 0);
    EXPECT_STREQ(name, "ｽﾘｰﾌﾞ-SP100");
    EXPECT_EQ(qor_SleeveName(1, 1010, 100, 114, 45, name), 0);  // not a sleeve group: kind 0
    EXPECT_STREQ(name, "ｽﾘｰﾌﾞ-SP100");
    // Full-width fields stay within the name.
    std::memset(kzm_touroku[31].ryaku, 'R', sizeof kzm_touroku[31].ryaku);
    std::memset(kzm_base[0].basename, 'B', sizeof kzm_base[0].basename);
    EXPECT_EQ(qor_SleeveName(0, 0, 100, 114, 45, name), 0);
    EXPECT_EQ(std::string(name), std::string(11, 'R') + "-" + std::string(24, 'B'));
}

}  // namespace
