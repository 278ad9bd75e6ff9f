// qor_maba_clear: the clearance between a cut plane and a stud's end section.
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "libc/db/qor_db.h"

#include <algorithm>

void qor_maba_clear(const double* cutp, const double* cutv, int maba, int seflg, int kjo, int wmen, double* clr)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "maba,seflg,kjo,wmen=%d %d %d %d\n", maba, seflg, kjo, wmen);
    *clr = 0.0;
    const T_kj_hashirah* c = ntb_hashirah(maba);
    if (c == nullptr) {
        QOR_DB_OUT;
        return;
    }
    int e = seflg, sij = 0;
    qor_getmabasijino(&e, &sij);
    // The stud's axis, against the plane's normal.
    ZxVector3d u = ntbvec::pt(c->buzaiz[0]);
    if (ntbvec::dot(u, ntbvec::pt(cutv)) > 0.0) u = ntbvec::neg(u);
    double uu[3];
    ntbvec::put(u, uu);
    int jflg = 0;
    qor_joint_colmCT(maba, e, &jflg);
    constexpr int room = std::max(COLM_LEVEL_POINT_MAX, KZDAN_POINT_MAX);
    double tz[room][3] = {}, cen[3] = {};
    int nt = 0;
    if (jflg <= 0) {
        qor_colmglvdan(4, 0, 0, maba, &nt, tz);
        if (nt >= 3)
            for (int k = 0; k < 3; ++k) cen[k] = (tz[0][k] + tz[2][k]) / 2.0;
    } else {
        qor_colmCTjntdan(maba, e, wmen, &nt, tz, cen);
    }
    double clear = 0.0;
    qor_colmjnt_clear(maba, 1, c->clistp, seflg, &clear);
    qor_buzai_clear(cutp, cutv, nt, tz, cen, uu, clear, clr);
    if (trace) qor_printf(1, __FILE__, __LINE__, "jflg,nt,clear,clr=%d %d %f %f\n", jflg, nt, clear, *clr);
    QOR_DB_OUT;
}
