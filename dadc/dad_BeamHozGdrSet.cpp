// dad_BeamHozGdrSet: beam ends found at the end points of the beams they
// cross (girder ends), and knee braces given to the beam end they brace.
#include "dadc/dad_relations.h"
#include "dadc/dad_relations_util.h"

#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"

namespace {

using dadrel::p3;

// The crossing records of beam h (from xbuzaip, xc of them) that the array holds.
template <class F>
void each_crossing(const T_kj_harih& h, F&& f)
{
    if (h.xbuzaip < 0 || h.xc <= 0) return;
    for (long long k = h.xbuzaip; k < static_cast<long long>(h.xbuzaip) + h.xc; ++k) {
        T_kj_kousa* x = QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), k);
        if (x == nullptr) return;
        f(*x);
    }
}

void girder_ends(T_kj_harih& beam)
{
    each_crossing(beam, [&](T_kj_kousa& x) {
        if ((x.syu != 3 && x.syu != 4) || x.kousaflg != 2) return;
        if (x.selfg != 0 && x.selfg != 1) return;
        const T_kj_harih* g = ntb_harih(x.haichip);
        if (g == nullptr || g->iGARDER[x.selfg] != 1) return;
        const ZxPoint3d land = p3(g->zahyo[x.selfg]);
        double d = 0.0;
        if (zx_dist3d(land, p3(beam.zahyo[0]), &d) < dadrel::kTol01) {
            x.midkousaSE = 'S';
            beam.iGARDER[0] = 2;
        }
        if (zx_dist3d(land, p3(beam.zahyo[1]), &d) < dadrel::kTol01) {
            x.midkousaSE = 'E';
            beam.iGARDER[1] = 2;
        }
    });
}

// The joint check of end e of beam i braced by a knee brace.
void knee_joint_check(int i, int e, int brace_no, int line)
{
    const T_kj_harih* h = ntb_harih(i);
    if (h == nullptr) return;
    const int slot = qor_harijnt_LCR(i, h->glist, e);
    const int r = slot >= 0 && slot < 3 ? h->jlist[slot] : -1;
    if (r == -1) return;
    const T_kj_tugitelist* tl = ntb_tugitelist(r);
    const int t = qor_harijnttype_dir(i, e, tl != nullptr ? tl->jtype : 0);
    if (qor_fixorpin(i, e) == 0 && t != 3 && t != 4 && t != 5)
        dad_Error_Printf(439, 4, brace_no, "dad_BeamHozGdrSet", line);
}

// The support (kind, index) of connection c, a panel zone read as the column under it.
void support_of(const std::int32_t* c, int* kind, int* idx)
{
    *kind = c[0];
    *idx = c[1];
    if (*kind == 9) {
        int u = -1, d = -1, col = -1;
        qor_PZcolm(c[1], &u, &d, &col);
        *kind = 1;
        *idx = col;
    }
}

void knee_braces(int i)
{
    T_kj_harih* beam = ntb_harih(i);
    if (beam == nullptr) return;
    each_crossing(*beam, [&](T_kj_kousa& x) {
        if (x.syu != 21 || x.kousaflg != 2) return;
        x.midkousaSE = ' ';
        const T_kj_braceh* b = QorValidAt(kj_braceKh, ntb_inp_entry(KJ_BRACEKH_MEMNO), x.haichip);
        if (b == nullptr || b->kind != 'H') return;
        bool found = false;
        int tk = 0, ti = 0;
        const std::int32_t(*recs)[5] = x.selfg == 1 ? b->storif : b->etorif;
        for (int r = 0; r < 2; ++r) {
            if (recs[r][4] == 1) {
                tk = recs[r][0];
                ti = recs[r][1];
                found = true;
            }
        }
        if (!found) return;
        int sk = 0, si = 0;
        support_of(beam->storif, &sk, &si);
        if (sk == tk && si == ti) {
            x.midkousaSE = 'S';
            beam->hozflg[0] = 'H';
            knee_joint_check(i, 0, b->inpidx, 121);
            return;
        }
        if (x.midkousaSE != ' ') return;
        support_of(beam->etorif, &sk, &si);
        if (sk == tk && si == ti) {
            x.midkousaSE = 'E';
            beam->hozflg[1] = 'H';
            knee_joint_check(i, 1, b->inpidx, 155);
        }
    });
}

}  // namespace

void dad_BeamHozGdrSet(int mode)
{
    QOR_DB_IN;
    if (mode != 0 && mode != 1) return;
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        if (mode == 0) {
            girder_ends(beams[i]);
        } else {
            for (int pass = 0; pass < 2; ++pass) knee_braces(static_cast<int>(i));
        }
    }
    QOR_DB_OUT;
}
