// qor_hari_psno: the element of a position code and its sequence within it.
#include "libc/ntb/qor_ntb_beam.h"

// Position 12 counts as 40 and 50 as 31; the sequence follows the gable
// pattern (0 a straight beam).
void qor_hari_psno(int hari, int pos, int* elno, int* pseq)
{
    *elno = pos == 12 || pos == 40 || pos == 41 ? 1 : 0;
    int gp = 0, nps = 0, apex = 0;
    qor_gassyou_type(0, hari, &gp, &nps, &apex);
    int s = 0;
    const bool last = pos == 40 || pos == 12;
    const bool second = pos == 31 || pos == 50;
    switch (gp) {
    case 0: s = pos == 21 ? 1 : (pos == 22 ? 2 : 0); break;
    case 1: s = last ? 1 : 0; break;
    case 2: s = second ? 1 : (last ? 2 : 0); break;
    case 3: s = pos == 41 ? 1 : (last ? 2 : 0); break;
    case 4: s = second ? 1 : (pos == 41 ? 2 : (last ? 3 : 0)); break;
    default: break;
    }
    *pseq = s;
}
