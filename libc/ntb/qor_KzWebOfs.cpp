// qor_KzWebOfs: the offset of a section's web face for an attached plate.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cstdlib>

void qor_KzWebOfs(int kcode, const double* size, int side, double gt, double* cl, double* sl)
{
    QOR_DB_IN;
    *cl = *sl = 0.0;
    if (side % 2 == 0) {
        const int group = _KQ(kcode, _KZM);
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(group, &syu, &kjo, &mai);
        const double a = size[0], b = size[1], c = size[2];
        const bool s0 = side == 0;
        const double sg = s0 ? 1.0 : -1.0;
        // One channel or angle: the web at one side of the section.
        const auto open_single = [&] {
            *cl = s0 ? c - b / 2 : -b / 2;
            *sl = s0 ? b - c : 0.0;
        };
        if (kjo < 2 || kjo > 7) {
            *cl = side == 2 ? -c / 2 : c / 2;
            *sl = b / 2 - c / 2;
        } else if (kjo == 2) {
            *cl = sg * b / 2;
        } else if (kjo == 3) {
            *cl = sg * a / 2;
        } else if (kjo == 4 || kjo == 7) {
            if (mai == 2) {
                *cl = sg * (c + gt / 2);
                *sl = b - c;
            } else {
                open_single();
            }
        } else if (kjo == 5) {
            if (std::abs(mai) == 2) *cl = sg * (b + (group == 9 ? gt / 2 : 0.0));
            else open_single();
        } else {  // 6
            if (std::abs(mai) == 2) *cl = sg * (b + (group == 11 ? gt / 2 : 0.0));
            else *cl = sg * b / 2;
        }
        if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "kjo,mai,side=%d %d %d cl,sl=%f %f\n", kjo, mai, side, *cl, *sl);
    }
    QOR_DB_OUT;
}
