// qor_hari_pos2ps: the element and piece of a position code on a beam.
#include "libc/ntb/qor_ntb_beam.h"

void qor_hari_pos2ps(int hari, int pos, int* elno, int* psno)
{
    *elno = *psno = 0;
    switch (pos) {
    case 10:
    case 11:
    case 13: {
        int gp = 0, nps = 0, apex = 0;
        qor_gassyou_type(0, hari, &gp, &nps, &apex);
        *psno = 5;
        *elno = gp != 0 ? 1 : 0;
        break;
    }
    case 2:
    case 12: {
        // The connection ends take their piece from the joint at that end.
        *elno = pos == 12 ? 1 : 0;
        int jc = 0, np1 = 0, np2 = 0;
        qor_setgo_psno(hari, *elno, &jc, &np1, &np2);
        *psno = np1;
        break;
    }
    case 20:
    case 21:
    case 22:
    case 30:
    case 31:
    case 40:
    case 41:
    case 50: {
        int seq = 0;
        qor_hari_psno(hari, pos, elno, &seq);
        *psno = seq + 1;
        break;
    }
    default: break;  // 0, 1, 3 and unknown codes: the start piece
    }
}
