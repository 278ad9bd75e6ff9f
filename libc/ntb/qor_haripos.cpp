// qor_haripos: the position code of a point on a beam, with the bracket and
// haunch codes of its end zones.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
// The bracket and haunch code of end seflg for a point s from that end's grid
// point: 1 past the bracket's haunch zone, 3 within the haunch proper, else
// 0. Both distances are reduced by the start's grid offset rl, for either end.
int end_piece(int hari, int seflg, int nj, const double* jlen, double s, double rl)
{
    double shf = 0.0, hunc = 0.0, leng = 0.0, fe = 0.0;
    int ecode = -1;
    qor_bracketL(0, hari, seflg, nj, jlen, &shf, &hunc, &leng, &fe, &ecode);
    const T_kj_comspec* cs = ntb_comspec();
    const double inphan = cs != nullptr && cs->hunchset == 1 ? shf + leng - hunc : hunc;
    double hanlen = 0.0;
    qor_hanchi_kyori(0, hari, seflg, shf, hunc, leng, fe, inphan, &hanlen);
    int add = s > hanlen - rl + qor::kTolBatch ? 1 : 0;
    int UDhunch = 0;
    if (qor_hanchi_kyori(1, hari, seflg, shf, hunc, leng, fe, 0.0, &hanlen) == 0 &&
        qor_hunchari(hari, seflg, &UDhunch) != 0 && s < hanlen - rl)
        add = 3;
    return add;
}
}  // namespace

int qor_haripos(int hari, const double* p)
{
    const int zone = qor_haripos_zone(hari, p);
    if (zone != 0 && zone != 10) return zone;
    QOR_DB_IN;
    const T_kj_harih* hr = ntb_harih(hari);
    const bool gas = qor_bit_get(hr->buzaiflg[0], 4) != 0;
    double bzl = 0.0, gsl = 0.0, rl = 0.0;
    qor_harifuseL(hari, gas ? 1 : 0, &bzl, &gsl);
    qor_harikijun(hari, 0, &rl);
    int nj = 0;
    double jlen[QOR_BEAM_JOINTS];
    int jinfo[QOR_BEAM_JOINTS][2];
    qor_harijntsort2(hari, &nj, jlen, jinfo);
    // The station from the start grid point, as the zone took it.
    const double* c0 = hr->cntz[0];
    double dx = hr->cntz[1][0] - c0[0], dy = hr->cntz[1][1] - c0[1];
    const double dl = std::hypot(dx, dy);
    if (dl > 0.0) {
        dx /= dl;
        dy /= dl;
    }
    const double sl = (p[0] - c0[0]) * dx + (p[1] - c0[1]) * dy - rl;
    const int seflg = zone == 0 ? 0 : 1;
    const int pos = zone + end_piece(hari, seflg, nj, jlen, seflg == 0 ? sl : bzl - sl, rl);
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari=%d sl=%f bzl=%f pos=%d\n", hari, sl, bzl, pos);
    QOR_DB_OUT;
    return pos;
}
