// qor_hari_dir: the zone, element and direction of a position code.
#include "libc/ntb/qor_ntb_beam.h"

void qor_hari_dir(int pos, int* lr, int* elno, int* dir)
{
    *lr = *elno = *dir = 0;
    if (pos >= 10 && pos <= 13) {
        *lr = *elno = *dir = 1;
    } else if (pos == 40 || pos == 41) {
        *lr = 2;
        *elno = *dir = 1;
    } else if ((pos >= 20 && pos <= 22) || pos == 30 || pos == 31 || pos == 50) {
        *lr = 2;
    }
}
