// qor_colm_cutp: the cut point and cut plane of a beam end at a column.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {
constexpr double kTolParallel = 0.00001;  // beam line parallel to the column face
}

int qor_colm_cutp(int hari, int seflg, int colm, double* cutp, double* cutv)
{
    QOR_DB_IN;
    using namespace ntbvec;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (h == nullptr || c == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return -1;
    }
    const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
    int syu = 0, kjo = 0, mai = 0;
    if (l != nullptr) qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
    const ZxPoint3d gp = pt(h->cntz[3 * seflg]);
    const ZxVector3d gv = pt(h->buzaiz[seflg][0]);
    int ir = -1;
    if (kjo == KZM_KJO_PIPE && l != nullptr) {
        ZxPoint3d pts[2]{};
        ZxVector3d dirs[2]{};
        const int k = zx_line_circle_intersect3d(gp, gv, l->size[0][0] / 2, pt(c->cntz), pt(c->buzaiz[0]),
                                                 qor::kTolBatch, qor::kSingle0_001, pts, dirs);
        if (k == 1 || k == 2) {
            // Of two crossings the one nearer the beam's other end; a tie takes the second.
            const ZxPoint3d other = pt(h->cntz[1 - seflg]);
            const int pick = k == 2 && !(dist(pts[0], other) < dist(pts[1], other)) ? 1 : 0;
            put(pts[pick], cutp);
            put(dirs[pick], cutv);
            ir = 0;
        }
    } else {
        const int hen = h->tpos[seflg];
        double p[3], v[3];
        qor_colmsokumen(colm, hen, 0, p, v);
        for (int k = 0; k < 3; ++k) cutv[k] = v[k];
        ZxPoint3d x{};
        if (zxe030a(pt(p), pt(v), gp, gv, kTolParallel, &x) == 0) {
            put(x, cutp);
            ir = 0;
        }
    }
    if (ir == 0 && c->cut_level_switch() != 0 && cutp[2] > c->cutlevel()) ir = 1;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari(%d) seflg(%d) colm(%d) ir(%d)\n", hari, seflg, colm, ir);
    QOR_DB_OUT;
    return ir;
}
