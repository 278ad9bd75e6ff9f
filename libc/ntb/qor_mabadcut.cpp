// qor_mabadcut: the point where a stud reaches the diaphragm level of a
// beam end.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

void qor_mabadcut(int hari, int maba, int lr, int fix, double* diap)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_hashirah* c = ntb_hashirah(maba);
    if (h == nullptr || c == nullptr || (lr != 0 && lr != 1)) {
        QOR_DB_OUT;
        return;
    }
    int UDhunch = 0;
    qor_hunchari(hari, lr, &UDhunch);
    int nj = 0;
    double jlen[4] = {};
    int jinfo[4][2] = {};
    qor_harijntsort2(hari, &nj, jlen, jinfo);
    double shf = 0, hlen = 0, jl = 0, fe = 0;
    int ecode = 0;
    qor_bracketL(c->SRC == 'C' ? 1 : 0, hari, lr, nj, jlen, &shf, &hlen, &jl, &fe, &ecode);
    if (UDhunch != 1) shf = fe;

    ZxVector3d u = pt(h->buzaiz[lr][0]);
    if (lr != 0) u = neg(u);
    double qq[3] = {};
    qor_hari_point(hari, 0, lr, 1, qq);
    ZxPoint3d gp = pt(qq);
    if (fix != 0) {
        gp = add(pt(qq), u, shf);
    } else {
        // Without a configured diaphragm point the end point stands in.
        double uv[3], g[3];
        put(u, uv);
        put(gp, g);
        qor_diapoint(maba, hari, lr, qq, uv, -2, 1, g);
        gp = pt(g);
    }
    ZxPoint3d p{};
    if (zxe030a(gp, ZxVector3d{0.0, 0.0, 1.0}, pt(c->cntz), pt(c->buzaiz[0]), 1e-6, &p) == 0) put(p, diap);
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "hari,maba,lr,fix,UDhunch,shf=%d %d %d %d %d %f\n", hari, maba, lr, fix,
                   UDhunch, shf);
        qor_printf(1, __FILE__, __LINE__, "diap=%f %f %f\n", diap[0], diap[1], diap[2]);
    }
    QOR_DB_OUT;
}
