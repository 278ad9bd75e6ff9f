// qor_hari_flange: the flange bands of the beams at a panel zone and where
// each beam's flanges lie against them.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

using namespace ntbvec;

namespace {
constexpr int kSlots = 8;
constexpr double kTol = 0.1;

// The column a beam end is attached to: through its panel zone, else a
// column or stud attachment; -1 none.
int end_column(int hari, int lr)
{
    int pz = -1;
    qor_hariPZ(hari, lr, &pz);
    if (pz >= 0) {
        int u = -1, d = -1, c = -1;
        qor_PZcolm(pz, &u, &d, &c);
        return c;
    }
    int kind = -1, tori = -1;
    qor_haritori(hari, lr, &kind, &tori);
    return kind == 1 || kind == 2 ? tori : -1;
}

bool counts(int fix, int kjo) { return (fix != 0 && fix != 4) || kjo == 1 || kjo == 32; }
bool inside(double d, const double* zone) { return zone[0] - kTol < d && d < zone[1] + kTol; }
}  // namespace

int qor_hari_flange(int pzno, const int* hari, int* lr, int* fix, int (*ftype)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int ucolm = -1, dcolm = -1, colm = -1;
    const int node = qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
    const T_kj_setten* st = node >= 0 ? ntb_setten(node) : nullptr;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const int kjo = c != nullptr ? qor_colm_keijyo(colm) : 0;
    const bool src = c != nullptr && c->SRC == 'C';
    if (trace) qor_printf(2, __FILE__, __LINE__, "pzno,node,colm,kjo,src=%d %d %d %d %d\n", pzno, node, colm, kjo, src);

    int pzflg = 0, nd = 0;
    double zone[2][2] = {};
    double d[kSlots][2] = {};
    for (int i = 0; i < kSlots; ++i) {
        lr[i] = fix[i] = -1;
        ftype[i][0] = ftype[i][1] = -1;
        const T_kj_harih* h = hari[i] >= 0 ? ntb_harih(hari[i]) : nullptr;
        if (h == nullptr) continue;
        lr[i] = st != nullptr ? qor_bit_get(st->dir, static_cast<unsigned>(i)) : 0;
        const bool yoko = qor_hari_yoko(*h) != 0;
        fix[i] = src && yoko ? 0 : qor_fixorpin(hari[i], lr[i]);
        if (fix[i] == 4) continue;
        if (c == nullptr || end_column(hari[i], lr[i]) != colm) continue;
        if (fix[i] != 0) pzflg = 1;
        if (fix[i] == 2 || fix[i] == 3) fix[i] = 1;
        if (yoko || !counts(fix[i], kjo)) continue;
        const int slot = qor_hari_LCR(h->glist, lr[i]);
        const T_kj_harilist* l = h->glist >= 0 ? ntb_harilist(h->glist) : nullptr;
        const double tf = l != nullptr && slot >= 0 && slot <= 2 ? l->size[slot][3] : 0.0;
        for (int k = 0; k < 2; ++k) {
            const int face = k == 0 ? 1 : 0;
            double p[3] = {};
            qor_hari_point(hari[i], k, lr[i], face, p);
            ZxPoint3d q = pt(p);
            zxe030a(pt(p), pt(h->buzaiz[lr[i]][2]), pt(c->cntz), pt(c->buzaiz[0]), 1e-9, &q);
            if (nd == 0) {
                zone[k][0] = q.z - tf;
                zone[k][1] = q.z;
            } else {
                qor_dia_zone(face, q.z - tf, q.z, kTol, zone[k]);
            }
            d[i][k] = q.z - tf / 2.0;
        }
        ++nd;
    }
    if (nd > 0) {
        for (int i = 0; i < kSlots; ++i) {
            const T_kj_harih* h = hari[i] >= 0 ? ntb_harih(hari[i]) : nullptr;
            if (h == nullptr || qor_hari_yoko(*h) != 0 || !counts(fix[i], kjo)) continue;
            ftype[i][0] = inside(d[i][0], zone[0]) ? 0 : 2;
            ftype[i][1] = inside(d[i][1], zone[1]) ? 1 : 2;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "nd,pzflg,zone=%d %d %f %f %f %f\n", nd, pzflg, zone[0][0], zone[0][1], zone[1][0], zone[1][1]);
    QOR_DB_OUT;
    return pzflg;
}
