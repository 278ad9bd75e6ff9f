// qor_hari_diapos2hari: a diaphragm position code as a beam position code.
#include "libc/ntb/qor_ntb_beam.h"

// The connection positions 2 and 12 are the centre piece of a straight beam
// and the first piece of each half of a gable; 50 is 31's alias, read as 30.
void qor_hari_diapos2hari(int hari, int* pos)
{
    if (*pos == 2 || *pos == 12) {
        int gp = 0, nps = 0, apex = 0;
        qor_gassyou_type(0, hari, &gp, &nps, &apex);
        *pos = gp == 0 ? 20 : (*pos == 2 ? 30 : 40);
    } else if (*pos == 50) {
        *pos = 30;
    }
}
