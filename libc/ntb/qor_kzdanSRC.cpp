// qor_kzdanSRC: the plan boxes of the concrete of an SRC column: the body and
// its two joint parts, in the column's plan frame or placed in plan.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>
#include <numbers>

namespace {
void turn(double (*box)[2], double a)
{
    const double c = std::cos(a), s = std::sin(a);
    for (int j = 0; j < 5; ++j) {
        const double x = box[j][0], y = box[j][1];
        box[j][0] = x * c - y * s;
        box[j][1] = x * s + y * c;
    }
}
}  // namespace

int qor_kzdanSRC(int mode, int kind, int colm, int* cgaic, double (*cgai)[5][2])
{
    QOR_DB_IN;
    for (int k = 0; k < 3; ++k) cgaic[k] = 0;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const T_kj_hashiralist* l = c && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    if (!l) {
        QOR_DB_OUT;
        return 1;
    }
    const double s = l->shin / 10.0, D = l->ssize[0] / 10.0, W = l->ssize[1] / 10.0, C = l->ssize[2] / 10.0;
    const double body[5][2] = {{W / 2, D / 2 - s}, {W / 2, -D / 2 - s}, {-W / 2, -D / 2 - s}, {-W / 2, D / 2 - s},
                               {W / 2, D / 2 - s}};
    for (int j = 0; j < 5; ++j) {
        cgai[0][j][0] = body[j][0];
        cgai[0][j][1] = body[j][1];
    }
    cgaic[0] = 5;
    for (int p = 0; p < 2; ++p) {
        if (c->srcj[p] == 0) continue;
        const std::int16_t* fs = p == 0 ? l->ssize2 : l->ssize3;
        double f[4];
        for (int i = 0; i < 4; ++i) f[i] = fs[i] / 10.0;
        const double G = p == 0 ? 1.0 : -1.0;
        const double a = -l->furikaku(p) * std::numbers::pi / 180.0;
        const double u = std::fabs(std::tan(a)) * f[2] / 2 + (C / 2) / std::fabs(std::cos(a));
        const double t = u + f[0];
        double nearv, farv, h;
        switch (kind) {
        case 0: nearv = u; farv = t; h = f[1] / 2; break;
        case 1: nearv = u; farv = t - f[3]; h = f[2] / 2; break;
        case 2: nearv = u; farv = t - f[3]; h = f[1] / 2; break;
        case 7: nearv = t - f[3]; farv = t; h = f[1] / 2; break;
        default: continue;  // no joint-part box for another kind
        }
        double (*box)[2] = cgai[p + 1];
        const double pts[5][2] = {{-G * farv, G * h}, {-G * nearv, G * h}, {-G * nearv, -G * h}, {-G * farv, -G * h},
                                  {-G * farv, G * h}};
        for (int j = 0; j < 5; ++j) {
            box[j][0] = pts[j][0];
            box[j][1] = pts[j][1];
        }
        if (std::fabs(static_cast<float>(a)) > 0.001f) turn(box, a);
        cgaic[p + 1] = 5;
    }
    for (int k = 0; k < 3; ++k) {
        if (cgaic[k] == 0) continue;
        turn(cgai[k], c->kaiten2);
        if (mode != 0)
            for (int j = 0; j < 5; ++j) {
                cgai[k][j][0] += c->zure[0];
                cgai[k][j][1] += c->zure[1];
            }
    }
    QOR_DB_OUT;
    return 0;
}
