// Fixture of the foundation pre-generation: foundation records, their lists
// and spec, input columns and beams, steel column headers, walls, wall list
// and floors, built record by record; the adjustment message file holds the
// numbers the foundation steps raise.
#pragma once

#include "dadc/dad_kiso.h"
#include "tests/dadc/dad_members_support.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace dadkiso {

using ntbtest::fill;

// A foundation record of kind t with list entry l and input record inp, at
// the input points a and b.
inline T_kj_Kisoh kiso(int t, int l, int inp, ZxPoint3d a, ZxPoint3d b)
{
    T_kj_Kisoh k{};
    k.nType = static_cast<std::int16_t>(t);
    k.nListp = static_cast<std::int16_t>(l);
    k.nInpp = inp;
    const ZxPoint3d p[2] = {a, b};
    for (int e = 0; e < 2; ++e) {
        k.fZahyo[e][0] = p[e].x;
        k.fZahyo[e][1] = p[e].y;
        k.fZahyo[e][2] = p[e].z;
    }
    k.nToriKind[0] = k.nToriKind[1] = 0;
    k.nYukap = -1;
    return k;
}

// An input beam from a to b (display line the same way), level 0.
inline T_kj_inphari beam(ZxPoint3d a, ZxPoint3d b)
{
    T_kj_inphari r{};
    const ZxPoint3d p[2] = {a, b};
    for (int e = 0; e < 2; ++e) {
        r.jzahyo[e][0] = r.xzahyo[e][0] = p[e].x;
        r.jzahyo[e][1] = r.xzahyo[e][1] = p[e].y;
        r.jzahyo[e][2] = r.xzahyo[e][2] = p[e].z;
        r.cline[e][0] = p[e].x;
        r.cline[e][1] = p[e].y;
    }
    r.idohoko = 1;
    return r;
}

// An input column standing at p, height h.
inline T_kj_inphashira column(ZxPoint3d p, double h = 3000)
{
    T_kj_inphashira c{};
    c.jzahyo[0][0] = c.jzahyo[1][0] = p.x;
    c.jzahyo[0][1] = c.jzahyo[1][1] = p.y;
    c.jzahyo[0][2] = p.z;
    c.jzahyo[1][2] = p.z + h;
    return c;
}

// A foundation-beam or strip-footing list entry: depth and width at the start,
// end and middle (mm); for strip footings the base slab (tenths).
inline T_kj_KisoGlist glist(double d0, double d1, double d2, double w)
{
    T_kj_KisoGlist g{};
    const double d[3] = {d0, d1, d2};
    for (int k = 0; k < 3; ++k) {
        g.lcr[k].depth = d[k];
        g.lcr[k].width = w;
    }
    g.sec[0][0] = static_cast<std::int16_t>(d2 * 10);
    g.sec[0][1] = static_cast<std::int16_t>(w * 10);
    return g;
}
inline T_kj_KisoGlist nlist(double d, double w, int baseB, int baseT, int baseZure = 0, int end0 = 0, int end1 = 0)
{
    T_kj_KisoGlist g = glist(d, d, d, w);
    g.sizeA = static_cast<std::int16_t>(baseB);
    g.sizeB = static_cast<std::int16_t>(baseT);
    g.sizeC = static_cast<std::int16_t>(baseZure);
    g.sizeD = static_cast<std::int16_t>(end0);
    g.sizeE = static_cast<std::int16_t>(end1);
    return g;
}
inline T_kj_KisoDlist dlist(int x, int y, int h)
{
    T_kj_KisoDlist d{};
    d.size[0] = x;
    d.size[1] = y;
    d.size[2] = h;
    return d;
}
inline T_kj_KisoClist clist(int x, int y)
{
    T_kj_KisoClist c{};
    c.size[0] = y;
    c.size[1] = x;
    return c;
}

inline ZxPoint3d P(double x, double y, double z = 0) { return {x, y, z}; }
// A point of a packed record field, read by element.
#define KISO_AT(a) (ZxPoint3d{(a)[0], (a)[1], (a)[2]})

class Kiso : public dadmem::Members {
protected:
    void SetUp() override
    {
        dadmem::Members::SetUp();
        std::string ini = "[Common]\r\nSecCnt=7\r\nKeyCnt=100\r\n[Msg_0003]\r\n";
        for (int n : {316, 620, 621, 625, 626, 629}) {
            if (n == 620) ini += "[Msg_0006]\r\n";
            char line[96];
            std::snprintf(line, sizeof line, "Key_%02d_%03d_Msg=E%d\r\nKey_%02d_%03d_Level=ERROR_E0\r\n", n % 100, n,
                          n, n % 100, n);
            ini += line;
        }
        qortest::write_bytes(job.home() + "Ini/qorAdjustErrMessage.ini", ini);
        spec_ = T_kj_KisoSpec{};
    }

    // Declares the foundation spec and every array the steps read.
    void load(const std::vector<T_kj_Kisoh>& k, const std::vector<T_kj_inphari>& beams = {},
              const std::vector<T_kj_inphashira>& cols = {}, const std::vector<T_kj_KisoGlist>& g = {},
              const std::vector<T_kj_KisoGlist>& n = {}, const std::vector<T_kj_KisoDlist>& d = {},
              const std::vector<T_kj_KisoClist>& c = {})
    {
        fill(kj_KisoSpec, inp_kanri, KJ_KISOSPEC_MEMNO, {spec_});
        fill(kj_Kisoh, inp_kanri, KJ_KISOH_MEMNO, k);
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, beams);
        fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, cols);
        fill(kj_KisoGlist, inp_kanri, KJ_KISOGLIST_MEMNO, g);
        fill(kj_KisoNlist, inp_kanri, KJ_KISONLIST_MEMNO, n);
        fill(kj_KisoDlist, inp_kanri, KJ_KISODLIST_MEMNO, d);
        fill(kj_KisoClist, inp_kanri, KJ_KISOCLIST_MEMNO, c);
    }

    // The findings raised since the last call.
    std::vector<std::string> reported()
    {
        std::vector<std::string> f = findings();
        std::filesystem::remove(job.job() + "ERROR_LOG.dadc");
        return f;
    }

    T_kj_Kisoh& rec(int i) { return kj_Kisoh[static_cast<std::size_t>(i)]; }

    T_kj_KisoSpec spec_{};
};

}  // namespace dadkiso
