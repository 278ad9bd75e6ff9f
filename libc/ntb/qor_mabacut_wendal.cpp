// qor_mabacut_wendal: a skewed cut plane of a stud end through the corners
// of its section under a beam face, with its clearance.
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

void qor_mabacut_wendal(int cuttype, const double* hp, const double* hv, int colm, int seflg, double* cutp,
                        double* cutv, double* clr)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "cuttype,colm,seflg=%d %d %d\n", cuttype, colm, seflg);
    *clr = 0.0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return;
    }
    constexpr double tol = static_cast<double>(0.001f);
    double clear = 0.0;
    qor_colmjnt_clear(colm, 1, c->clistp, seflg, &clear);
    ZxVector3d uu = pt(c->buzaiz[0]);
    if (seflg == 1) uu = neg(uu);
    const ZxPoint3d o = pt(c->cntz);
    const ZxVector3d n = pt(hv);
    ZxPoint3d qq = add(pt(hp), n, clear);
    double wk[COLM_LEVEL_POINT_MAX][3] = {};
    int nt = 0;
    qor_colmglvdan(1, 0, 0, colm, &nt, wk);
    ZxPoint3d pp[4]{};
    bool parallel = nt < 4;
    for (int i = 0; i < 4 && !parallel; ++i) parallel = zxe030a(qq, n, pt(wk[i]), uu, tol, &pp[i]) != 0;
    if (parallel) {
        // A corner line along the beam face: the stud's own square cut, no clearance.
        put(o, cutp);
        put(uu, cutv);
        if (trace) qor_printf(1, __FILE__, __LINE__, "parallel: the stud's axis plane\n");
        QOR_DB_OUT;
        return;
    }
    const ZxVector3d e1 = cuttype == 2 ? dir(pt(wk[0]), pt(wk[3])) : dir(pt(wk[0]), pt(wk[1]));
    const ZxVector3d e2 = cuttype == 2 ? dir(pp[0], pp[1]) : dir(pp[0], pp[3]);
    ZxVector3d v = cross(e1, e2);
    if (dot(uu, v) < 0.0) v = neg(v);
    v = unit(v);
    double best = -1000000.0;
    for (int i = 0; i < 4; ++i) {
        const double s = dot(sub(pp[i], pt(wk[i])), uu);
        if (s > best) {
            best = s;
            qq = pp[i];
        }
    }
    ZxPoint3d cp = o, q0 = o;
    zxe030a(qq, v, o, uu, tol, &cp);
    zxe030a(pt(hp), n, o, uu, tol, &q0);
    put(cp, cutp);
    put(v, cutv);
    const ZxVector3d d = sub(cp, q0);
    *clr = dot(d, v) < 0.0 ? -len(d) : len(d);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "cutp=%f %f %f\n", cutp[0], cutp[1], cutp[2]);
        qor_printf(1, __FILE__, __LINE__, "cutv=%f %f %f\n", cutv[0], cutv[1], cutv[2]);
        qor_printf(1, __FILE__, __LINE__, "clr=%f\n", *clr);
    }
    QOR_DB_OUT;
}
