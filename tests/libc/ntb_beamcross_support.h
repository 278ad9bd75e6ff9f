// Fixtures of the crossing and rib tests: a beam along X crossed by beams
// along Y and by vertical studs, with their crossing records.
#pragma once

#include "libc/ntb/qor_ntb_beamcross.h"

#include "tests/libc/ntb_beamline_support.h"

#include <vector>

namespace beamcrosstest {

using beamlinetest::set3;
using ntbtest::fill;

// A beam along Y at x from y0 to y1, level 1000, with v = -X (or +X) and w = Z.
inline T_kj_harih along_y(double x, double y0, double y1)
{
    const double a[3] = {x, y0, 1000}, b[3] = {x, y1, 1000};
    T_kj_harih h = beamlinetest::straight(a, b);
    h.tugitype[0] = h.tugitype[1] = 3;
    const double s = y1 > y0 ? -1.0 : 1.0;
    for (int e = 0; e < 2; ++e) {
        set3(h.buzaiz[e][1], s, 0, 0);
        set3(h.buzaiz[e][2], 0, 0, 1);
    }
    return h;
}

// Lays a beam sideways: v becomes Z and w the former horizontal axis.
inline void sideways(T_kj_harih& h)
{
    h.buzaiflg[0] |= 0x04;  // bit 5
    for (int e = 0; e < 2; ++e) {
        double v[3];
        std::memcpy(v, h.buzaiz[e][1], sizeof v);
        std::memcpy(h.buzaiz[e][2], v, sizeof v);
        set3(h.buzaiz[e][1], 0, 0, 1);
    }
}

// A vertical stud at plan point (x, y) from level 0 to 1000; local x along X.
inline T_kj_hashirah stud(double x, double y)
{
    T_kj_hashirah c{};
    c.clistp = -1;
    set3(c.cntz, x, y, 0);
    set3(c.buzaiz[0], 0, 0, 1);
    set3(c.buzaiz[1], 1, 0, 0);
    set3(c.buzaiz[2], 0, 1, 0);
    for (int k = 0; k < 4; ++k) c.storif[k] = c.etorif[k] = -1;
    return c;
}

inline T_kj_kousa rec(int syu, int member, int selfg)
{
    T_kj_kousa k{};
    k.syu = static_cast<std::int16_t>(syu);
    k.haichip = member;
    k.selfg = static_cast<std::int16_t>(selfg);
    return k;
}

class Cross : public beamlinetest::BeamLine {
protected:
    // Beam 0 gets the crossing records kousa (kj_kousa) and siji (kj_sijikousa).
    void records(std::vector<T_kj_harih> b, const std::vector<T_kj_kousa>& kousa,
                 const std::vector<T_kj_kousa>& siji = {})
    {
        b[0].xc = static_cast<std::int16_t>(kousa.size());
        b[0].xbuzaip = 0;
        b[0].sijic = static_cast<std::int16_t>(siji.size());
        b[0].sijip = 0;
        beams(b);
        fill(kj_kousa, inp_kanri, KJ_KOUSA_MEMNO, kousa);
        fill(kj_sijikousa, inp_kanri, KJ_SIJIKOUSA_MEMNO, siji);
    }
    void studs(const std::vector<T_kj_hashirah>& c) { fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, c); }
    void urarib(int mm)
    {
        T_kj_comspec spec{};
        spec.urarib[1] = static_cast<std::int16_t>(mm);
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
};

}  // namespace beamcrosstest
