// Comparison part files through qor_filBuhincomp, and the date stamp.
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "tests/libc/fil2_support.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fil2test::bytes;
using fil2test::has;
using fil2test::part_name;
using filtest::records;
using qortest::CaptureStdout;
using qortest::EnvGuard;

class FilBuhincomp : public ::testing::Test {
protected:
    // The comparison folder of a kind, with its copy of the part management
    // file holding `yuk` for each number given.
    std::string folder(int kind) const
    {
        return kind == 2 ? job.master() + "UserMark/" : job.job() + (kind == 0 ? "BUHHACHUU/" : "BUHBEFORE/");
    }
    void set(int kind, std::initializer_list<std::pair<int, int>> yuks)
    {
        std::vector<T_fil_kanriL> k(100);
        for (auto [fno, yuk] : yuks) k[static_cast<std::size_t>(fno - 500)].yuk = yuk;
        std::filesystem::create_directories(folder(kind));
        qortest::write_bytes(folder(kind) + filtest::kKanriName[5], filtest::bytes_of(k));
        qortest::write_bytes(job.root_master() + filtest::kKanriName[5], filtest::bytes_of(std::vector<T_fil_kanriL>(100)));
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, kind == 2 ? 8 : 5 + kind, 0), 0);
    }
    void file(int kind, int fno, const std::string& content)
    {
        qortest::write_bytes(folder(kind) + part_name(fno), content);
    }
    fil2test::PartJob job;
};

TEST_F(FilBuhincomp, ReadsTheFolderOfItsKindIntoTheComparisonArray)
{
    set(0, {{510, 2}});
    file(0, 510, records(3, 512, 'h'));
    ASSERT_EQ(qor_filBuhincomp(0, 510, 0), 0);
    EXPECT_EQ(bytes(buh_plmark_comp), records(2, 512, 'h'));
    EXPECT_TRUE(buh_plmark.empty());  // the live array is another one

    // Reading again replaces the array; a count beyond a short file is
    // damaged: the entry is corrected to the records the file holds.
    set(1, {{510, 3}});
    file(1, 510, records(1, 512, 'b'));
    CaptureStdout out;
    ASSERT_EQ(qor_filBuhincomp(1, 510, 0), 0);
    EXPECT_TRUE(has(out.finish(), "buh_plmark_comp yuk(3) outside the 1 records of"));
    EXPECT_EQ(bytes(buh_plmark_comp), records(1, 512, 'b'));
    EXPECT_EQ(buh_kanri_comp[10].yuk, 1);

    EXPECT_EQ(qor_filBuhincomp(1, 510, 1), 0);
    EXPECT_TRUE(buh_plmark_comp.empty());
}

TEST_F(FilBuhincomp, UserMarksComeFromTheMasterFolderOnly)
{
    set(2, {{502, 1}});
    file(2, 502, records(1, 32, 'm'));
    std::filesystem::create_directories(job.job() + "UserMark");
    qortest::write_bytes(job.job() + "UserMark/" + part_name(502), records(1, 32, 'j'));
    ASSERT_EQ(qor_filBuhincomp(2, 502, 0), 0);
    EXPECT_EQ(bytes(buh_platezah_comp), records(1, 32, 'm'));
}

TEST_F(FilBuhincomp, NoValidRecordsGiveOneZeroRecord)
{
    set(0, {{560, 0}});
    file(0, 560, records(2, 16));
    ASSERT_EQ(qor_filBuhincomp(0, 560, 0), 0);
    EXPECT_EQ(bytes(buh_buildkz_comp), std::string(16, '\0'));
}

TEST_F(FilBuhincomp, NumbersAndModesOutsideTheSet)
{
    set(0, {{530, 1}});
    file(0, 501, "x");
    {
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhincomp(0, 501, 0), 0);  // accepted: opened, nothing read
        EXPECT_EQ(qor_filBuhincomp(0, 533, 0), 0);
        EXPECT_EQ(qor_filBuhincomp(0, 521, 0), 0);  // a live part file, not compared
        EXPECT_EQ(out.finish(), "[533] qor_filBuhincomp:ファイル番号ERROR\n[521] qor_filBuhincomp:ファイル番号ERROR\n");
    }
    EXPECT_EQ(qor_filBuhincomp(0, 530, 1), 0);  // never read: nothing to release
    EXPECT_EQ(qor_filBuhincomp(0, 530, 2), 0);
    EXPECT_TRUE(buh_genlist_comp.empty());
}

TEST_F(FilBuhincomp, MissingFilesAndTablesFail)
{
    set(0, {{530, 1}});
    file(0, 530, records(1, 192));
    {
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhincomp(0, 503, 0), 1);
        EXPECT_EQ(qor_filBuhincomp(1, 530, 0), 1);  // no BUHBEFORE folder
        EXPECT_EQ(qor_filBuhincomp(0, 501, 0), 1);
        EXPECT_EQ(out.finish(), "[503] qor_filBuhincomp open err:bh503.dat\n[530] qor_filBuhincomp open err:bh530.dat\n"
                                "[501] qor_filBuhincomp open err:bh501.dat\n");
    }
    EXPECT_TRUE(buh_boltzah_comp.empty());
    qor_filkanri(1, 5, 0);
    CaptureStdout out;
    EXPECT_EQ(qor_filBuhincomp(0, 530, 0), 1);
    EXPECT_TRUE(has(out.finish(), "buh_kanri_comp is not loaded"));
}

// ---- Date stamp -------------------------------------------------------------------------

struct Stamp {
    char y[5], mo[3], d[3], h[3], mi[3], s[3];
    std::string text() const
    {
        return std::string(y) + "|" + mo + "|" + d + "|" + h + "|" + mi + "|" + s;
    }
};

std::string expected_now(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d|%2d|%2d|%2d|%2d|%2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
    return buf;
}

TEST(GetDateTime, UnattendedRunsGetTheFixedStamp)
{
    EnvGuard mode("QOR_AUTO_MODE", "1");
    Stamp st{};
    EXPECT_EQ(qor_getdatetime(st.y, st.mo, st.d, st.h, st.mi, st.s), 0);
    EXPECT_EQ(st.text(), "9999|12|31|11|22|33");
}

TEST(GetDateTime, OtherwiseTheLocalTimeWithBlankPadding)
{
    for (const char* mode : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
        EnvGuard auto_mode("QOR_AUTO_MODE", mode ? std::optional<std::string>(mode) : std::nullopt);
        Stamp st{};
        std::string want;
        for (int attempt = 0; attempt < 5; ++attempt) {  // the clock may tick between the readings
            const std::time_t before = std::time(nullptr);
            qor_getdatetime(st.y, st.mo, st.d, st.h, st.mi, st.s);
            if (std::time(nullptr) == before) {
                want = expected_now(before);
                break;
            }
        }
        // Values below 10 come out as a blank and the digit, as "%2d" writes them.
        EXPECT_EQ(st.text(), want);
    }
}

}  // namespace
