// The zx routines keep no shared state: the same inputs give bit-identical
// results whether they run on one thread or on many at once.

#include <cstring>
#include <thread>
#include <vector>

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "tests/support/test_support.h"

namespace {

// A mixed run of routines for one seed; every output goes into the record.
std::vector<double> run_case(int seed)
{
    std::vector<double> r;
    const double s = seed * 0.37;
    double x = 0, y = 0, d = 0;
    int st = 0, code = 0, flag = 0;

    zx_seg_intersect2d(seed % 2, 0, 0, 10 + s, 3, s, -5, 7 - s, 9, 0.1, &x, &y, &st);
    r.insert(r.end(), {x, y, double(st)});
    double ds = 0, d360 = 0;
    zxa206(0, 0, 10, s, 20 - s, 5 + s, 0.1, &ds, &d360, &st);
    r.insert(r.end(), {ds, d360, double(st)});
    double xs = 0, ys = 0, xe = 0, ye = 0;
    zx_seg_overlap2d(0, 0, 10, 0, s, 0, 12 - s, 0, 0.1, seed % 2, &code, &xs, &ys, &xe, &ye, &st);
    r.insert(r.end(), {double(code), xs, xe, double(st)});
    zx_dist2d_tol(0, 0, s * 0.01, s, 0.1, &d, &flag);
    r.insert(r.end(), {d, double(flag)});

    ZxPoint3d out{};
    zx_seg_intersect3d(0, {{0, 0, s}, {10, 10, s}}, {{0, 10, s}, {10 + s, 0, s}}, 0.1, &out, &st);
    r.insert(r.end(), {out.x, out.y, out.z, double(st)});
    ZxVector3d a1{}, a2{};
    zx_perp_axes3d({s, 1, 2}, &a1, &a2);
    r.insert(r.end(), {a1.x, a1.y, a2.z});

    ZxPoint2d pts[8];
    for (int i = 0; i < 8; ++i) pts[i] = {i * s, (i % 3) * 1.5};
    zx_rotate_points2d_deg(8, 1, 2, 17.5 * seed, pts, pts);
    int m = 0;
    zx_remove_repeated_points2d(8, pts, 0.1, &m, pts);
    r.push_back(m);
    for (int i = 0; i < m; ++i) r.insert(r.end(), {pts[i].x, pts[i].y});
    ZxPoint2d po{}, qo{};
    code = zx_clip_seg_rect2d_tol(0, 0, 10, 10, {-s, 3}, {20 - s, 7 + s}, &po, &qo);
    r.insert(r.end(), {double(code), po.x, po.y, qo.x, qo.y});
    return r;
}

TEST(ZxThreads, ResultsIndependentOfThreads)
{
    constexpr int kSeeds = 64;
    constexpr int kThreads = 8;
    std::vector<std::vector<double>> want(kSeeds);
    for (int i = 0; i < kSeeds; ++i) want[i] = run_case(i);

    std::vector<std::vector<std::vector<double>>> got(kThreads, std::vector<std::vector<double>>(kSeeds));
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &got] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < kSeeds; ++i) got[t][(i + t) % kSeeds] = run_case((i + t) % kSeeds);
            }
        });
    }
    for (auto& w : workers) w.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kSeeds; ++i) {
            ASSERT_EQ(got[t][i].size(), want[i].size());
            EXPECT_EQ(std::memcmp(got[t][i].data(), want[i].data(), want[i].size() * sizeof(double)), 0)
                << "thread " << t << " seed " << i;
        }
    }
}

}  // namespace
