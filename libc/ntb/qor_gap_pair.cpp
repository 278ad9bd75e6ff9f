// qor_gap_pair: the root gaps of the two weld applications of a column's web plates.
#include "libc/ntb/qor_ntb.h"

namespace {
// The weld applications of the two web plate sides.
constexpr int kFirstApplication = 113;
}  // namespace

void qor_gap_pair(double thick, int* codes, double* gaps, double* angles)
{
    for (int i = 0; i < 2; ++i) {
        codes[i] = kFirstApplication + i;
        double tidimi = 0, sasikomi = 0;
        int muki = 0;
        buh_gap(codes[i], thick, &gaps[i], &angles[i], &tidimi, &muki, &sasikomi);
    }
}
