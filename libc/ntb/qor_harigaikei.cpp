// qor_harigaikei: the outline prism of a straight beam element between its
// end brackets: two centre points and two section outlines.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <algorithm>

namespace {
using namespace ntbvec;
constexpr int kPlaces = HARI_OUTLINE_PLACES;

// Section `k` of the outline from n points of xyz moved by d along u.
void place(double (*gtz)[3], int k, int n, const double (*xyz)[3], const ZxVector3d& u, double d)
{
    for (int j = 0; j < n && j < kPlaces; ++j) put(add(pt(xyz[j]), u, d), gtz[k * kPlaces + j]);
}
}  // namespace

int qor_harigaikei(int hari, int ichi, int nj, const double* jnt, int* n, double (*gtz)[3], double (*cen)[3])
{
    QOR_DB_IN;
    *n = 0;
    for (int i = 0; i < 2 * kPlaces; ++i) gtz[i][0] = gtz[i][1] = gtz[i][2] = 0.0;
    for (int i = 0; i < 2; ++i) cen[i][0] = cen[i][1] = cen[i][2] = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (ichi != 0 && ichi != 1)) {
        QOR_DB_OUT;
        return 0;
    }
    const int gtype = qor_hari_type(0, hari), gtype2 = qor_hari_type(1, hari);
    int hoko = 0, gas = 0, yoko = 0, Rhari = 0;
    qor_harizoku(hari, &hoko, &gas, &yoko, &Rhari);
    double lj1 = 0.0, lj2 = 0.0;
    if (gtype != 4 && gtype2 != 77 && gtype2 != 78) {
        double hls = 0, hle = 0, fe = 0;
        int ecode = -1;
        qor_bracketL(0, hari, 0, nj, jnt, &hls, &hle, &lj1, &fe, &ecode);
        qor_bracketL(0, hari, 1, nj, jnt, &hls, &hle, &lj2, &fe, &ecode);
    }
    const ZxVector3d u0 = unit(pt(h->buzaiz[0][0]));
    const ZxVector3d u1 = unit(neg(pt(h->buzaiz[1][0])));
    const bool curved = Rhari != 0;

    int n0 = 0, n1 = 0;
    double s0[HARI_LEVEL_POINT_MAX][3], s1[HARI_LEVEL_POINT_MAX][3];
    if (curved)
        qor_Rhariglvdan(0, hari, ichi, &n0, s0);
    else
        qor_hariglvdan(0, hari, ichi == 0 ? 0 : 3, &n0, s0);
    const ZxVector3d& ue = ichi == 0 ? u0 : u1;
    const double le = ichi == 0 ? lj1 : lj2;
    put(add(pt(h->cntz[ichi == 0 ? 0 : 3]), ue, le), cen[0]);
    place(gtz, 0, n0, s0, ue, le);
    if (gas != 0) {
        // A gable beam: the apex section of that half, unmoved.
        qor_hariglvdan(0, hari, ichi == 0 ? 1 : 2, &n1, s1);
        for (int k = 0; k < 3; ++k) cen[1][k] = h->cntz[ichi == 0 ? 1 : 2][k];
        place(gtz, 1, n1, s1, u1, 0.0);
    } else {
        qor_hariglvdan(0, hari, 1, &n1, s1);
        put(add(pt(h->cntz[1]), u1, lj2), cen[1]);
        place(gtz, 1, n1, s1, u1, lj2);
    }
    *n = std::min({n0, n1, kPlaces});
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,ichi,lj1,lj2,n=%d %d %f %f %d\n", hari, ichi, lj1, lj2, *n);
    QOR_DB_OUT;
    return 0;
}
