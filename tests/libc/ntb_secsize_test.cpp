// Section helpers: paint areas, size steps in the size master, filler sizes,
// web offsets, and the standard and section form of a column.
#include "libc/ntb/qor_ntb_column.h"

#include "inc/qor_mas.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

T_kzm_size size_rec(std::initializer_list<int> s, double f2 = 0)
{
    T_kzm_size r{};
    int i = 0;
    for (int v : s) r.s[i++] = static_cast<std::int16_t>(v);
    r.f[1] = f2;
    r.inuse = 1;
    return r;
}

class SectionSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[4].kindType2 = 5;
        r[5].kindType2 = 6;
        job.load(r);
        ntbtest::empty_tables();
        // H 400 x 200 with 12.5 mm flanges (webs 8 and 9) and 16 mm flanges,
        // an angle 100 x 100 x 7, a pipe 100 x 3.2, plates 6 to 16.
        const std::vector<T_kzm_size> sizes = {
            size_rec({4000, 2000, 80, 125}), size_rec({4000, 2000, 90, 125}), size_rec({4000, 2000, 80, 160}),
            size_rec({1000, 1000, 70}),      size_rec({1000, 32}, 0.31),      size_rec({60}),
            size_rec({90}),                  size_rec({120}),                 size_rec({160})};
        ASSERT_TRUE(kzm_size.assign_zero(sizes.size()));
        for (std::size_t i = 0; i < sizes.size(); ++i) kzm_size[i] = sizes[i];
        const int ranges[][3] = {{0, 0, 2}, {4, 3, 3}, {5, 4, 4}, {14, 5, 8}};
        for (const auto& g : ranges) {
            kzm_touroku[static_cast<std::size_t>(g[0])].extra1 = static_cast<std::int16_t>(g[1]);
            kzm_touroku[static_cast<std::size_t>(g[0])].extra2 = static_cast<std::int16_t>(g[2]);
        }
        qor_plsizeSet();
    }
    ntbtest::Masters job;
};

TEST_F(SectionSize, StepsThroughTheMasterInWholeMillimetres)
{
    struct Case {
        const char* what;
        int fup, wup, ibh, code;
        double in[4];
        int ret, kzcode;
        double out[4];
    } cases[] = {
        {"12.5 mm flanges compare and come back as 12", 0, 0, 0, 101, {400, 200, 8, 12}, 0, 101, {400, 200, 8, 12}},
        {"two flange steps, then the web of that flange", 2, 0, 0, 101, {400, 200, 8, 12}, 0, 101, {400, 200, 8, 16}},
        {"a web step", 0, 1, 0, 101, {400, 200, 8, 12}, 0, 101, {400, 200, 9, 12}},
        {"no such size, no built-up H", 3, 0, 0, 101, {400, 200, 8, 12}, 1, 101, {400, 200, 8, 12}},
        {"no such size: a built-up H of raised plates", 3, 0, 1, 101, {400, 200, 8, 12}, 0, 404, {400, 200, 9, 16}},
        {"an angle with no thicker size: raised and recoded, still 1", 0, 0, 1, 505, {100, 100, 10, 0}, 1, 3030,
         {100, 100, 12, 0}},
        {"an angle without the built-up choice", 0, 0, 0, 505, {100, 100, 10, 0}, 1, 505, {100, 100, 10, 0}},
        {"an angle of a listed thickness", 0, 0, 0, 505, {100, 100, 6, 0}, 0, 505, {100, 100, 7, 0}},
        {"a pipe's wall", 0, 0, 0, 606, {100, 3, 0, 0}, 0, 606, {100, 3, 0, 0}},
        {"a pipe with no thicker wall", 0, 0, 0, 606, {100, 4, 0, 0}, 1, 606, {100, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        int kz = 0;
        double out[4] = {};
        EXPECT_EQ(qor_kzsizeup(c.fup, c.wup, c.ibh, c.code, c.in, &kz, out), c.ret) << c.what;
        EXPECT_EQ(kz, c.kzcode == 404 ? _KQ(4, _KCODE) : (c.kzcode == 3030 ? _KQ(30, _KCODE) : c.kzcode)) << c.what;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(out[k], c.out[k]) << c.what << " " << k;
    }
}

TEST_F(SectionSize, PaintAreas)
{
    const double pipe[4] = {100, 3.2, 0, 0};
    double m = -1, f[4] = {};
    int got = -1;
    qor_kz_tanmenseki(606, 4, pipe, &m, f, &got);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(m, 0.31);
    for (double v : f) EXPECT_NEAR(v, 0.0785398, 1e-7);
    const double h[4] = {400, 200, 8, 13};
    qor_kz_tanmenseki(401, -1, h, &m, f, &got);  // built-up H: from its sizes
    EXPECT_DOUBLE_EQ(m, 1.6);
    EXPECT_DOUBLE_EQ(f[0], 0.6);
    EXPECT_DOUBLE_EQ(f[1], 0.2);
    qor_kz_tanmenseki(1505, 99, h, &m, f, &got);  // no face table, no such record
    EXPECT_EQ(got, 1);
    EXPECT_EQ(m, 0.0);
    EXPECT_EQ(f[0], 0.0);
}

TEST_F(SectionSize, FillerNearestTheGap)
{
    ASSERT_TRUE(filler_size.assign_zero(3));
    filler_size[0] = 2.3;
    filler_size[1] = 3.2;
    filler_size[2] = 4.5;
    n_filler = 3;
    const double rows[][3] = {{3.2, 0, 3.2}, {3.5, 0, 3.2}, {3.9, 0, 4.5}, {9, 0, 4.5}, {1, 0, 2.3},
                              // stepped past the largest: the largest, or the size before it when nearer
                              {3.0, 5, 3.2}, {4.4, 2, 4.5}};
    for (const auto& r : rows) {
        double pl = -1;
        qor_fillsizeup(r[0], static_cast<int>(r[1]), &pl);
        EXPECT_EQ(pl, r[2]) << r[0] << " " << r[1];
    }
    // Without filler sizes the gap itself.
    n_filler = 0;
    double pl = -1;
    qor_fillsizeup(3.5, 0, &pl);
    EXPECT_EQ(pl, 3.5);
    // A count beyond the sizes held reads only those.
    n_filler = 9;
    qor_fillsizeup(9, 0, &pl);
    EXPECT_EQ(pl, 4.5);
}

TEST_F(SectionSize, WebOffsets)
{
    const double h[4] = {400, 200, 8, 13};
    double cl = -1, sl = -1;
    for (int side : {1, 3}) {
        qor_KzWebOfs(101, h, side, 9, &cl, &sl);
        EXPECT_EQ(cl, 0.0);
        EXPECT_EQ(sl, 0.0);
    }
    qor_KzWebOfs(101, h, 0, 9, &cl, &sl);
    EXPECT_EQ(cl, 4.0);
    EXPECT_EQ(sl, 96.0);
    qor_KzWebOfs(101, h, 2, 9, &cl, &sl);
    EXPECT_EQ(cl, -4.0);
}

TEST_F(SectionSize, ColumnStandardAndForm)
{
    T_kj_hashiralist l{};
    l.kcode = 101;
    l.kikaku = 7;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c{}, none{};
    none.clistp = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, none});
    EXPECT_EQ(qor_hashira_kikaku(0), 7);
    EXPECT_EQ(qor_hashira_kikaku(1), -1);
    EXPECT_EQ(qor_colm_keijyo(0), KZM_KJO_H);
}

}  // namespace
