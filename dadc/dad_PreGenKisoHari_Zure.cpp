// Offsets, face alignment at foundation columns and the three-segment centre
// lines of foundation beams and strip footings.
#include "dadc/dad_harizure.h"
#include "dadc/dad_kiso.h"
#include "dadc/dad_kiso_geom.h"
#include "dadc/dad_pregen_hari.h"

#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace kiso;

namespace {

const T_kj_inphari* inp_beam(int i) { return QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), i); }

// The centre line of a foundation beam (strip 0) or strip footing (strip 1).
void center(int strip, double fKisoMinZ, int k, const double fZure[2], ZxVector3d fBuzaiz[3])
{
    T_kj_Kisoh* r = ntb_Kisoh(k);
    for (int i = 0; i < 3; ++i) fBuzaiz[i] = {0, 0, 0};
    if (!r) return;
    std::memset(r->fCntz, 0, sizeof r->fCntz);
    const T_kj_inphari* b = r->nInpp >= 0 ? inp_beam(r->nInpp) : nullptr;
    const T_kj_KisoGlist* l = r->nListp < 0 ? nullptr : (strip ? ntb_KisoNlist(r->nListp) : ntb_KisoGlist(r->nListp));
    if (!b || !l) return;
    const ZxPoint3d cs = flat(KGET(b->jzahyo[0])), ce = flat(KGET(b->jzahyo[1]));
    ZxVector3d uvw[3];
    perp_axes(ce - cs, uvw);
    const double depth = l->lcr[2].depth;
    double level = strip ? fKisoMinZ + depth / 2 : spec_int(&T_kj_KisoSpec::nKisoHariTop) - depth / 2;
    if (b->lvlkind1 == 0) level += b->lvlval1;
    // The ends raised to the centre level and moved sideways by their offsets
    // (the plan line is level, so its square cut is the vertical).
    const ZxPoint3d p0 = cs + uvw[2] * level + uvw[1] * fZure[0], p1 = ce + uvw[2] * level + uvw[1] * fZure[1];
    perp_axes(p1 - p0, uvw);
    const double len = norm(p1 - p0);
    const ZxPoint3d m0 = p0 + uvw[0] * (len / 4), m1 = p1 - uvw[0] * (len / 4);
    const double d0 = -(l->lcr[0].depth - depth) / 2, d1 = -(l->lcr[1].depth - depth) / 2;
    KPUT(r->fCntz[1][0], m0);
    KPUT(r->fCntz[1][1], m1);
    KPUT(r->fCntz[0][0], p0 + uvw[2] * d0);
    KPUT(r->fCntz[0][1], m0 + uvw[2] * d0);
    KPUT(r->fCntz[2][0], m1 + uvw[2] * d1);
    KPUT(r->fCntz[2][1], p1 + uvw[2] * d1);
    for (int i = 0; i < 3; ++i) fBuzaiz[i] = uvw[i];
    if (strip) {
        const double shift = -l->nBaseZure() * 0.1, rise = l->nBaseT() * 0.1 / 2 - depth / 2;
        KPUT(r->fBaseCntz[0], KGET(r->fCntz[0][0]) + uvw[1] * shift + ZxPoint3d{0, 0, rise});
        KPUT(r->fBaseCntz[1], KGET(r->fCntz[2][1]) + uvw[1] * shift + ZxPoint3d{0, 0, rise});
    }
}

}  // namespace

int dad_PreGenKisoZure_Hari_GetHorzMove(int inp, double fZure[2])
{
    fZure[0] = fZure[1] = 0;
    const T_kj_inphari* b = inp_beam(inp);
    if (!b) return 1;
    const bool rev = dad_inphari_IsReverse(*b, -1);
    fZure[0] = b->ido[0];
    if ((rev && b->idohoko == 1) || (!rev && b->idohoko == 2)) fZure[0] = -fZure[0];
    const int dir = rev ? -1 : 1;
    if (b->hidos[0] != 0 || b->hidos[1] != 0 || b->hidoe[0] != 0 || b->hidoe[1] != 0)
        dad_PreGenHari_ZureSetSH(inp, dir, fZure);
    else
        fZure[1] = fZure[0];
    return dir;
}

