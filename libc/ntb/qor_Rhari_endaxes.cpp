// qor_Rhari_endaxes: the axes at the two ends of a beam, along the arc for a curved beam.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "libc/db/qor_db.h"

#include <cstring>

int qor_Rhari_endaxes(int flag, int hari, double (*axes)[3][3])
{
    using namespace ntbvec;
    QOR_DB_IN;
    std::memset(axes, 0, sizeof(double[2][3][3]));
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h) {
        // The record's points lie on 4-byte boundaries: read them into aligned copies.
        double d[3][3];
        std::memcpy(d, h->dzahyo, sizeof d);
        const ZxVector3d z{0.0, 0.0, 1.0};
        for (int e = 0; e < 2; ++e) {
            // The chord of the half, from the start to the middle and from the middle to the end.
            ZxVector3d x = e == 0 ? dir(pt(d[0]), pt(d[2])) : dir(pt(d[2]), pt(d[1]));
            if (flag == 1) {
                double s[3], r[3];
                qor_Rhari_vector(d[0], d[1], d[2], d[e], s, r);
                ZxVector3d t = pt(s);
                if (dot(t, x) < 0.0) t = neg(t);
                x = t;
            }
            put(x, axes[e][0]);
            put(unit(cross(z, x)), axes[e][1]);
            put(z, axes[e][2]);
        }
    }
    QOR_DB_OUT;
    return 0;
}
