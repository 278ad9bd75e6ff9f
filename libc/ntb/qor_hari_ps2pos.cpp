// qor_hari_ps2pos: the position code of a piece of a beam.
#include "libc/ntb/qor_ntb_beam.h"

namespace {
// Centre pieces 1 to 4 of the gable patterns 1 to 4 (0: the pattern has no such piece).
constexpr int kGablePos[4][4] = {{30, 40, 0, 0}, {30, 31, 40, 0}, {30, 41, 40, 0}, {30, 31, 41, 40}};
}  // namespace

// The brackets are 0 and 10; a straight beam's centre piece n is 19 + n; a
// gable takes its pattern's table. A pattern outside 0 to 4 leaves *pos.
void qor_hari_ps2pos(int hari, int psno, int* pos)
{
    if (psno == 0) {
        *pos = 0;
        return;
    }
    if (psno == 5) {
        *pos = 10;
        return;
    }
    int gp = 0, nps = 0, apex = 0;
    qor_gassyou_type(0, hari, &gp, &nps, &apex);
    if (gp == 0) {
        *pos = 19 + psno;
    } else if (gp >= 1 && gp <= 4) {
        *pos = psno >= 1 && psno <= 4 ? kGablePos[gp - 1][psno - 1] : 0;
    }
}
