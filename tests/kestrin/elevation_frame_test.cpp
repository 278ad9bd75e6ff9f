#include "kestrin/KestrinElevationFrame.h"
#include "kestrin/KestrinInpMgrs.h"
#include "tests/support/test_support.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Adds a grid line and returns its index.
int add_line(CKestrinTouriMgr& m, ZxPoint2d a, ZxPoint2d b, int houko, int naname, double z = 0.0, int kflg = 0)
{
    CKestrinTouri t;
    t.m_Data.line[0][0] = a.x;
    t.m_Data.line[0][1] = a.y;
    t.m_Data.line[0][2] = z;
    t.m_Data.line[1][0] = b.x;
    t.m_Data.line[1][1] = b.y;
    t.m_Data.line[1][2] = z;
    t.m_Data.houko = static_cast<std::int16_t>(houko);
    t.m_Data.naname = static_cast<std::int16_t>(naname);
    t.m_Data.kflg = static_cast<std::int16_t>(kflg);
    return m.AddRecord(t);
}

void expect_rows(const ZxMatrix3& f, std::initializer_list<double> rows)
{
    int i = 0;
    for (double v : rows) {
        EXPECT_NEAR(f.m[i], v, 1e-12) << "element " << i;
        ++i;
    }
}

}  // namespace

TEST(ElevationFrame, ShortLineWithAndWithoutReversal)
{
    CKestrinTouriMgr m;
    const int line = add_line(m, {0, 0}, {1000, 0}, 0, 10);
    ZxPoint3d ends[2];
    ZxMatrix3 frame{};
    const int keep = 0, reverse = 1;
    EXPECT_EQ(m.GetElevationFrame(line, ends, frame, keep), 0);
    EXPECT_EQ(ends[0].x, 0.0);
    EXPECT_EQ(ends[1].x, 1000.0);
    EXPECT_EQ(ends[1].z, 0.0);
    expect_rows(frame, {1, 0, 0, 0, 0, -1, 0, 1, 0});

    EXPECT_EQ(m.GetElevationFrame(line, ends, frame, reverse), 1);
    EXPECT_EQ(ends[0].x, 1000.0);
    EXPECT_EQ(ends[1].x, 0.0);
    expect_rows(frame, {-1, 0, 0, 0, 0, 1, 0, 1, 0});

    // The direction flag starts at the second end; reversal undoes it.
    m.GetAt(line)->m_Data.yashi = '1';
    EXPECT_EQ(m.GetElevationFrame(line, ends, frame, keep), 1);
    EXPECT_EQ(m.GetElevationFrame(line, ends, frame, reverse), 0);
    m.GetAt(line)->m_Data.yashi = '0';
    m.GetAt(line)->m_Data.attr[2] = '1';  // the second flag character selects the value at 102
    m.GetAt(line)->m_Data.attrValue[1] = 2;
    EXPECT_EQ(m.GetElevationFrame(line, ends, frame, keep), 1);

    const int bad = 5;
    EXPECT_EQ(m.GetElevationFrame(bad, ends, frame, keep), -1);

    // A slanted line whose ends coincide has no plane: -1, outputs untouched.
    const int point = add_line(m, {300, 300}, {300, 300}, 2, 10);
    ends[0] = {7, 7, 7};
    frame.m[0] = 7;
    EXPECT_EQ(m.GetElevationFrame(point, ends, frame, keep), -1);
    EXPECT_EQ(ends[0].x, 7.0);
    EXPECT_EQ(frame.m[0], 7.0);
}

TEST(ElevationFrame, AnAxisLineSpansTheGridRange)
{
    CKestrinTouriMgr m;
    add_line(m, {0, -100}, {0, 100}, 1, 0);
    add_line(m, {6000, -100}, {6000, 100}, 1, 0);
    const int x = add_line(m, {2000, 3000}, {2500, 3000}, 0, 0);
    ZxPoint3d ends[2];
    ZxMatrix3 frame{};
    EXPECT_EQ(m.GetElevationFrame(x, ends, frame, 0), 0);
    EXPECT_EQ(ends[0].x, 0.0);
    EXPECT_EQ(ends[0].y, 3000.0);
    EXPECT_EQ(ends[1].x, 6000.0);
}

