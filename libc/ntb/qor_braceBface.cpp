// qor_braceBface: the point where a line meets a face of another brace, the
// face set off from the brace's stored face by the section's half width (or
// width) and a clearance, on the side the line comes from.
#include "libc/ntb/qor_ntb_brace.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

int qor_braceBface(char yk, int aitp, const double* pt, const double* vec, double clr, double* point, double* men)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "yk=%c aitp=%d\n", yk, aitp);
    for (int k = 0; k < 3; ++k) point[k] = pt[k];
    const T_kj_braceh* b = aitp >= 0 ? (yk == 'Y' ? ntb_braceYh(aitp) : ntb_braceKh(aitp)) : nullptr;
    const T_kj_bracelist* l = b && b->listp >= 0 ? ntb_bracelist(b->listp) : nullptr;
    if (!l) {
        QOR_DB_OUT;
        return 1;
    }
    const double W = l->width[0], W2 = l->width[1], T = l->gatu / 10.0;
    const int t = qor_kouzaiQ(qor_kouzaiQ(l->kcode, _KZM), _KZM);
    const double* n = b->men[1];
    const double s = vec[0] * n[0] + vec[1] * n[1] + vec[2] * n[2];
    double h = -clr;
    switch (t) {
    case 1: case 2: case 4: case 7: case 10: case 11: case 29: case 42:
        h = s > 0 ? -clr - W / 2 : W / 2 + clr;
        break;
    case 8:
    case 9:
        if (b->mensel == 1) {
            const double extra = t == 8 ? 0 : T / 2;
            h = s > 0 ? -clr - (t == 8 ? 0 : W + extra) : clr + W + extra;
        } else {
            n = b->men[0];
            const double s0 = vec[0] * n[0] + vec[1] * n[1] + vec[2] * n[2];
            h = s0 > 0 ? -clr : clr + W2;
        }
        break;
    default:
        QOR_DB_OUT;
        return 1;
    }
    const ZxVector3d nv{n[0], n[1], n[2]};
    const ZxPoint3d o{b->menp[0] + h * n[0], b->menp[1] + h * n[1], b->menp[2] + h * n[2]};
    ZxPoint3d x{};
    if (zxe030a(o, nv, ZxPoint3d{pt[0], pt[1], pt[2]}, ZxVector3d{vec[0], vec[1], vec[2]}, 0.001, &x) == 0) {
        point[0] = x.x;
        point[1] = x.y;
        point[2] = x.z;
        for (int k = 0; k < 3; ++k) men[k] = n[k];
    }
    QOR_DB_OUT;
    return 0;
}
