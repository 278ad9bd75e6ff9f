// qor_haritanZ: a point of a beam: its start, end or middle.
#include "libc/ntb/qor_ntb_beam.h"

void qor_haritanZ(int hari, int i, double* pt)
{
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || i < 0 || i > 2) return;
    for (int k = 0; k < 3; ++k) pt[k] = h->zahyo[i][k];
}
