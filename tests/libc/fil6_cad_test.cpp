// The CAD file layer: folders by mode, the read sequence, dates of writes,
// growth, and refusal of damaged headers and slots.
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_filcad.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using libctest::LibcTest;

// A drawing file: the header with `datac` and `name`, then one record per kind
// (pno numbers the records from 1).
std::string drawing(std::int32_t datac, const std::vector<std::int16_t>& kinds, const char* name = "")
{
    T_cad_kanri h{};
    std::memcpy(h.name, name, std::min(std::strlen(name), sizeof h.name));
    h.datac = datac;
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    std::int16_t pno = 1;
    for (std::int16_t k : kinds) {
        T_cad_data d{};
        d.syu = k;
        d.pno = pno++;
        bytes.append(reinterpret_cast<const char*>(&d), sizeof d);
    }
    return bytes;
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char b[40];
    std::snprintf(b, sizeof b, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return b;
}

class Fil6CadTest : public LibcTest {
protected:
    qortest::TempDir sys;
    qortest::EnvGuard env_sys{"QOR_SYSTEM", sys.path()};
    qortest::EnvGuard env_wk{"QOR_WKINP", work.path()};

    void SetUp() override
    {
        qor_initworkpath();
        qor_error("INIT_ERROR_FILE", "err.log", 0);
    }
    // The error list written since the last call; a fresh list follows.
    std::string errors()
    {
        qor_error("END_ERROR_FILE", "", 0);
        std::string list;
        if (qortest::file_exists(work.file("err.log"))) list = qortest::read_bytes(work.file("err.log"));
        std::filesystem::remove(work.file("err.log"));
        qor_error("INIT_ERROR_FILE", "err.log", 0);
        return list;
    }
    // Ops 0, 1, 10 and 11 on slot `slot` in mode group `base` (0 job cad
    // folder, 50 system cad folder, negative the job folder itself).
    int read(int sign, int base, const char* name, int slot = 0)
    {
        for (int op : {0, 1, 10, 11}) {
            const int r = qor_filcad(sign * (base + op), name, slot);
            if (r != 0) return r;
        }
        return 0;
    }
};

TEST_F(Fil6CadTest, ModesChooseTheFolder)
{
    std::filesystem::create_directories(sys.file("cad"));
    qortest::write_bytes(sys.file("cad/prod.cad"), drawing(2, {1, 2}));
    qortest::write_bytes(work.file("prod.cad"), drawing(3, {1, 2, 3}));
    qortest::write_bytes(sys.file("cad/fig.cbh"), drawing(1, {3}));

    ASSERT_EQ(read(1, 50, "prod.cad"), 0);  // 51: the system folder's cad folder
    EXPECT_EQ(cad_kanri[0]->datac, 2);
    EXPECT_EQ(cad_data[0][1].syu, 2);
    ASSERT_EQ(qor_filcad(-12, "prod.cad", 0), 0);
    ASSERT_EQ(qor_filcad(-2, "prod.cad", 0), 0);

    ASSERT_EQ(read(-1, 0, "prod.cad"), 0);  // -1: the job folder itself
    EXPECT_EQ(cad_kanri[0]->datac, 3);
    EXPECT_EQ(cad_data[0][2].syu, 3);
    EXPECT_TRUE(std::filesystem::is_directory(work.file("cad")));  // created all the same

    ASSERT_EQ(read(1, 0, "fig.cbh", 5), 0);  // ".cbh" picks the system folder for op 1 too
    EXPECT_EQ(cad_kanri[5]->datac, 1);
    EXPECT_EQ(std::string(cad_kanri[5]->name), "fig");

    EXPECT_EQ(qor_filcad(71, "prod.cad", 0), 0);  // only 50 to 69 map to the system folder
    EXPECT_EQ(qor_filcad(103, "prod.cad", 0), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(Fil6CadTest, ReadingSequenceAndRelease)
{
    std::filesystem::create_directories(work.file("cad"));
    qortest::write_bytes(work.file("cad/a.cad"), drawing(3, {1, 2, 3}, "a"));
    ASSERT_EQ(read(1, 0, "a.cad", 23), 0);
    EXPECT_EQ(cad_kanri[23]->datamax, 10003);
    ASSERT_EQ(cad_data[23].size(), 10003u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cad_data[23][static_cast<std::size_t>(i)].pno, i + 1);
    EXPECT_EQ(cad_data[23][3].syu, 0);  // the spare records are zero

    EXPECT_EQ(qor_filcad(0, "a.cad", 23), 1);  // a slot holding a header is not allocated again
    EXPECT_EQ(qor_filcad(12, "a.cad", 23), 0);
    EXPECT_TRUE(cad_data[23].empty());
    EXPECT_EQ(qor_filcad(2, "a.cad", 23), 0);
    EXPECT_FALSE(cad_kanri[23]);
    EXPECT_EQ(qor_filcad(2, "a.cad", 23), 1);
    EXPECT_EQ(qor_filcad(1, "a.cad", 23), 1);  // no header to read into
    EXPECT_EQ(qor_filcad(1, "missing.cad", 0), 1);
    const std::string list = errors();
    EXPECT_NE(list.find("cad_kanri already memory alloc err"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_kanri qor_free not alloc memory"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_kanri read not alloc memory"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_kanri read err"), std::string::npos) << list;
    EXPECT_NE(list.find(work.file("cad/missing.cad")), std::string::npos) << list;  // the path as a second entry
}

TEST_F(Fil6CadTest, HeaderNameFollowsTheFileName)
{
    struct Case {
        const char* file;
        const char* stored;
        const char* expected;
    };
    const std::string long_name = std::string(32, 'L') + ".cad";  // 36 characters
    const std::string zs(31, 'Z');
    const Case cases[] = {
        {"new.cad", "OLD", "new"},
        {"new.cad", "newer", "newer"},  // the first three bytes agree: kept
        {"柱01.cad", "", "柱01"},
        {long_name.c_str(), "kept", "kept"},  // a name of 32 or more is left as it is
        {"x.cad", zs.c_str(), "x"},
    };
    std::filesystem::create_directories(work.file("cad"));
    for (const Case& c : cases) {
        // The file on disk has the UTF-8 name of the cp932 name.
        qortest::write_bytes(libctest::utf8(work.file(std::string("cad/") + c.file)), drawing(0, {}, c.stored));
        ASSERT_EQ(qor_filcad(0, c.file, 0), 0);
        ASSERT_EQ(qor_filcad(1, c.file, 0), 0) << c.file;
        EXPECT_EQ(libctest::utf8(cad_kanri[0]->name), libctest::utf8(c.expected)) << c.file;
        for (std::size_t i = std::strlen(c.expected); i < sizeof cad_kanri[0]->name; ++i) {
            EXPECT_EQ(cad_kanri[0]->name[i], 0) << c.file << " " << i;  // zero-padded
        }
        ASSERT_EQ(qor_filcad(2, c.file, 0), 0);
    }
}

TEST_F(Fil6CadTest, WritesSetTheDatesAndReplaceTheFile)
{
    ASSERT_EQ(qor_filcad(0, "out.cad", 1), 0);
    cad_kanri[1]->datac = 2;
    ASSERT_EQ(qor_filcad(10, "out.cad", 1), 0);
    cad_data[1][0].syu = 1;
    cad_data[1][1].syu = 2;
    ASSERT_EQ(qor_filcad(20, "out.cad", 1), 0);
    const std::string day = today();
    EXPECT_EQ(std::string(cad_kanri[1]->cdate), day);
    EXPECT_EQ(std::string(cad_kanri[1]->udate), day);
    const std::string bytes = qortest::read_bytes(work.file("cad/out.cad"));
    ASSERT_EQ(bytes.size(), 256u + 2 * 64u);
    T_cad_kanri h;
    std::memcpy(&h, bytes.data(), sizeof h);
    EXPECT_EQ(h.datac, 2);
    EXPECT_EQ(h.datamax, 10002);
    EXPECT_EQ(std::string(h.udate), day);

    // A later write changes only the update date.
    std::strcpy(cad_kanri[1]->cdate, "1999/01/02");
    std::strcpy(cad_kanri[1]->udate, "2000/03/04");
    ASSERT_EQ(qor_filcad(20, "out.cad", 1), 0);
    EXPECT_EQ(std::string(cad_kanri[1]->cdate), "1999/01/02");
    EXPECT_EQ(std::string(cad_kanri[1]->udate), day);

    // 21 writes in the folder itself.
    ASSERT_EQ(qor_filcad(21, "side.cad", 1), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("side.cad")).size(), 256u + 128u);
    EXPECT_FALSE(qortest::file_exists(work.file("cad/side.cad")));

    // The written drawing reads back.
    ASSERT_EQ(read(1, 0, "out.cad", 2), 0);
    EXPECT_EQ(cad_data[2][1].syu, 2);
    EXPECT_EQ(std::string(cad_kanri[2]->cdate), "1999/01/02");
    EXPECT_EQ(errors(), "");
}

TEST_F(Fil6CadTest, AFailedWriteKeepsTheOldFile)
{
    std::filesystem::create_directories(work.file("cad"));
    const std::string old = drawing(1, {1}, "out");
    qortest::write_bytes(work.file("cad/out.cad"), old);
    ASSERT_EQ(read(1, 0, "out.cad"), 0);
    ASSERT_EQ(qor_filcad(13, "out.cad", 0), 0);
    cad_kanri[0]->datac = 100;
    {
        qortest::FileSizeLimit limit(1000);
        EXPECT_EQ(qor_filcad(20, "out.cad", 0), 1);
    }
    EXPECT_EQ(qortest::read_bytes(work.file("cad/out.cad")), old);
    EXPECT_EQ(cad_kanri[0]->udate[0], '\0');  // the header is dated only by a write that succeeded
    EXPECT_EQ(errors(), "");                  // logged, not listed
}

TEST_F(Fil6CadTest, GrowthKeepsTheRecords)
{
    ASSERT_EQ(qor_filcad(0, "g.cad", 3), 0);
    ASSERT_EQ(qor_filcad(10, "g.cad", 3), 0);  // count 0: 10000 records
    EXPECT_EQ(cad_data[3].size(), 10000u);
    EXPECT_EQ(cad_kanri[3]->datamax, 10000);
    cad_data[3][9999].pno = 77;
    cad_kanri[3]->datac = 25000;
    ASSERT_EQ(qor_filcad(13, "g.cad", 3), 0);
    EXPECT_EQ(cad_data[3].size(), 35000u);
    EXPECT_EQ(cad_kanri[3]->datamax, 35000);
    EXPECT_EQ(cad_data[3][9999].pno, 77);
    EXPECT_EQ(cad_data[3][34999].pno, 0);

    // Counts no block can take are refused.
    for (std::int32_t bad : {-1, 2147483647 - 9999}) {
        cad_kanri[3]->datac = bad;
        EXPECT_EQ(qor_filcad(13, "g.cad", 3), 1) << bad;
        EXPECT_EQ(qor_filcad(10, "g.cad", 3), 1) << bad;
    }
    const std::string list = errors();
    EXPECT_NE(list.find("cad_data memory realloc err"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_data memory alloc err"), std::string::npos) << list;
}

TEST_F(Fil6CadTest, DamagedHeadersAndSlotsAreRefused)
{
    std::filesystem::create_directories(work.file("cad"));
    T_cad_kanri unterminated{};
    std::memset(unterminated.name, 'N', sizeof unterminated.name);
    const std::string long_name = std::string(40, 'n') + ".cad";
    struct Case {
        std::string file;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"more.cad", drawing(5, {1, 1}), "cad_kanri datac err"},  // 5 records claimed, 2 present
        {"neg.cad", drawing(-1, {}), "cad_kanri datac err"},
        {"huge.cad", drawing(2147483647, {1}), "cad_kanri datac err"},
        {"short.cad", std::string(100, '\0'), "cad_kanri read err"},
        {long_name, std::string(reinterpret_cast<const char*>(&unterminated), sizeof unterminated),
         "cad_kanri name err"},
    };
    ASSERT_EQ(qor_filcad(0, "x", 0), 0);
    cad_kanri[0]->datac = 42;
    for (const Case& c : cases) {
        qortest::write_bytes(work.file("cad/" + c.file), c.bytes);
        EXPECT_EQ(qor_filcad(1, c.file.c_str(), 0), 1) << c.file;
        EXPECT_EQ(cad_kanri[0]->datac, 42) << c.file;  // the slot keeps its header
        const std::string list = errors();
        EXPECT_NE(list.find(c.message), std::string::npos) << c.file << "\n" << list;
        EXPECT_NE(list.find(work.file("cad/" + c.file)), std::string::npos) << list;
    }

    for (int slot : {-1, 24, 1000}) {
        for (int mode : {0, 1, 2, 10, 11, 12, 13, 20}) EXPECT_EQ(qor_filcad(mode, "more.cad", slot), 1) << mode;
    }
    EXPECT_NE(errors().find("cad_kanri slot err"), std::string::npos);
}

TEST_F(Fil6CadTest, ElementReadsStayInsideFileAndBlock)
{
    std::filesystem::create_directories(work.file("cad"));
    qortest::write_bytes(work.file("cad/e.cad"), drawing(3, {1, 2, 3}));
    ASSERT_EQ(read(1, 0, "e.cad"), 0);

    cad_kanri[0]->datac = 4;  // more than the file holds
    EXPECT_EQ(qor_filcad(11, "e.cad", 0), 1);
    qortest::write_bytes(work.file("cad/big.cad"), drawing(20000, std::vector<std::int16_t>(20000, 1)));
    cad_kanri[0]->datac = 20000;  // more than the block holds
    EXPECT_EQ(qor_filcad(11, "big.cad", 0), 1);
    EXPECT_EQ(qor_filcad(20, "big.cad", 0), 1);  // nor is a write taken from beyond the block
    ASSERT_EQ(qor_filcad(13, "big.cad", 0), 0);
    EXPECT_EQ(qor_filcad(11, "big.cad", 0), 0);
    EXPECT_EQ(cad_data[0][19999].syu, 1);
    EXPECT_EQ(qor_filcad(11, "gone.cad", 0), 1);
    const std::string list = errors();
    EXPECT_NE(list.find("cad_data_rec datac err"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_kanri datac err"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_data_rec read err"), std::string::npos) << list;

    EXPECT_EQ(qor_filcad(12, "e.cad", 0), 0);
    EXPECT_EQ(qor_filcad(2, "e.cad", 0), 0);
    for (int mode : {10, 11, 13, 20}) EXPECT_EQ(qor_filcad(mode, "e.cad", 0), 1) << mode;  // no header
}

TEST_F(Fil6CadTest, KindTestExistenceAndDelete)
{
    std::filesystem::create_directories(work.file("cad"));
    std::filesystem::create_directories(sys.file("cad"));
    struct Case {
        const char* file;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"zero.cad", drawing(1, {0}), 1},  {"six.CAD", drawing(1, {6}), 1}, {"line.cad", drawing(1, {1}), 0},
        {"text.cad", drawing(1, {5}), 0},  {"fig.cbh", drawing(1, {0}), 0}, {"empty.cad", drawing(0, {}), 1},
    };
    for (const Case& c : cases) {
        qortest::write_bytes((c.file == std::string("fig.cbh") ? sys.file("cad/") : work.file("cad/")) + c.file, c.bytes);
        EXPECT_EQ(qor_filcad(3, c.file, 0), c.expected) << c.file;
    }
    EXPECT_EQ(errors(), "");

    EXPECT_EQ(qor_filcad(30, "line.cad", 0), 0);
    EXPECT_EQ(qor_filcad(30, "LINE.CAD", 0), 0);  // case-insensitive fallback
    EXPECT_EQ(qor_filcad(-30, "line.cad", 0), 1);
    EXPECT_EQ(qor_filcad(30, "none.cad", 0), 1);
    EXPECT_EQ(qor_filcad(40, "line.cad", 0), 0);
    EXPECT_FALSE(qortest::file_exists(work.file("cad/line.cad")));
    EXPECT_EQ(qor_filcad(40, "line.cad", 0), 0);
    EXPECT_EQ(errors(), "");  // existence tests and deletes list nothing

    EXPECT_EQ(qor_filcad(3, "none.cad", 0), 1);
    EXPECT_NE(errors().find("cad_kanri read err"), std::string::npos);
}

TEST_F(Fil6CadTest, DrawingDefinitionBlock)
{
    std::string def(6400, '\0');
    for (std::size_t i = 0; i < def.size(); ++i) def[i] = static_cast<char>(i % 251);
    qortest::write_bytes(work.file("def.dat"), def);
    ASSERT_EQ(qor_filcad(100, work.file("def.dat").c_str(), 0), 0);
    ASSERT_EQ(cad_sakzdef.size(), 1u);
    ASSERT_EQ(qor_filcad(102, work.file("copy.dat").c_str(), 0), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("copy.dat")), def);
    EXPECT_EQ(qor_filcad(101, "", 0), 0);
    EXPECT_TRUE(cad_sakzdef.empty());
    EXPECT_EQ(qor_filcad(102, work.file("copy.dat").c_str(), 0), 1);  // nothing to write
    EXPECT_EQ(qortest::read_bytes(work.file("copy.dat")), def);

    qortest::write_bytes(work.file("short.dat"), "abc");
    ASSERT_EQ(qor_filcad(100, work.file("short.dat").c_str(), 0), 0);  // the rest stays zero
    EXPECT_EQ(cad_sakzdef[0].rsv_0[2], 'c');
    EXPECT_EQ(cad_sakzdef[0].rsv_0[3], 0);
    EXPECT_EQ(qor_filcad(100, work.file("none.dat").c_str(), 0), 1);
    const std::string list = errors();
    EXPECT_NE(list.find("cad_sakzdef read err"), std::string::npos) << list;
    EXPECT_NE(list.find("cad_sakzdef not alloc memory"), std::string::npos) << list;
}

TEST_F(Fil6CadTest, FileTimes)
{
    QorFileTime a{1, 1, 1, 1, 1, 1}, m{1, 1, 1, 1, 1, 1};
    EXPECT_NE(qor_filtime(work.file("none").c_str(), &a, &m), 0);
    EXPECT_EQ(a.year, 0);
    EXPECT_EQ(m.second, 0);
    EXPECT_EQ(m.month, 0);

    qortest::write_bytes(work.file("t.cad"), "x");
    ASSERT_EQ(qor_filtime(work.file("t.cad").c_str(), &a, &m), 0);
    char day[40];
    std::snprintf(day, sizeof day, "%04d/%02d/%02d", m.year, m.month, m.day);
    EXPECT_EQ(day, today());
    EXPECT_GE(m.hour, 0);
    EXPECT_LE(m.hour, 23);
}

}  // namespace
