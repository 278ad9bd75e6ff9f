// dad_hari_autolevel: the automatic level of a beam under a roof face.
#include "dadc/dad_members.h"
#include "dadc/dad_pregen.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include <cmath>

namespace {
constexpr double kFlat = 1e-9;  // a face normal without a vertical part has no height

// The height at plan point p of roof face f's plane moved by v along its
// normal; false for a missing face or a vertical plane.
bool roof_height(int f, double v, const double* p, double* z)
{
    const T_kj_inpYmen* r = QorValidAt(kj_inpYmen, ntb_inp_entry(KJ_INPYMEN_MEMNO), f);
    if (r == nullptr) return false;
    const double* n = r->menvec2;
    if (std::fabs(n[2]) <= kFlat) return false;
    double o[3];
    for (int k = 0; k < 3; ++k) o[k] = r->hvec2ten[k] + v * n[k];
    *z = o[2] - (n[0] * (p[0] - o[0]) + n[1] * (p[1] - o[1])) / n[2];
    return true;
}

// How far segment seg's top lies above the roof faces over its two top
// points (the plane moved by v); false when no face lies over either.
bool roof_shift(int hari, int seg, double v, double search, double* N)
{
    double pnt[2][3] = {};
    dad_hari_uwabaten(hari, seg, pnt);
    double mid[3];
    for (int k = 0; k < 3; ++k) mid[k] = (pnt[0][k] + pnt[1][k]) / 2.0;
    int face[2];
    double z[2] = {};
    bool found[2];
    for (int k = 0; k < 2; ++k) {
        int pos = -1;
        face[k] = kih_setten_yanehit(1, pnt[k][0], pnt[k][1], search, &pos);
        found[k] = face[k] >= 0 && roof_height(face[k], v, pnt[k], &z[k]);
    }
    if (!found[0] && !found[1]) return false;
    for (int k = 0; k < 2; ++k) {
        if (found[k]) continue;  // one face only: the other point is taken onto it
        face[k] = face[1 - k];
        roof_height(face[k], v, pnt[k], &z[k]);
    }
    double n = std::fmax(pnt[0][2] - z[0], pnt[1][2] - z[1]);
    for (int k = 0; k < 2; ++k) {
        double zm = 0.0;
        if (found[k] && roof_height(face[k], v, mid, &zm)) n = std::fmax(n, mid[2] - zm);
    }
    *N = n;
    return true;
}

bool is_auto(int kind) { return kind == 2 || kind == 3; }
}  // namespace

void dad_hari_autolevel(int hari)
{
    T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    double v = 0.0, zai = 0.0, value1 = 0.0, value2 = 0.0;
    int pos = 0, kind1 = 0, kind2 = 0;
    dad_harifix_level(hari, &v, &pos, &zai, &kind1, &kind2, &value1, &value2);
    if (!is_auto(kind1) && !is_auto(kind2)) return;
    // The face a purlin on the beam must reach (kind 3) is not taken here:
    // such a beam keeps its level.
    if (kind1 == 3 || kind2 == 3) return;
    const T_kj_harilist* list = ntb_harilist(h->glist);
    const int U = list != nullptr ? qor_kouzaiQ(qor_kouzaiQ(list->su[0].kcode, 0), 4) : 0;
    const int t = qor_hari_type(0, hari);
    const bool gas = qor::rec::flag_bit(h->buzaiflg[0], 4);
    const bool yoko = qor::rec::flag_bit(h->buzaiflg[0], 5);
    const bool hantei = t == 3 && ((yoko && h->udflg == 0 && (U == 7 || U == 8 || U == 10 || U == 13)) ||
                                   (!yoko && h->udflg == 1 && (U == 8 || U == 9)));
    const double sign = hantei ? -1.0 : 1.0;  // levels follow the centre, or go the other way
    for (int seg = 0; seg < (gas ? 2 : 1); ++seg) {
        if (gas && !is_auto(seg == 0 ? kind1 : kind2)) continue;
        double N = 0.0;
        if (!roof_shift(hari, seg, v, h->roofsearch(), &N)) continue;
        const double L = sign * N;
        if (!gas) {
            for (auto& c : h->cntz) c[2] -= N;
            for (int k = 0; k < 3; ++k) h->level[k] = h->level[k] - L;  // packed field: by value
            for (int k = 0; k < 2; ++k) h->glevel[k] = h->glevel[k] - L;
            h->stlevel -= L;
            h->stlevel2 -= L;
        } else if (seg == 0) {
            h->cntz[0][2] -= N;
            h->cntz[1][2] -= N;
            h->level[0] -= L;
            h->level[1] -= L;
            h->glevel[0] -= L;
            h->stlevel -= L;
        } else {
            h->cntz[2][2] -= N;
            h->cntz[3][2] -= N;
            h->level[2] -= L;
            h->glevel[1] -= L;
            h->stlevel2 -= L;
        }
    }
}
