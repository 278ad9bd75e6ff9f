// qor_gaikeino: which pair of outline sections of a beam bounds it at a given
// place, haunches taken into account.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {
constexpr int kJoints = 4;  // joints of qor_harijntsort2
}

int qor_gaikeino(int hari, int pos, int* k1, int* k2)
{
    QOR_DB_IN;
    using namespace ntbvec;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "hari,pos=%d %d\n", hari, pos);
    const int gtp = qor_hari_type(0, hari);
    const int seflg = pos / 10 == 1 ? 1 : 0;
    int UDhunch = 0;
    const bool haunched = qor_hunchari(hari, seflg, &UDhunch) != 0;
    if (trace) {
        const T_kj_harih* h = ntb_harih(hari);
        qor_printf(1, __FILE__, __LINE__, "glist,gtp,ihan=%d %d %d\n", h != nullptr ? h->glist : -1, gtp,
                   haunched ? 1 : 0);
    }
    bool check = false;
    *k1 = 0;
    *k2 = 1;
    // The pair by the place; a haunched end asks whether the haunch shows.
    auto end_pair = [&]() {
        if (haunched) {
            *k1 = 1;
            *k2 = 2;
            check = true;
        } else {
            *k1 = 2;
            *k2 = 3;
        }
    };
    int p = pos;
    if (p == 2 && gtp == 3) p = 12;
    switch (p) {
    case 0:
    case 10:
    case 2: end_pair(); break;
    case 1:
    case 11:
        *k1 = 2;
        *k2 = 3;
        break;
    case 12:
        if (gtp != 3 && gtp != 5) end_pair();
        break;
    default: break;
    }
    // The outline end: the far end for pos 10 and 12 (also pos 2 taken as 12).
    const int oend = p == 10 || p == 12 ? 1 : 0;
    if (trace) qor_printf(1, __FILE__, __LINE__, "chk,seflg=%d %d\n", check ? 1 : 0, oend);
    if (check) {
        int nj = 0;
        double jlen[kJoints];
        int jinfo[kJoints][2];
        qor_harijntsort2(hari, &nj, jlen, jinfo);
        int np = 0, sflg = 0, ud = 0;
        double gtz[4][5][3], cen[4][3], sdeha = 0.0, sdcen[2][3];
        qor_bragaikei(hari, oend, nj, jlen, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud);
        const int i = UDhunch == 1 ? 0 : 2;
        if (np > i + 1) {
            const ZxVector3d v1 = dir(pt(gtz[*k1][i]), pt(gtz[*k2][i]));
            const ZxVector3d v2 = dir(pt(gtz[*k1][i]), pt(gtz[*k1][i + 1]));
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "v1=%f, %f, %f\n", v1.x, v1.y, v1.z);
                qor_printf(1, __FILE__, __LINE__, "v2=%f, %f, %f\n", v2.x, v2.y, v2.z);
            }
            if (zx_is_parallel3d(v1, v2, qor::kTolBatch) != 0) {
                *k1 = 0;
                *k2 = 1;
            }
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "k1,k2=%d %d\n", *k1, *k2);
    QOR_DB_OUT;
    return 0;
}