void dad_PreGenKisoHari_ZureSet(int k, int turatype[2], const int turahen[2], const int hashirap[2], double fZure[2])
{
    const T_kj_Kisoh* r = ntb_Kisoh(k);
    const T_kj_inphari* b = r && r->nInpp >= 0 ? inp_beam(r->nInpp) : nullptr;
    if (!b) return;
    const T_kj_KisoGlist* bl = r->nListp >= 0 ? ntb_KisoGlist(r->nListp) : nullptr;
    double box[2][5][2] = {};
    double hlen[2] = {0, 0};
    int idono[2] = {-1, -1}, hhno[2] = {-1, -1};
    const double gs[2] = {b->jzahyo[0][0], b->jzahyo[0][1]}, ge[2] = {b->jzahyo[1][0], b->jzahyo[1][1]};
    for (int i = 0; i < 2; ++i) {
        const T_kj_Kisoh* c = hashirap[i] >= 0 ? ntb_Kisoh(hashirap[i]) : nullptr;
        if (!c && turatype[i] >= 1 && turatype[i] <= 3) turatype[i] = 0;
        if (turatype[i] <= 0 || !c) continue;
        const int hhoko = along_y(ge[0] - gs[0], ge[1] - gs[1]);
        const T_kj_KisoClist* cl = c->nListp >= 0 ? ntb_KisoClist(c->nListp) : nullptr;
        // A column without a list entry has no outline, and a side outside 0 and
        // 1 names no side: the end is left unaligned.
        if (!cl || !bl || (turahen[i] != 0 && turahen[i] != 1)) {
            turatype[i] = 0;
            continue;
        }
        const double size[4] = {cl->size[0] * 0.1, cl->size[1] * 0.1, 0, 0};
        int nt = 0;
        double tvw[KZDAN_POINT_MAX][2] = {};
        qor_kzdan(0, 0, KZM_DIRECT_CODE, size, 0, &nt, tvw);
        const double ca = std::cos(c->dKaiten), sa = std::sin(c->dKaiten);
        const double cx = c->fCntz[0][1][0], cy = c->fCntz[0][1][1];
        for (int p = 0; p < 5; ++p) {
            const double x = tvw[p % std::max(nt, 1)][0], y = tvw[p % std::max(nt, 1)][1];
            box[i][p][0] = cx + x * ca - y * sa;
            box[i][p][1] = cy + x * sa + y * ca;
        }
        hlen[i] = bl->lcr[i].width * 0.5;
        int hen[2], tan[2][2];
        qor_hari_turahen(i, hhoko, gs, ge, box[i], hen, tan);
        idono[i] = hen[turahen[i]];
        const int* t = tan[turahen[i]];
        hhno[i] = turatype[i] == 1 ? t[0] : (turatype[i] == 2 ? t[1] : std::min(t[0], t[1]));
        if (idono[i] == -1) {
            dad_Error_Printf(316, 1, r->nInpp, "dad_PreGenKisoHari_ZureSet", 172, i == 0 ? "始点" : "終点");
            turatype[i] = 0;
        }
    }
    if (hashirap[0] < 0 && hashirap[1] < 0) return;
    if (turatype[0] == 0 && turatype[1] == 0) return;
    if ((turatype[0] == 4 && turatype[1] == 0) || (turatype[0] == 0 && turatype[1] == 4)) return;
    const double ux = ge[0] - gs[0], uy = ge[1] - gs[1], ul = std::hypot(ux, uy);
    const double lx = ul > 0 ? -uy / ul : 0, ly = ul > 0 ? ux / ul : 0;
    double xys[2] = {gs[0], gs[1]}, xye[2] = {ge[0], ge[1]};
    if (std::fabs(fZure[0]) > kTol) xys[0] += lx * fZure[0], xys[1] += ly * fZure[0];
    if (std::fabs(fZure[1]) > kTol) xye[0] += lx * fZure[1], xye[1] += ly * fZure[1];
    if (turatype[0] == 4 || turatype[1] == 4) {
        const int o = turatype[0] == 4 ? 1 : 0;
        double len = 0;
        int irl = 0;
        dad_PreGenHari_ZureSetH(xys, xye, idono[o], hhno[o], turatype[o], hlen[o], box[o], &len, &irl);
        if (irl == 1) fZure[0] += len, fZure[1] += len;
        if (irl == 2) fZure[0] -= len, fZure[1] -= len;
        return;
    }
    int mode = 0;
    if (turatype[0] == turatype[1]) mode = 1;
    else if (turatype[0] != 0 && turatype[1] != 0) mode = turatype[0] == 3 || turatype[1] == 3 ? 4 : 5;
    else mode = turatype[0] == 3 || turatype[1] == 3 ? 2 : 3;
    double len[2] = {0, 0};
    int irl[2] = {0, 0};
    dad_PreGenHari_ZureSetT(mode, xys, xye, hlen, idono, hhno, turatype, box[0], box[1], len, irl);
    for (int j = 0; j < 2; ++j) {
        if (irl[j] == 1) fZure[j] += len[j];
        if (irl[j] == 2) fZure[j] -= len[j];
    }
}

void dad_PreGenCenter_KisoHari(int k, const double fZure[2], ZxVector3d fBuzaiz[3])
{
    center(0, 0, k, fZure, fBuzaiz);
}

void dad_PreGenCenter_KisoNuno(double fKisoMinZ, int k, const double fZure[2], ZxVector3d fBuzaiz[3])
{
    center(1, fKisoMinZ, k, fZure, fBuzaiz);
}
