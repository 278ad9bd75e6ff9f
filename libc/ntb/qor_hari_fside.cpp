// qor_hari_fside: against which flange face of a beam, and in which band, a
// plate of thickness t at point p lies.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
// The signed distance of p from face `men` of the beam's outline at pos.
double face_distance(int hari, int pos, int men, const double* p)
{
    double o[3], n[3], gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    qor_harisokumen(hari, pos, men, o, n, gtz, cen);
    return ntbvec::dot(ntbvec::pt(n), ntbvec::sub(ntbvec::pt(p), ntbvec::pt(o)));
}
}  // namespace

void qor_hari_fside(int hari, int pos, const double* p, double t, double alw, int* fln)
{
    QOR_DB_IN;
    *fln = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) {
        QOR_DB_OUT;
        return;
    }
    int lr = 0, elno = 0, dir = 0;
    qor_hari_dir(pos, &lr, &elno, &dir);
    double b = 0, H = 0, c = 0, t1 = 0, tf = 0;
    qor_KZhari(hari, h->glist, lr, &b, &H, &c, &t1, &tf);
    const double r1 = face_distance(hari, pos, 3, p);
    double r2 = face_distance(hari, pos, 1, p);
    if (pos / 10 < 2) {
        // A depth that changes towards the end: side 1 measured from side 3.
        double du = 0, dl = 0, duc = 0, dlc = 0;
        qor_harisei(hari, pos / 10, &du, &dl);
        qor_harisei(hari, 2, &duc, &dlc);
        if (std::fabs(du - duc) > qor::kTolBatch || std::fabs(dl - dlc) > qor::kTolBatch)
            r2 = std::copysign(H - std::fabs(r1), r2);
    }
    const double e = t / 2;
    const bool side3 = std::fabs(r2) >= std::fabs(r1);
    const double r = side3 ? r1 : r2;
    if (r > e + alw)
        *fln = 9;
    else if (r >= e - alw)
        *fln = side3 ? 3 : 4;
    else if (r >= alw - e - tf)
        *fln = side3 ? 1 : 2;
    else if (r >= -e - tf - alw)
        *fln = side3 ? 5 : 6;
    else
        *fln = 0;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,pos,r1,r2,fln=%d %d %f %f %d\n", hari, pos, r1, r2, *fln);
    QOR_DB_OUT;
}
