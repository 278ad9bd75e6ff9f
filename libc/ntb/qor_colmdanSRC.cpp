// qor_colmdanSRC: the concrete box that stands for one side of an SRC column:
// the whole body where the side is closed, else the joint part on it.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_dia.h"

#include "geometry/zx_offset.h"
#include "libc/db/qor_db.h"

namespace {
// Tolerance of the inward offset by the diaphragm projection.
constexpr double kShrinkTol = 0.1;
}  // namespace

int qor_colmdanSRC(int mode, int kind, int cp, int chen, int* tflg, int* then, int* cboxc, double (*cbox)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, " >>> mode(%d), cp(%d), chen(%d)\n", mode, cp, chen);
    *cboxc = 0;
    *tflg = -1;
    for (int j = 0; j < 5; ++j) cbox[j][0] = cbox[j][1] = 0;
    const T_kj_hashirah* c = cp >= 0 && chen >= 0 && chen <= 3 ? ntb_hashirah(cp) : nullptr;
    const int deflg = mode / 10 % 10;
    mode %= 10;
    if (trace) qor_printf(2, __FILE__, __LINE__, " --> mode(%d), deflg(%d)\n", mode, deflg);
    if (!c) {
        if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ret(%d), *tflg(%d), *then(%d)\n", 1, *tflg, *then);
        QOR_DB_OUT;
        return 1;
    }
    const int j1 = c->srcj[0], j2 = c->srcj[1];
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- j1(%d), j2(%d)\n", j1, j2);
    const int type = (chen % 2 == 1 || (chen == 0 && j2 == 0) || (chen == 2 && j1 == 0)) ? 1 : 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- type(%d)\n", type);
    int cgaic[3] = {};
    double cgai[3][5][2] = {};
    if (qor_kzdanSRC(mode, kind, cp, cgaic, cgai) != 0) {
        QOR_DB_OUT;
        return 1;
    }
    int box = 0;
    if (type == 1) {
        *tflg = 0;
        *then = chen;
    } else {
        box = chen == 2 ? 1 : 2;
        *tflg = box;
        *then = 3;
    }
    *cboxc = cgaic[box];
    for (int j = 0; j < *cboxc; ++j) {
        cbox[j][0] = cgai[box][j][0];
        cbox[j][1] = cgai[box][j][1];
    }
    if (deflg == 1 && *cboxc == 5) {
        // Inward by the projection of the column's diaphragms: the box runs
        // clockwise, so its inside lies to the right of each edge.
        double dde = 0.0;
        qor_diadehaba2(0, cp, -1, -1, &dde);
        if (trace) qor_printf(2, __FILE__, __LINE__, " -D- dde(%f)\n", dde);
        ZxPoint2d in[5], out[5];
        double dists[4];
        for (int j = 0; j < 5; ++j) in[j] = {cbox[j][0], cbox[j][1]};
        for (double& d : dists) d = -dde;
        zx_offset_polygon2d(*cboxc, in, dists, kShrinkTol, out);
        for (int j = 0; j < *cboxc; ++j) {
            cbox[j][0] = out[j].x;
            cbox[j][1] = out[j].y;
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " <<< *cboxc(%d)\n", *cboxc);
        for (int j = 0; j < *cboxc; ++j) qor_printf(2, __FILE__, __LINE__, " <<< cbox[%d]=(%.1f, %.1f)\n", j, cbox[j][0], cbox[j][1]);
        qor_printf(2, __FILE__, __LINE__, " <<< ret(%d), *tflg(%d), *then(%d)\n", 0, *tflg, *then);
    }
    QOR_DB_OUT;
    return 0;
}
