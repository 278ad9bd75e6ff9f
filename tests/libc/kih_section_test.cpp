// Steel-section standards: built-up section weights, the further size-text
// forms, plate size texts and size checks against the masters.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/kih_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(BuiltUpSections, WeightAndSurfacePerMetre)
{
    double tanw = 0, mens = 0;
    const double h[4] = {300, 150, 6.5, 9};
    EXPECT_EQ(ssk_BHtanjyu(h, &tanw, &mens), 0);
    EXPECT_NEAR(tanw, 35.58405, 1e-12);
    EXPECT_DOUBLE_EQ(mens, 1.2);
    // The box converts with the single-precision tenth: it shows in the last digits.
    const double box[4] = {300, 300, 12, 999};
    EXPECT_EQ(ssk_BBOXtanjyu(box, &tanw, &mens), 0);
    EXPECT_EQ(tanw, 108.51840323410036);
    EXPECT_EQ(mens, 1.2000000178813934);
}

}  // namespace
