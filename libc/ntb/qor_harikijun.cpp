// qor_harikijun: the offset of a beam end's grid point from its centre line.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"

// The foot of the grid point on the centre line, measured from the centre
// line's end into the beam (negative outside the member). 0 for a missing
// beam.
void qor_harikijun(int hari, int tanb, double* rl)
{
    *rl = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (tanb != 0 && tanb != 1)) return;
    const ZxPoint2d q{h->zahyo[tanb][0], h->zahyo[tanb][1]};
    const ZxPoint2d p{h->cntz[tanb == 0 ? 0 : 3][0], h->cntz[tanb == 0 ? 0 : 3][1]};
    ZxVector2d v{h->buzaiz[tanb][0][0], h->buzaiz[tanb][0][1]};
    zx_normalize2d(&v);
    if (tanb == 1) v = {-v.x, -v.y};
    ZxPoint2d s{};
    double dist = 0.0;
    zx_perp_foot2d(q, p, v, &s, &dist);
    *rl = (s.x - p.x) * v.x + (s.y - p.y) * v.y;
}
