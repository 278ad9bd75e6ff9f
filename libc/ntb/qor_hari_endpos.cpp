// qor_hari_endpos: the position code of an end of a beam.
#include "libc/ntb/qor_ntb_beam.h"

void qor_hari_endpos(int hari, int seflg, int* pos)
{
    int psno = 0;
    qor_hari_endpsno(hari, seflg, &psno);
    qor_hari_ps2pos(hari, psno, pos);
}
