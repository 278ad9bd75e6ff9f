// qor_GusplhToBuicmp: the composition record of a part mark that belongs to
// a gusset plate.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr int kPlateKind = 2;  // composition kind of a plate part

bool same_frame(const T_buh_gusplh& g, const T_buh_buicomp& c)
{
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(g.plgen[k] - c.plgen[0][k]) > qor::kTolBatch) return false;
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(g.vec[a][k] - c.plgen[a + 1][k]) > qor::kTolBatch) return false;
        }
    }
    return true;
}
}  // namespace

// Candidates are the part mark's composition records. A plate linked by
// number (link kind 2) takes the first plate part with that link; a plate in
// member coordinates (guscord) the first plate part with its side, side key
// (-1 any) and origin and axes within 0.1 (else -1); otherwise the record at
// the plate's composition offset, replaced by every later plate part of its
// side and side key whose origin lies jkyori from the global origin.
int qor_GusplhToBuicmp(int gus, int mark)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_buh_gusplh* g = gus < 0 ? nullptr : ntb_gusplh(gus);
    const T_buh_buimark* m = mark < 0 ? nullptr : ntb_buimark(mark);
    if (g == nullptr || m == nullptr) {
        QOR_DB_OUT;
        return -1;
    }
    const int st = m->buicmp;
    const int en = st + m->buisuu;
    if (trace) qor_printf(2, __FILE__, __LINE__, "st,en=%d, %d\n", st, en);
    if (g->linkkind == 2 && g->linkno != -1) {
        for (int i = st; i < en; ++i) {
            const T_buh_buicomp* c = ntb_buicomp(i);
            if (c != nullptr && c->kubun == kPlateKind && c->buhinsp == g->linkno) {
                QOR_DB_OUT;
                return i;
            }
        }
    }
    int ret = -1;
    if (g->guscord != 0) {
        for (int i = st; i < en; ++i) {
            const T_buh_buicomp* c = ntb_buicomp(i);
            if (c == nullptr || c->kubun != kPlateKind || c->henban != g->henban) continue;
            if (g->sidekey != -1 && c->sidekey != g->sidekey) continue;
            if (same_frame(*g, *c)) {
                ret = i;
                break;
            }
        }
    } else {
        ret = st + g->compofs;
        const double jkyori = g->jkyori;
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "henban,en=%d, %d\n", g->henban, en);
            qor_printf(2, __FILE__, __LINE__, "jkyori=%f\n", jkyori);
        }
        for (int i = st; i < en; ++i) {
            const T_buh_buicomp* c = ntb_buicomp(i);
            if (c == nullptr || c->kubun != kPlateKind || c->henban != g->henban || c->sidekey != g->sidekey) continue;
            bool at = jkyori < qor::kTolBatch;
            if (!at) {
                double dist = 0.0;
                int flag = 0;
                zx_dist3d_tol(0.0, 0.0, 0.0, c->plgen[0][0], c->plgen[0][1], c->plgen[0][2], qor::kTolBatch, &dist, &flag);
                at = std::fabs(dist - jkyori) <= qor::kTolBatch;
            }
            if (at) {
                if (trace) qor_printf(2, __FILE__, __LINE__, "柱PLのPOINT変更: pret %d -> %d\n", ret, i);
                ret = i;
            }
        }
    }
    QOR_DB_OUT;
    return ret;
}
