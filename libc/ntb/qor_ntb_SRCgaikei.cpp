// qor_ntb_SRCgaikei: the outline of the steel skeleton of an SRC column on
// three horizontal planes. Each present steel gives one side: the main steel
// its two flange sides (0 at +y, 2 at -y), the third steel side 1 (+x) and
// the second side 3 (-x), each turned by its angle. A side is a line pair:
// cline at the steel's full extent, cline2 at the extent within the column
// base. Sides are taken in order 0, 1, 2, 3, each line from its first end
// to its second, so that the outline runs clockwise.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Line {
    double a[2];  // first end (+zure)
    double b[2];  // second end (-zure)
};

void turn2(double* p, double c, double s)
{
    const double x = p[0], y = p[1];
    p[0] = x * c - y * s;
    p[1] = x * s + y * c;
}

// The four sides of the bounding rectangle of the lines' ends, clockwise from
// the corner of largest x and y.
int bounding(const Line* l, int n, Line* out)
{
    double x0 = l[0].a[0], x1 = x0, y0 = l[0].a[1], y1 = y0;
    for (int i = 0; i < n; ++i)
        for (const double* p : {l[i].a, l[i].b}) {
            x0 = std::min(x0, p[0]);
            x1 = std::max(x1, p[0]);
            y0 = std::min(y0, p[1]);
            y1 = std::max(y1, p[1]);
        }
    const double c[4][2] = {{x1, y1}, {x1, y0}, {x0, y0}, {x0, y1}};
    for (int k = 0; k < 4; ++k) {
        out[k].a[0] = c[k][0];
        out[k].a[1] = c[k][1];
        out[k].b[0] = c[(k + 1) % 4][0];
        out[k].b[1] = c[(k + 1) % 4][1];
    }
    return 4;
}

}  // namespace

