// qor_colm_fside: where a point lies against the faces of sides 1 and 3 of a
// column, as a face code.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

namespace {
// The signed distance of p from the outward face of side `side`.
double side_distance(int colm, int side, const double* p)
{
    double o[3], n[3];
    qor_colmsokumen(colm, side, 0, o, n);
    return ntbvec::dot(ntbvec::sub(ntbvec::pt(p), ntbvec::pt(o)), ntbvec::pt(n));
}
}  // namespace

void qor_colm_fside(int colm, const double* p, double t, double alw, int* fln)
{
    QOR_DB_IN;
    *fln = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return;
    }
    const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
    int syu = 0, kjo = 0, mai = 0;
    double wall = 0.0;
    if (l != nullptr) {
        qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
        wall = kjo == 5 ? l->size[0][2] : l->size[0][3];
    }
    const double r1 = side_distance(colm, 3, p);
    const double r2 = side_distance(colm, 1, p);
    // Codes beyond the face, on it, inside the wall, past the wall and beyond
    // the far side: side 3 first, side 1 when it is the nearer.
    static constexpr int kSide3[5] = {9, 3, 1, 5, 0};
    static constexpr int kSide1[5] = {9, 4, 2, 6, 0};
    const bool side3 = std::fabs(r2) >= std::fabs(r1);
    const double d = side3 ? r1 : r2;
    const int* code = side3 ? kSide3 : kSide1;
    if (d > t / 2 + alw)
        *fln = code[0];
    else if (d >= t / 2 - alw)
        *fln = code[1];
    else if (d >= alw - (t / 2 + wall))
        *fln = code[2];
    else if (d >= -t / 2 - wall - alw)
        *fln = code[3];
    else
        *fln = code[4];
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "colm(%d) r1(%f) r2(%f) fln(%d)\n", colm, r1, r2, *fln);
    QOR_DB_OUT;
}