TEST(ElevationFrame, FrameOnASegment)
{
    CKestrinTouriMgr m;
    add_line(m, {0, 500}, {1000, 500}, 0, 10);
    add_line(m, {0, 0}, {1000, 0}, 0, 10);
    ZxPoint3d ends[2];
    ZxMatrix3 frame{};
    EXPECT_EQ(m.GetElevationFrameOnSegment({200, 0}, {700, 0}, ends, frame), 0);
    EXPECT_EQ(ends[1].x, 1000.0);
    EXPECT_EQ(ends[1].y, 0.0);
    std::vector<int> found;
    EXPECT_EQ(m.FindLinesOnSegment({900, 0}, {1500, 0}, found), 1);
    EXPECT_EQ(m.FindLinesOnSegment({1000, 0}, {1500, 0}, found), 0);   // touching only
    EXPECT_EQ(m.FindLinesOnSegment({200, 0.2}, {700, 0.2}, found), 0);  // beside it
    EXPECT_EQ(m.GetElevationFrameOnSegment({0, 2000}, {900, 2000}, ends, frame), -1);
    m.GetAt(1)->m_Data.dflg = 11;  // deleted lines are not on any segment
    EXPECT_EQ(m.GetElevationFrameOnSegment({200, 0}, {700, 0}, ends, frame), -1);

}

TEST(ElevationFrame, FreeFunctionRefusesPointsWithoutDirection)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        ZxPoint2d start, end;
        int want;
    };
    const Case cases[] = {
        {"along +y", {0, 0}, {0, 10}, 0},
        {"a hair apart (no tolerance here)", {5, 5}, {5, 5 + 1e-9}, 0},
        {"equal points", {5, 5}, {5, 5}, -1},
        {"apart below the smallest square", {0, 0}, {1e-170, 0}, -1},
        {"not a number", {0, 0}, {nan, 1}, -1},
        {"infinite", {0, 0}, {inf, 0}, -1},
        {"beyond the largest square", {-1e200, 0}, {1e200, 0}, -1},
    };
    for (const Case& c : cases) {
        ZxPoint3d ends[2] = {{7, 7, 7}, {7, 7, 7}};
        ZxMatrix3 frame{};
        for (double& v : frame.m) v = 7;
        EXPECT_EQ(MakeElevationFrame(c.start, c.end, ends, &frame), c.want) << c.name;
        if (c.want != 0) {
            EXPECT_EQ(ends[0].x, 7.0) << c.name;
            EXPECT_EQ(ends[1].z, 7.0) << c.name;
            for (double v : frame.m) EXPECT_EQ(v, 7.0) << c.name;
            continue;
        }
        EXPECT_EQ(ends[0].z, 0.0) << c.name;
        EXPECT_EQ(ends[1].y, c.end.y) << c.name;
        for (double v : frame.m) EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
    ZxPoint3d ends[2];
    ZxMatrix3 frame{};
    MakeElevationFrame({0, 0}, {0, 10}, ends, &frame);  // along +y: across is +x
    expect_rows(frame, {0, 0, 1, 1, 0, 0, 0, 1, 0});
}

TEST(GridRange, DefaultsAndContributions)
{
    CKestrinTouriMgr m;
    ZxPoint2d lo{}, hi{};
    int outer[4] = {9, 9, 9, 9};
    m.GetTouriRange(0, 0.0, lo, hi, outer);
    EXPECT_EQ(lo.x, -2000.0);
    EXPECT_EQ(lo.y, -2000.0);
    EXPECT_EQ(hi.x, 40000.0);
    EXPECT_EQ(hi.y, 32000.0);
    EXPECT_EQ(outer[0], -1);
    EXPECT_EQ(outer[3], -1);

    add_line(m, {0, 5000}, {100, 5000}, 0, 0);
    m.GetTouriRange(0, 0.0, lo, hi, outer);
    EXPECT_EQ(lo.y, 5000.0);
    EXPECT_EQ(hi.y, 5000.0);
    EXPECT_EQ(lo.x, -2000.0);
    EXPECT_EQ(outer[1], 0);

    CKestrinTouriMgr tiny;
    add_line(tiny, {0, 0}, {0.05, 0.05}, 0, 1);
    tiny.GetTouriRange(0, 0.0, lo, hi);
    EXPECT_EQ(lo.x, -2000.0);
    EXPECT_EQ(hi.y, 32000.0);

    // A per-storey line counts only at its level in mode 1, always in mode 2.
    add_line(m, {0, 8000}, {100, 8000}, 0, 0);
    add_line(m, {0, 0}, {0, 100}, 1, 0, 3000.0, 1);
    m.GetTouriRange(0, 3000.0, lo, hi);
    EXPECT_EQ(lo.x, -2000.0);
    m.GetTouriRange(1, 2000.0, lo, hi);
    EXPECT_EQ(lo.x, -2000.0);
    m.GetTouriRange(1, 3000.05, lo, hi);
    EXPECT_EQ(lo.x, 0.0);
    m.GetTouriRange(2, 0.0, lo, hi);
    EXPECT_EQ(lo.x, 0.0);
    // Unnamed lines are left out on request.
    m.GetTouriRange(2, 0.0, lo, hi, nullptr, 1);
    EXPECT_EQ(lo.y, -2000.0);
    EXPECT_EQ(m.GetHouko(2), 1);
    EXPECT_EQ(m.GetHouko(3), -1);
}
