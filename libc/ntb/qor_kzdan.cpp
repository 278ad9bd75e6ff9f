// qor_kzdan: the outline of a face of a steel section in its own plane.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cmath>
#include <numbers>

namespace {
// The centred rectangle w x h, moved by dx along the first axis.
void rect(double w, double h, double dx, int* nt, double (*tvw)[2])
{
    qor_RecToPol(-1, w, h, 0.0, 0.0, nt, tvw);
    for (int i = 0; i < *nt; ++i) tvw[i][0] += dx;
}
}  // namespace

// Side 0 is the whole section, the other sides its inner part, web or
// flange outstands by shape class (see the table of the shape classes in
// the system's description); gt is the gap between the pieces of a doubled
// section. A pipe (class 3) is two points (its position and diameter) with
// kflg 0, a tube with kflg 1, a polygon of kflg corners above 2 (at most
// KZDAN_POINT_MAX - 1), and nothing (nt 0) for kflg 2 or below 0. Every other
// class is the rectangle of its first two sizes.
void qor_kzdan(int kflg, int side, int kzcode, const double* size, double gt, int* nt, double (*tvw)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    double s[4] = {size[0], size[1], size[2], size[3]};
    int syu = 0, kjo = 0, mai = 1;
    if (kzcode == KZM_DIRECT_CODE) {
        kjo = KZM_DIRECT_CODE;
    } else {
        qor_kouzai(kzcode, &syu, &kjo, &mai);
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "鋼管ﾌﾗｸﾞ,ｻｲﾄﾞ=%d %d\n", kflg, side);
        qor_printf(1, __FILE__, __LINE__, "鋼材ｺｰﾄﾞ=%d\n", kzcode);
        qor_printf(1, __FILE__, __LINE__, "鋼材ｻｲｽﾞ=%f %f %f %f\n", s[0], s[1], s[2], s[3]);
        qor_printf(1, __FILE__, __LINE__, "gt=%f\n", gt);
        qor_printf(1, __FILE__, __LINE__, "kjo,mai=%d,%d\n", kjo, mai);
    }
    if (kjo == KZM_KJO_PIPE && kflg == 1) {
        kjo = KZM_KJO_COLM;
        s[2] = s[1];
        s[1] = s[0];
    }
    *nt = 0;
    switch (kjo) {
    case KZM_KJO_H:
    case KZM_KJO_CT: {
        const double m = s[0] - 2 * s[3];
        const double out = (s[1] + s[2]) / 4;
        switch (side) {
        case 0: rect(s[1], s[0], 0, nt, tvw); break;
        case 1: rect(s[2], m, 0, nt, tvw); break;
        case 2: rect(s[1], m, 0, nt, tvw); break;
        case 3: qor_kzsec_H(0, s, nt, tvw); break;
        case 4: rect((s[1] - s[2]) / 2, m, out, nt, tvw); break;
        case 6: rect(s[2], s[0], 0, nt, tvw); break;
        default: rect((s[1] - s[2]) / 2, m, -out, nt, tvw); break;
        }
        break;
    }
    case KZM_KJO_COLM:
    case 31:
    case KZM_DIRECT_CODE:
        if (side == 0) rect(s[1], s[0], 0, nt, tvw);
        else rect(s[1] - 2 * s[2], s[0] - 2 * s[2], 0, nt, tvw);
        break;
    case 4:
    case 7: {
        const double t = s[2];
        const double tf = kjo == 4 ? s[3] : s[2];
        const double m = s[0] - 2 * tf;
        if (side == 0) rect(mai == 1 ? s[1] : 2 * s[1] + gt, s[0], 0, nt, tvw);
        else if (mai == 1) rect(side == 1 ? s[1] - 2 * t : s[1], side == 1 ? m : s[0], 0, nt, tvw);
        else if (side == 2) rect(gt, m, 0, nt, tvw);
        else if (side == 3) rect(2 * t + gt, m, 0, nt, tvw);
        else rect(2 * s[1] + gt, m, 0, nt, tvw);
        break;
    }
    case 5: {
        const double t = s[2];
        const double m = s[0] - 2 * t;
        if (side == 0) rect(mai == 1 ? s[1] : 2 * s[1] + gt, s[0], 0, nt, tvw);
        else if (mai == 1) rect(s[1] - 2 * t, m, 0, nt, tvw);
        else if (side == 2) rect(gt, m, 0, nt, tvw);
        else if (side == 3) rect(2 * t + gt, m, 0, nt, tvw);
        else rect(2 * s[1] + gt, m, 0, nt, tvw);
        break;
    }
    case 6: {
        const double t1 = s[2], t2 = s[3];
        if (side == 0) {
            rect(mai == 1 ? s[1] : (mai < 0 ? 2 * s[1] : 2 * s[1] + gt), s[0], 0, nt, tvw);
        } else if (mai == 1) {
            rect(s[1] - 2 * t2, side == 2 ? s[0] - 2 * t2 : s[0] - 2 * t1, 0, nt, tvw);
        } else if (mai < 0) {
            const double h = s[0] - 2 * t2;
            rect(side == 2 ? 0 : (side == 3 ? 2 * t2 : 2 * s[1] - 2 * t2), h, 0, nt, tvw);
        } else {
            const double h = s[0] - 2 * t1;
            rect(side == 2 ? gt : (side == 3 ? 2 * t2 + gt : 2 * s[1] + gt - 2 * t2), h, 0, nt, tvw);
        }
        break;
    }
    case KZM_KJO_PIPE: {
        const double D = side == 0 ? s[0] : s[0] - s[1];
        if (kflg == 0) {
            *nt = 2;
            tvw[0][0] = tvw[0][1] = 0.0;
            tvw[1][0] = D;
            if (side == 0) tvw[1][1] = 0.0;
        } else if (kflg > 2 && kflg < KZDAN_POINT_MAX) {
            for (int i = 0; i < kflg; ++i) {
                const double a = -2 * std::numbers::pi * i / kflg;
                tvw[i][0] = D / 2 * std::cos(a);
                tvw[i][1] = D / 2 * std::sin(a);
            }
            tvw[kflg][0] = tvw[0][0];
            tvw[kflg][1] = tvw[0][1];
            *nt = kflg + 1;
        } else if (kflg > 2) {
            qor_printf(1, __FILE__, __LINE__, "kflg=%d: more than %d points\n", kflg, KZDAN_POINT_MAX - 1);
        }
        // Pipe flag 2 or negative asks for no form of a pipe: no points.
        break;
    }
    default: rect(s[1], s[0], 0, nt, tvw); break;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " nt=%d\n", *nt);
        for (int i = 0; i < *nt; ++i) qor_printf(1, __FILE__, __LINE__, " tvw[%d]=%f %f\n", i, tvw[i][0], tvw[i][1]);
    }
    QOR_DB_OUT;
}
