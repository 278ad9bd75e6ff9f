// qor_Ctoriai: the attachment point and plane of a member line on a side of
// a column (round columns included), with the attachment code of that side.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {
using namespace ntbvec;

// The foot of q on the plane (o, n); n a unit vector.
ZxPoint3d foot(const ZxPoint3d& q, const ZxPoint3d& o, const ZxVector3d& n)
{
    return add(q, n, -dot(sub(q, o), n));
}

// Whether the member line meets side hen between the two diaphragms of the
// panel zone at the column's finishing end (their reference points projected
// on the side, with the batch tolerance).
bool between_diaphragms(int colm, int hen, const ZxPoint3d& senp, const ZxVector3d& senv, double alw)
{
    int nU = -1, nD = -1;
    qor_ColmDia(colm, &nU, &nD);
    if (nU < 0 || nD < 0 || nU == nD) return false;
    const T_kj_diadetail* du = ntb_diadetail(nU);
    const T_kj_diadetail* dd = ntb_diadetail(nD);
    if (du == nullptr || dd == nullptr) return false;
    double r[3], n[3];
    qor_colmsokumen(colm, hen, 0, r, n);
    // The reference points by value: the diaphragm record is packed.
    const ZxPoint3d xu{du->xyz[0], du->xyz[1], du->xyz[2]}, xd{dd->xyz[0], dd->xyz[1], dd->xyz[2]};
    const ZxPoint3d fU = foot(xu, pt(r), pt(n));
    const ZxPoint3d fD = foot(xd, pt(r), pt(n));
    ZxPoint3d p2{};
    if (zxe030a(pt(r), pt(n), senp, senv, alw, &p2) != 0) return false;
    return fD.z - qor::kTolBatch <= p2.z && p2.z <= fU.z + qor::kTolBatch;
}

// The form of a steel code's group (0 for none).
int code_form(int kcode)
{
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(_KQ(kcode, _KZM), &syu, &kjo, &mai);
    return kjo;
}
}  // namespace

int qor_Ctoriai(int ins, int colm, int hen, const double* senp, const double* senv, double clear, double alw,
                double t, const double* refp, double* xp, double* xv)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    for (int k = 0; k < 3; ++k) {
        xp[k] = senp[k];
        xv[k] = senv[k];
    }
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return -1;
    }
    const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
    const int kjo = l != nullptr ? code_form(l->kcode) : 0;
    const bool srcflg = c->SRC == 'C';
    const ZxPoint3d sp = pt(senp);
    const ZxVector3d sv = pt(senv);

    if (kjo == KZM_KJO_PIPE && hen < 0) {
        ZxPoint3d pts[2]{};
        ZxVector3d dirs[2]{};
        const int k = zx_line_circle_intersect3d(sp, sv, l->size[0][0] / 2 + clear, pt(c->cntz), pt(c->buzaiz[0]),
                                                 qor::kSingle0_01, qor::kSingle0_001, pts, dirs);
        int ir = -1;
        if (k == 1) {
            put(pts[0], xp);
            ir = 0;
        } else if (k == 2) {
            const int pick = dot(sub(pts[1], pts[0]), sv) > 0.0 ? 0 : 1;
            put(pts[pick], xp);
            put(dirs[pick], xv);
            ir = 0;
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "round colm(%d) k(%d) ir(%d)\n", colm, k, ir);
        QOR_DB_OUT;
        return ir;
    }

    double r[3], n[3];
    qor_colmsokumen(colm, hen, 0, r, n);
    const int between = between_diaphragms(colm, hen, sp, sv, alw) ? 1 : 0;
    qor_colmsokumen(colm, hen, between, r, n);
    for (int k = 0; k < 3; ++k) xv[k] = n[k];

    const bool hform = kjo == KZM_KJO_H || kjo == KZM_KJO_CT;
    int code = 0;
    if (!hform) {
        code = 0;
    } else if (hen % 2 != 0) {
        code = hen == 1 ? 2 : hen == 3 ? 1 : 0;
    } else if (srcflg) {
        code = (hen == 2 && _KQ(l->kcode2, _KZM) != 0) || (hen == 0 && _KQ(l->kcode3, _KZM) != 0) ? 1 : 0;
    } else {
        ZxPoint3d q{};
        if (zxe030a(pt(r), pt(n), pt(refp), sv, alw, &q) != 0) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "colm(%d) hen(%d): refp line parallel\n", colm, hen);
            QOR_DB_OUT;
            return -1;
        }
        const double qa[3] = {q.x, q.y, q.z};
        qor_colm_fside(colm, qa, t, qor::kTolBatch, &code);
        if (ins == 1 && (code == 1 || code == 2)) ins = 0;
    }

    // The face met: the side moved out by the clearance, or, where asked,
    // the web face beside the column axis.
    ZxPoint3d o{};
    if (!hform || hen % 2 != 0 || ins == 0 || srcflg) {
        o = add(pt(r), pt(n), clear);
    } else {
        double h = l->size[0][2] / 2 + clear;
        if (hen == 2) h = -h;
        o = add(pt(c->cntz), pt(c->buzaiz[1]), h);
    }
    ZxPoint3d x{};
    if (zxe030a(o, pt(n), sp, sv, alw, &x) != 0) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "colm(%d) hen(%d): member line parallel\n", colm, hen);
        QOR_DB_OUT;
        return -1;
    }
    put(x, xp);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm(%d) hen(%d) between(%d) code(%d)\n", colm, hen, between, code);
    QOR_DB_OUT;
    return code;
}
