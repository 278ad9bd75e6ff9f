// Fixtures of the beam-line tests: beams along X with their centre lines,
// grid points and axes filled in, gables, H-section list entries.
#pragma once

#include "libc/ntb/qor_ntb_beamline.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace beamlinetest {

using ntbtest::fill;

class BeamLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        r[0].kindType2 = KZM_KJO_H;
        r[0].groupFlag = 1;
        job.load(r);
        ntbtest::empty_tables();
    }
    void beams(const std::vector<T_kj_harih>& b) { fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, b); }
    ntbtest::Masters job;
};

// Sets a point field; record fields of packed records need not be 8-aligned.
inline void set3(void* p, double x, double y, double z)
{
    const double v[3] = {x, y, z};
    std::memcpy(p, v, sizeof v);
}

// A straight beam from a to b whose centre line and grid points coincide,
// of kind gtype (by the beam's override; 0 keeps the list's), with joints at
// plan distances from the start grid point.
inline T_kj_harih straight(const double* a, const double* b, int gtype = 0, std::vector<double> joints = {})
{
    T_kj_harih h{};
    h.glist = -1;
    h.inpP = -1;
    h.haritype = static_cast<std::int16_t>(gtype);
    for (auto& y : h.yanep) y = -1;  // no roof faces
    for (int k = 0; k < 3; ++k) {
        h.zahyo[0][k] = h.dzahyo[0][k] = h.xzahyo[0][k] = h.cntz[0][k] = a[k];
        h.zahyo[1][k] = h.dzahyo[1][k] = h.xzahyo[1][k] = h.cntz[1][k] = h.cntz[3][k] = b[k];
        h.cntz[2][k] = a[k];
        h.zahyo[2][k] = h.xzahyo[2][k] = (a[k] + b[k]) / 2;
    }
    const double l = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    for (int k = 0; k < 3 && l > 0; ++k) h.buzaiz[0][0][k] = h.buzaiz[1][0][k] = (b[k] - a[k]) / l;
    h.jointc = static_cast<std::int16_t>(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        h.jtype[i] = 2;  // from the start grid point
        h.joint[i] = joints[i];
    }
    return h;
}

inline T_kj_harih along_x(double len, int gtype = 0, std::vector<double> joints = {}, double y = 0, double z = 0)
{
    const double a[3] = {0, y, z}, b[3] = {len, y, z};
    return straight(a, b, gtype, joints);
}

// A gable along X: start (0, 0), apex (apex, 0, rise), end (len, 0).
inline T_kj_harih gable(double apex, double len, int gtype = 0, std::vector<double> joints = {})
{
    const double a[3] = {0, 0, 0}, b[3] = {len, 0, 0};
    T_kj_harih h = straight(a, b, gtype, joints);
    h.buzaiflg[0] = 0x08;  // gable
    set3(h.zahyo[2], apex, 0, 500);
    set3(h.dzahyo[2], apex, 0, 500);
    set3(h.xzahyo[2], apex, 0, 500);
    set3(h.cntz[1], apex, 0, 500);
    set3(h.cntz[2], apex, 0, 500);
    return h;
}

// A girder list entry (kind 2: start on slot 0, end on slot 2, centre on
// slot 1) of an H section: depths per slot, width 200, web 9, flange 12.
inline T_kj_harilist hlist(double d0, double dc, double d1)
{
    T_kj_harilist g{};
    g.type = 2;
    const double depth[3] = {d0, dc, d1};
    for (int n = 0; n < 3; ++n) {
        g.su[n].kcode = 101;
        g.size[n][0] = depth[n];
        g.size[n][1] = 200;
        g.size[n][2] = 9;
        g.size[n][3] = 12;
    }
    return g;
}

// A beam along X at level 1000 on list entry glist, axes u = X, v = Y, w = Z.
inline T_kj_harih listed(int glist)
{
    T_kj_harih h = along_x(6000, 0, {}, 0, 1000);
    h.glist = static_cast<std::int16_t>(glist);
    h.tugitype[0] = h.tugitype[1] = 3;  // no joints
    for (int e = 0; e < 2; ++e) {
        set3(h.buzaiz[e][1], 0, 1, 0);
        set3(h.buzaiz[e][2], 0, 0, 1);
    }
    return h;
}

inline void expect_vec(const void* field, double x, double y, double z, const char* what)
{
    double a[3];
    std::memcpy(a, field, sizeof a);
    EXPECT_NEAR(a[0], x, 1e-9) << what;
    EXPECT_NEAR(a[1], y, 1e-9) << what;
    EXPECT_NEAR(a[2], z, 1e-9) << what;
}

}  // namespace beamlinetest
