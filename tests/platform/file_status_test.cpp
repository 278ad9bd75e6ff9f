#include "platform/file_status.h"

#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <utime.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

namespace fs = qor::file_status;

TEST(FileStatus, LocalTimesOfAFileAndOfAMissingOne)
{
    qortest::TempDir dir;
    const std::string p = dir.file("a.cad");
    qortest::write_bytes(p, "x");
    // Access and modification set apart, as local times of a known day.
    std::tm a{};
    a.tm_year = 2021 - 1900;
    a.tm_mon = 2;
    a.tm_mday = 4;
    a.tm_hour = 5;
    a.tm_min = 6;
    a.tm_sec = 7;
    a.tm_isdst = -1;
    std::tm m = a;
    m.tm_year = 2023 - 1900;
    m.tm_mday = 9;
    utimbuf times{std::mktime(&a), std::mktime(&m)};
    ASSERT_EQ(::utime(p.c_str(), &times), 0);

    std::tm ga{}, gm{};
    ASSERT_EQ(fs::local_times(dir.file("A.CAD"), ga, gm), 0);  // case-insensitive fallback
    EXPECT_EQ(ga.tm_year, 2021 - 1900);
    EXPECT_EQ(ga.tm_mon, 2);
    EXPECT_EQ(ga.tm_mday, 4);
    EXPECT_EQ(ga.tm_hour, 5);
    EXPECT_EQ(ga.tm_min, 6);
    EXPECT_EQ(ga.tm_sec, 7);
    EXPECT_EQ(gm.tm_year, 2023 - 1900);
    EXPECT_EQ(gm.tm_mday, 9);

    gm.tm_year = 99;
    EXPECT_EQ(fs::local_times(dir.file("missing"), ga, gm), ENOENT);
    EXPECT_EQ(gm.tm_year, 0);
    EXPECT_EQ(ga.tm_mday, 0);
}
