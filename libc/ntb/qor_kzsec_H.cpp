// qor_kzsec_H: the outline of an H section.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// About the section's centre, x across the flanges, y along the depth
// (size: depth H, width B, web tw, flange tf, and for flg not 0 the corner
// length r), clockwise from the top right corner and closed. Form 0 reads
// four sizes only.
void qor_kzsec_H(int flg, const double* size, int* nt, double (*tvw)[2])
{
    QOR_DB_IN;
    const double H = size[0], B = size[1], tw = size[2], tf = size[3];
    if (flg == 0) {
        *nt = 13;
        const double half[6][2] = {{B / 2, H / 2},        {B / 2, H / 2 - tf},    {tw / 2, H / 2 - tf},
                                   {tw / 2, -(H / 2 - tf)}, {B / 2, -(H / 2 - tf)}, {B / 2, -H / 2}};
        for (int i = 0; i < 6; ++i) {
            tvw[i][0] = half[i][0];
            tvw[i][1] = half[i][1];
            tvw[11 - i][0] = -half[i][0];
            tvw[11 - i][1] = half[i][1];
        }
        tvw[12][0] = tvw[0][0];
        tvw[12][1] = tvw[0][1];
    } else {
        *nt = 17;
        const double r = size[4];
        const double q[4][2] = {{B / 2, H / 2}, {B / 2, H / 2 - tf}, {tw / 2 + r, H / 2 - tf}, {tw / 2, H / 2 - tf - r}};
        for (int i = 0; i < 4; ++i) {
            tvw[i][0] = q[i][0];
            tvw[i][1] = q[i][1];
            tvw[7 - i][0] = q[i][0];
            tvw[7 - i][1] = -q[i][1];
        }
        for (int k = 0; k < 8; ++k) {
            tvw[8 + k][0] = -tvw[7 - k][0];
            tvw[8 + k][1] = tvw[7 - k][1];
        }
        tvw[16][0] = tvw[0][0];
        tvw[16][1] = tvw[0][1];
    }
    QOR_DB_OUT;
}
