// qor_hariOsameSei: the section depth at a beam end.
#include "libc/ntb/qor_ntb_beam.h"

void qor_hariOsameSei(int hari, int seflg, double* sei)
{
    *sei = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || h->glist < 0) return;
    double b = 0.0, d = 0.0, c = 0.0, t1 = 0.0, t2 = 0.0;
    qor_KZhari(hari, h->glist, seflg, &b, &d, &c, &t1, &t2);
    *sei = d;
}
