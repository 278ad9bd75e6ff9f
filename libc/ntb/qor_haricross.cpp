// qor_haricross: the side of a beam from which another beam's end comes in.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_vec3.h"

using namespace ntbvec;

int qor_haricross(int hari, int elno, int kousa, int seflg)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || kousa < 0 || ntb_harih(kousa) == nullptr) return 0;
    double a[3], v[3], w[3];
    qor_brazahyokei(kousa, seflg, a, v, w);
    double b[3], bu[3], bw[3];
    if (qor_hari_yoko(*h) != 0)
        put(pt(h->buzaiz[0][1]), b);
    else
        qor_brazahyokei(hari, elno, bu, b, bw);
    return dot(pt(a), pt(b)) > 0 ? 1 : 0;
}
