// qor_hari_ikeidia: whether an end flange of a beam meets an outer diaphragm
// of a column of another size.
#include "libc/ntb/qor_ntb_beam.h"

int qor_hari_ikeidia(int hari, int seflg, int usflg)
{
    if (hari < 0 || seflg < 0 || seflg > 1 || usflg < 0 || usflg > 1) return 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return 0;
    const int a = usflg == 0 ? h->ikeide[seflg][0] : h->ikeideD[seflg][0];
    const int b = usflg == 0 ? h->ikeide[seflg][1] : h->ikeideD[seflg][1];
    if (a == 0 && b == 0) return 0;
    const int d = h->diadtp[seflg][usflg];
    if (d < 0) return 0;
    int kind = 0;
    return qor_dia_inout(d, &kind);
}
