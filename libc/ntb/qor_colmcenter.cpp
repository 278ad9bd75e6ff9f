// qor_colmcenter, qor_colmcenterSRC: the centre and axes of a column, and
// the steel centres and axes of an SRC column at its two ends.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_transform.h"
#include "libc/db/qor_db.h"

#include <cmath>
#include <numbers>

void qor_colmcenter(int colm, double* cen, double* u, double* v, double* w)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colmno=%d\n", colm);
    for (int k = 0; k < 3; ++k) cen[k] = u[k] = v[k] = w[k] = 0.0;
    if (const T_kj_hashirah* c = ntb_hashirah(colm); c != nullptr) {
        const double zah[6] = {c->zahyo[0][0], c->zahyo[0][1], c->zahyo[0][2],
                               c->zahyo[1][0], c->zahyo[1][1], c->zahyo[1][2]};
        qor_Ccenter(zah, c->zure, c->kaiten2, cen, u, v, w);
        const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
        if (c->SRC == 'C' && l != nullptr) {
            const double shin = qor_flavour_div(l->shin, 10.0);
            if (trace) qor_printf(2, __FILE__, __LINE__, "SRCの芯ｽﾞﾚ(%f)\n", shin);
            for (int k = 0; k < 3; ++k) cen[k] -= shin * w[k];
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "cen=%f %f %f\n", cen[0], cen[1], cen[2]);
        qor_printf(2, __FILE__, __LINE__, "u=%f %f %f\n", u[0], u[1], u[2]);
        qor_printf(2, __FILE__, __LINE__, "v=%f %f %f\n", v[0], v[1], v[2]);
        qor_printf(2, __FILE__, __LINE__, "w=%f %f %f\n", w[0], w[1], w[2]);
    }
    QOR_DB_OUT;
}

namespace {
ZxVector3d vec(const double* d) { return {d[0], d[1], d[2]}; }

void put(double* d, const ZxVector3d& v)
{
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
}

// The steel at one end: its base point moved by the end's offset, its axes
// (the column axis; the negated second axis turned by the swing angle; that
// turned by -90 degrees) and its centre. d1 the shared web value, d2 and d3
// the end's two further values (tenths).
void end_steel(const T_kj_hashirah& c, const double* cen1, double zure, double furikaku, int d1, int d2, int d3,
               double* cen, double (*axes)[3])
{
    const double* w3 = c.buzaiz[2];
    double b0[3];
    for (int k = 0; k < 3; ++k) b0[k] = cen1[k] + w3[k] * zure;
    const ZxVector3d axis = vec(c.buzaiz[0]);
    const double a = -furikaku * std::numbers::pi / 180.0;
    const ZxVector3d neg{-c.buzaiz[1][0], -c.buzaiz[1][1], -c.buzaiz[1][2]};
    ZxVector3d a2{}, a1{};
    zx_rotate_axis3d(neg, axis, std::sin(a), std::cos(a), &a2);
    zx_rotate_axis3d(a2, axis, -1.0, 0.0, &a1);
    put(axes[0], axis);
    put(axes[1], a1);
    put(axes[2], a2);
    const double off = std::tan(a) * qor_flavour_div(d3, 20.0) + qor_flavour_div(d1, 20.0) / std::cos(a) +
                       qor_flavour_div(d2, 20.0);
    for (int k = 0; k < 3; ++k) cen[k] = b0[k] + axes[2][k] * off;
}
}  // namespace

void qor_colmcenterSRC(int colm, double* cen1, double* cen2, double (*buzaiz2)[3], double* cen3,
                       double (*buzaiz3)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colmno(%d)\n", colm);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (c != nullptr && l != nullptr && c->SRC == 'C') {
        const double shin = qor_flavour_div(l->shin, 10.0);
        for (int k = 0; k < 3; ++k) cen1[k] = c->cntz[k] + c->buzaiz[2][k] * shin;
        if (c->srcj[0] == 1) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "kakudo(%f), furikaku[0](%f)\n", -l->furikaku(0), l->furikaku(0));
            end_steel(*c, cen1, qor_flavour_div(l->zure[0], 10.0), l->furikaku(0), l->ssize[2], l->ssize2[0],
                      l->ssize2[2], cen2, buzaiz2);
        }
        if (c->srcj[1] == 1) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "kakudo(%f), furikaku[0](%f)\n", -l->furikaku(1), l->furikaku(0));
            end_steel(*c, cen1, qor_flavour_div(l->zure[1], 10.0), l->furikaku(1), l->ssize[2], l->ssize3[0],
                      l->ssize3[2], cen3, buzaiz3);
        }
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "cen1=%.2f, %.2f, %.2f\n", cen1[0], cen1[1], cen1[2]);
            qor_printf(2, __FILE__, __LINE__, "buzaiz2[2]=%.2f, %.2f, %.2f\n", buzaiz2[2][0], buzaiz2[2][1], buzaiz2[2][2]);
            qor_printf(2, __FILE__, __LINE__, "cen3=%.2f, %.2f, %.2f\n", cen3[0], cen3[1], cen3[2]);
            for (int i = 0; i < 3; ++i)
                qor_printf(2, __FILE__, __LINE__, "buzaiz3[%d]=%.2f, %.2f, %.2f\n", i, buzaiz3[i][0], buzaiz3[i][1],
                           buzaiz3[i][2]);
        }
    }
    QOR_DB_OUT;
}
