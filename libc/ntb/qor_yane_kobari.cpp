// qor_yane_kobari: the axes of a level beam tilted to the roof face it lies in.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {
constexpr double kLevelTol = static_cast<double>(0.1f);      // storey levels this close are one level
constexpr double kParallelTol = static_cast<double>(0.001f);  // normals of one slope
constexpr double kInoutTol = 1.0;                             // the midpoint's tolerance against a face outline
constexpr unsigned kYokoBit = 5;                              // buzaiflg[0]: section used sideways
constexpr int kOnEdge = 3;
constexpr int kOutside = 1;

ZxVector3d cross_unit(const ZxVector3d& a, const ZxVector3d& b)
{
    ZxVector3d r{};
    zx_cross3d(a, b, &r);
    zx_normalize3d(&r);
    return r;
}
}  // namespace

// The first roof face at the beam's level that holds the beam's plan
// midpoint (flg 0: inside, or on an edge for posture codes 2 and 3; other
// flg: anywhere but outside) gives the normal; from an edge a second face is
// looked for. Not sideways: w along the normal, v = w x u (reversed for
// groups 8 and 9 turned upside down), w = u x v; sideways the roles of v and
// w swap (w reversed for groups 7, 8, 10 and 13 not turned). Returns 0 (v, w
// unwritten) for a sloping beam or no face, 1 for a face, 2 from an edge.
//
// A ridge beam (posture 3) between two faces of different slope takes the
// bisector of their normals; the geometry kernel has no bisector routine
// yet (zx_bisector3d), so such a beam is answered as lying in no face.
int qor_yane_kobari(int hari, int flg, const double* u, double* v, double* w)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_harih* hb = ntb_harih(hari);
    if (hb == nullptr) {
        QOR_DB_OUT;
        return 0;
    }
    int c = -1;
    if (const T_kj_harilist* l = ntb_harilist(hb->glist)) {
        if (qor_hari_type(0, hari) == 3) c = qor_kouzaiQ(l->su[0].kcode, _KZM);
    }
    const double kaiz = hb->zahmove[0][2], kaiz2 = hb->zahmove[1][2];
    if (!(std::fabs(kaiz - kaiz2) <= kLevelTol)) {
        QOR_DB_OUT;
        return 0;
    }
    const double m[2] = {(hb->zahyo[0][0] + hb->zahyo[1][0]) / 2, (hb->zahyo[0][1] + hb->zahyo[1][1]) / 2};
    const int enchoku = hb->enchoku;
    const auto faces = QorValid(kj_inpYmen, ntb_inp_entry(KJ_INPYMEN_MEMNO));
    const int nface = static_cast<int>(faces.size());
    int h = 0;
    auto search = [&](int skip) {
        for (int y = 0; y < nface; ++y) {
            if (y == skip) continue;
            const double level = faces[static_cast<std::size_t>(y)].kaizahyo[0][2];
            if (!(std::fabs(level - kaiz) <= kLevelTol)) continue;
            h = qor_yane_inout(y, m, kInoutTol);
            const bool edge_ok = enchoku == 2 || enchoku == 3;
            if ((flg == 0 && (h == 2 || (h == kOnEdge && edge_ok))) || (flg != 0 && h != kOutside)) return y;
        }
        return -1;
    };
    const int first = search(-1);
    int second = -1;
    if (h == kOnEdge) second = search(first);
    if (trace) qor_printf(1, __FILE__, __LINE__, "hari,first,second,h=%d %d %d %d\n", hari, first, second, h);
    if (first < 0) {
        QOR_DB_OUT;
        return 0;
    }
    auto normal = [&](int y) {
        const T_kj_inpYmen& f = faces[static_cast<std::size_t>(y)];
        return ZxVector3d{f.menvec2[0], f.menvec2[1], f.menvec2[2]};
    };
    const ZxVector3d n = normal(first);
    if (h == kOnEdge && enchoku == 3 && second >= 0 && zx_is_parallel3d(normal(second), n, kParallelTol) == 0) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "ridge between faces %d and %d: not answered\n", first, second);
        QOR_DB_OUT;
        return 0;
    }
    const ZxVector3d uu{u[0], u[1], u[2]};
    ZxVector3d vv{}, ww{};
    const bool turned = hb->udflg == 1;
    if (qor_bit_get(hb->buzaiflg[0], kYokoBit) == 0) {
        ww = n;
        vv = cross_unit(ww, uu);
        if ((c == 8 || c == 9) && turned) vv = {-vv.x, -vv.y, -vv.z};
        ww = cross_unit(uu, vv);
    } else {
        vv = n;
        ww = cross_unit(uu, vv);
        if ((c == 7 || c == 8 || c == 10 || c == 13) && hb->udflg == 0) ww = {-ww.x, -ww.y, -ww.z};
        vv = cross_unit(ww, uu);
    }
    v[0] = vv.x, v[1] = vv.y, v[2] = vv.z;
    w[0] = ww.x, w[1] = ww.y, w[2] = ww.z;
    QOR_DB_OUT;
    return h == kOnEdge ? 2 : 1;
}
