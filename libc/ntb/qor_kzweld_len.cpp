// qor_kzweld_len: the lengths of the weld runs at both ends of a section cut
// by two planes, from the cut offsets of its flange and web edges.
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>
#include <numbers>

namespace {

double slant(double d, double s) { return std::sqrt(d * d + s * s); }

}  // namespace

int qor_kzweld_len(int kzcode, int hunch, const int (*flnflg)[2], int /*unused*/, const double (*flncut)[4],
                   const double (*webcut)[2], const double* kzsize, const double* kzsize2, const double* flngr,
                   const double* flngr2, const double (*fcutlen)[4], double (*nagasa)[4])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, ">>>kzcode=%d, hunch=%d\n", kzcode, hunch);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) nagasa[i][k] = 0.0;
    int ret = 1;
    const int grp = qor_kouzaiQ(kzcode, _KZM);
    for (int i = 0; i < 2; ++i) {
        const double* f = flncut[i];
        switch (grp) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 29:
        case 41: {
            // The haunch section at the far end of a haunched member.
            const double* sz = hunch != 0 && i == 1 ? kzsize2 : kzsize;
            const double m = sz[1];
            const bool two = grp != 3 && grp != 41;
            nagasa[i][0] = slant(f[0] - f[3], m);
            if (flnflg[i][0] == 1) qor_weldlen_R(nagasa[i][0], flngr[i], &nagasa[i][0]);
            if (two) {
                nagasa[i][1] = slant(f[1] - f[2], m);
                if (flnflg[i][1] == 1) qor_weldlen_R(nagasa[i][1], flngr2[i], &nagasa[i][1]);
            }
            // Flange cut deductions, only from the flange runs there are.
            if (fcutlen[i][0] > qor::kTolBatch) nagasa[i][0] -= fcutlen[i][0];
            if (two && fcutlen[i][1] > qor::kTolBatch) nagasa[i][1] -= fcutlen[i][1];
            nagasa[i][2] = slant(webcut[i][0] - webcut[i][1], sz[0] - (two ? 2 : 1) * kzsize[3]);
            break;
        }
        case 5:
        case 10:
        case 11:
        case 12:
        case 30:
            for (int k = 0; k < 4; ++k) nagasa[i][k] = slant(f[k] - f[(k + 1) % 4], kzsize[k % 2 == 0 ? 0 : 1]);
            break;
        case 6: nagasa[i][0] = kzsize[0] * std::numbers::pi; break;
        case 7:
        case 13:
        case 42:
        case 43:
            nagasa[i][0] = slant(f[0] - f[3], kzsize[1]);
            nagasa[i][1] = slant(f[1] - f[2], kzsize[1]);
            nagasa[i][2] = slant(f[0] - f[1], kzsize[0]);
            break;
        case 8:
        case 9:
            nagasa[i][0] = kzsize[0];
            nagasa[i][1] = kzsize[1];
            break;
        default: ret = 0; break;
        }
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "<<<ret=%d\n", ret);
        for (int i = 0; i < 2; ++i)
            qor_printf(1, __FILE__, __LINE__, "<<<nagasa[%d]=%f, %f, %f, %f\n", i, nagasa[i][0], nagasa[i][1],
                       nagasa[i][2], nagasa[i][3]);
    }
    QOR_DB_OUT;
    return ret;
}
