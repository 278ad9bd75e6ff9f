// Storey lookups: the usable storey at or above a storey, a storey by name
// and by level.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_coat.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

T_kj_kihtouri storey(const char* name, double z, int skip = 0)
{
    T_kj_kihtouri s{};
    ntbtest::put_field(s.tname, name);
    s.glz = z;
    s.chukan = static_cast<std::int16_t>(skip);
    return s;
}

class StoreyLookup : public ::testing::Test {
protected:
    void SetUp() override { ntbtest::empty_tables(); }
    void storeys(const std::vector<T_kj_kihtouri>& v) { fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, v); }
};

TEST_F(StoreyLookup, UsableStoreyAtOrAbove)
{
    // 0 usable, 1 dummy, 2 skipped, 3 usable, 4 dummy (above every usable one).
    storeys({storey("1F", 0), storey("*M", 2000), storey("2F", 4000, 1), storey("3F", 8000), storey("*R", 12000)});
    EXPECT_EQ(qor_kainoGetUe(0), 0);
    EXPECT_EQ(qor_kainoGetUe(1), 3);
    EXPECT_EQ(qor_kainoGetUe(2), 3);
    EXPECT_EQ(qor_kainoGetUe(4), 3);   // the nearest usable below
    EXPECT_EQ(qor_kainoGetUe(-1), 0);  // the lowest usable
    EXPECT_EQ(qor_kainoGetUe(9), 3);   // beyond the storeys: the nearest usable below
}

TEST_F(StoreyLookup, NoUsableStorey)
{
    storeys({storey("*A", 0), storey("B", 3000, 1)});
    EXPECT_EQ(qor_kainoGetUe(-1), 1);  // the last storey
    EXPECT_EQ(qor_kainoGetUe(0), 0);   // unchanged
    storeys({});
    EXPECT_EQ(qor_kainoGetUe(-1), -1);
    EXPECT_EQ(qor_kainoGetUe(2), 2);
}

TEST_F(StoreyLookup, ByNameAndByLevel)
{
    storeys({storey("2F", 4000, 1), storey("1F", 0), storey("2F", 4000), storey("*R", 8000)});
    EXPECT_EQ(qor_kainoGet("2F"), 2);  // the skipped storey of the same name is passed over
    EXPECT_EQ(qor_kainoGet("*R"), 3);  // a dummy matches its own name
    EXPECT_EQ(qor_kainoGet("1F "), -1);
    EXPECT_EQ(qor_kainoGet("1"), -1);
    EXPECT_EQ(qor_kainoGetz(4000.1), 0);  // within the single-precision 0.1; usability not tested
    EXPECT_EQ(qor_kainoGetz(0.11), -1);
    EXPECT_EQ(qor_kainoGetz(-0.1), 1);
    storeys({});
    EXPECT_EQ(qor_kainoGet("1F"), -1);
    EXPECT_EQ(qor_kainoGetz(0), -1);
}

TEST_F(StoreyLookup, WorkZoneOfAnUnknownKind) { EXPECT_EQ(qor_koku_get(8, 0, 0), -1); }

}  // namespace
