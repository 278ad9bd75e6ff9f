// qor_harikijunXY: the offset of a beam end's grid point along one global axis.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"

// The foot of the grid point on the centre line, measured from the centre
// line's end along the axis (cmuki 0 X, else Y) in the beam's start-to-end
// sense along that axis, for either end. A centre line without extent along
// the axis gives 0.
void qor_harikijunXY(int cmuki, int hari, int tanb, double* rl)
{
    *rl = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (tanb != 0 && tanb != 1)) return;
    const int e = tanb == 0 ? 0 : 3;
    const ZxPoint2d q{h->zahyo[tanb][0], h->zahyo[tanb][1]};
    ZxPoint2d p{h->cntz[e][0], h->cntz[e][1]};
    ZxVector2d v{h->buzaiz[tanb][0][0], h->buzaiz[tanb][0][1]};
    zx_normalize2d(&v);
    if (tanb == 1) v = {-v.x, -v.y};
    ZxPoint2d s{};
    double dist = 0.0;
    zx_perp_foot2d(q, p, v, &s, &dist);
    ZxPoint2d c0{h->cntz[0][0], h->cntz[0][1]}, c3{h->cntz[3][0], h->cntz[3][1]};
    for (ZxPoint2d* pt : {&s, &p, &c0, &c3}) {
        if (cmuki != 0) {
            pt->x = 0.0;
        } else {
            pt->y = 0.0;
        }
    }
    ZxVector2d w{c3.x - c0.x, c3.y - c0.y};
    zx_normalize2d(&w);
    *rl = (s.x - p.x) * w.x + (s.y - p.y) * w.y;
}