void qor_ntb_SRCgaikei(int mode, int kaiten, int iglobal, int hashirahp, int* gc,
                       double (*gaikei)[SRC_GAIKEI_POINTS][3], int* dropped)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "mode, kaiten = %d, %d\n", mode, kaiten);
        qor_printf(2, __FILE__, __LINE__, "iglobal, hashirahp=%d, %d\n", iglobal, hashirahp);
    }
    *gc = 0;
    *dropped = 0;
    const T_kj_hashirah* c = hashirahp >= 0 ? ntb_hashirah(hashirahp) : nullptr;
    const T_kj_hashiralist* l = c && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    if (!l) {
        QOR_DB_OUT;
        return;
    }
    const int m = mode % 10;
    const bool startlate = mode / 10 % 10 == 1;
    std::int16_t ss[2][3][6];
    double fs[2][3][6];
    double drop = 0, dist[4] = {};
    const int present = qor_ntb_SRCsize(c->clistp, l->basep, ss, fs, &drop, dist);
    const bool base = l->basep >= 0 && ntb_chukyaku(l->basep) != nullptr;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hashirahp, clist, base=%d, %d, %d\n", hashirahp, c->clistp, l->basep);

    double pp[3][3];
    for (int k = 0; k < 3; ++k) {
        pp[0][k] = c->cutp[0][k];
        pp[1][k] = c->cutp[1][k];
        pp[2][k] = c->cutp[0][k];
    }
    const double uu[3] = {0, 0, 1};
    double ww[2] = {0, 1};
    double vv[2] = {1, 0};
    if (base && std::fabs(drop) > qor::kTolBatch && c->storif[0] == 10 && c->storif[1] < 0) {
        *dropped = 1;
        for (int k = 0; k < 3; ++k) pp[2][k] += drop * uu[k];
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "uu=%.2f, %.2f, %.2f\n", uu[0], uu[1], uu[2]);
        for (int k = 0; k < 3; ++k) qor_printf(2, __FILE__, __LINE__, "pp[%d]=%.2f, %.2f, %.2f\n", k, pp[k][0], pp[k][1], pp[k][2]);
    }

    const double(&f)[3][6] = fs[0];
    Line cline[4], cline2[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        double dir[2];          // outward direction of the side
        double fsize, wsize2;   // distances of cline and cline2 along it
        double zure;            // half length across
        double shift = 0;       // move along ww
        if (i == 0 || i == 2) {
            dir[0] = 0;
            dir[1] = i == 0 ? 1 : -1;
            fsize = f[0][0] / 2;
            if (m == 2) fsize -= f[0][3];
            // Without a base the far line is the steel's own extent.
            wsize2 = base ? fsize - dist[i == 0 ? 0 : 1] : fsize;
            zure = f[0][1] / 2;
        } else {
            const int k = i == 1 ? 2 : 1;  // the third steel on side 1, the second on side 3
            if ((k == 1 && present % 10 != 1) || (k == 2 && present / 10 != 1)) continue;
            dir[0] = i == 1 ? 1 : -1;
            dir[1] = 0;
            double deg = l->furikaku(k - 1);
            if (std::fabs(deg) <= qor::kTolBatch) deg = 0;
            const double a = deg * std::numbers::pi / 180.0;
            if (deg != 0) turn2(dir, std::cos(-a), std::sin(-a));
            if (trace) qor_printf(2, __FILE__, __LINE__, "cvec=%f, %f,  kakudo(%f)\n", dir[0], dir[1], deg);
            const double web = f[0][2] / 2 / std::cos(a);
            const double nige = f[k][2] / 2 * std::fabs(std::tan(a));
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, "主材ｳｪﾌﾞ厚(%f)\n", web);
                qor_printf(2, __FILE__, __LINE__, "従材逃げ(%f)\n", nige);
                qor_printf(2, __FILE__, __LINE__, "主材ｳｪﾌﾞ厚+従材逃げ(%f)\n", web + nige);
            }
            fsize = f[k][0];
            if (m == 2) fsize -= f[k][3];
            wsize2 = base ? fsize - dist[i == 1 ? 3 : 2] : f[k][0];
            fsize += web + nige;
            wsize2 += web + nige;
            zure = f[k][1] / 2;
            const double cc = (l->shin + l->zure[k - 1]) / 10.0;
            if (std::fabs(cc) > qor::kTolBatch) shift = cc;
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "fsize, wsize, wsize2, zure = %.2f, %.2f, %.2f, %.2f\n", fsize, fsize, wsize2, zure);
        // Across the side, counter-clockwise: the first end (+zure) comes
        // first when the sides are walked clockwise.
        const double across[2] = {-dir[1], dir[0]};
        for (int w = 0; w < 2; ++w) {
            Line& ln = w == 0 ? cline[n] : cline2[n];
            const double d = w == 0 ? fsize : wsize2;
            for (int k = 0; k < 2; ++k) {
                const double mid = dir[k] * d + ww[k] * shift;
                ln.a[k] = mid + across[k] * zure;
                ln.b[k] = mid - across[k] * zure;
            }
        }
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "cline[%d](%.2f, %.2f)-(%.2f, %.2f)\n", n, cline[n].a[0], cline[n].a[1], cline[n].b[0], cline[n].b[1]);
            qor_printf(2, __FILE__, __LINE__, "cline2[%d](%.2f, %.2f)-(%.2f, %.2f)\n", n, cline2[n].a[0], cline2[n].a[1], cline2[n].b[0], cline2[n].b[1]);
        }
        ++n;
    }

    if (kaiten != 0) {
        const double ang = kaiten == 1 ? c->kaiten2 : c->kaiten;
        if (trace) qor_printf(2, __FILE__, __LINE__, "kaiten(%f), kaiten2(%f)\n", c->kaiten, c->kaiten2);
        const double co = std::cos(ang), si = std::sin(ang);
        for (int i = 0; i < n; ++i)
            for (Line* ln : {&cline[i], &cline2[i]}) {
                turn2(ln->a, co, si);
                turn2(ln->b, co, si);
            }
        turn2(ww, co, si);
        turn2(vv, co, si);
        if (trace) qor_printf(2, __FILE__, __LINE__, "vv = %f, %f, %f\n", vv[0], vv[1], 0.0);
    }
    if (iglobal != 0) {
        const double dx = iglobal == 1 ? c->zahyo2[0] : c->zure[0];
        const double dy = iglobal == 1 ? c->zahyo2[1] : c->zure[1];
        for (int i = 0; i < n; ++i)
            for (Line* ln : {&cline[i], &cline2[i]}) {
                ln->a[0] += dx;
                ln->a[1] += dy;
                ln->b[0] += dx;
                ln->b[1] += dy;
            }
    }
    if (m == 1) {
        Line r1[4], r2[4];
        bounding(cline, n, r1);
        bounding(cline2, n, r2);
        for (int i = 0; i < 4; ++i) {
            cline[i] = r1[i];
            cline2[i] = r2[i];
        }
        n = 4;
    }

    // Projection: each end straight along uu onto the horizontal plane.
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        const Line* lines = p == 0 ? cline2 : cline;
        count = 0;
        auto add = [&](const double* q) {
            gaikei[p][count][0] = q[0];
            gaikei[p][count][1] = q[1];
            gaikei[p][count][2] = pp[p][2];
            ++count;
        };
        for (int i = 0; i < n; ++i) {
            if (!(startlate && i == 0 && m != 1)) add(lines[i].a);
            if (m != 1) add(lines[i].b);
        }
        if (startlate && m != 1 && n > 0) add(lines[0].a);
        for (int k = 0; k < 3; ++k) gaikei[p][count][k] = gaikei[p][0][k];
        ++count;
    }
    *gc = count;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "gc(%d)\n", *gc);
        for (int p = 0; p < 3; ++p)
            for (int j = 0; j < *gc; ++j)
                qor_printf(2, __FILE__, __LINE__, "gaikei[%d][%d]=%.2f, %.2f, %.2f\n", p, j, gaikei[p][j][0], gaikei[p][j][1], gaikei[p][j][2]);
    }
    QOR_DB_OUT;
}
