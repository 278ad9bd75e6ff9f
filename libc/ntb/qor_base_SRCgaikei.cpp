// qor_base_SRCgaikei: the concrete outline of an SRC column base around the
// lines of its steel.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_combine.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>
#include <vector>

namespace {
struct Seg {
    ZxPoint2d a, b;
};

double dist2(const ZxPoint2d& p, const ZxPoint2d& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The distance of p from the infinite line through a and b (0 for a == b).
double line_dist(const ZxPoint2d& p, const ZxPoint2d& a, const ZxPoint2d& b)
{
    const double l = dist2(a, b);
    if (l == 0.0) return dist2(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l;
}
}  // namespace

void qor_base_SRCgaikei(int colm, int rotflg, int angflg, int gc, const double (*ctz)[2], int bmax, int* nbt,
                        double (*bxy)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *nbt = 0;
    const T_kj_comspec* cs = ntb_comspec();
    const double udde = cs != nullptr ? cs->src_udde : 0.0;
    const double lrde = cs != nullptr ? cs->src_lrde : 0.0;
    const double cham = cs != nullptr ? cs->src_chamfer : 0.0;
    const double tol = qor::kTolBatch;

    // The steel lines moved to their left and extended at both ends.
    std::vector<Seg> line;
    for (int j = 0; 2 * j + 1 < gc; ++j) {
        const ZxPoint2d s{ctz[2 * j][0], ctz[2 * j][1]}, e{ctz[2 * j + 1][0], ctz[2 * j + 1][1]};
        const double l = dist2(s, e);
        const ZxVector2d u = l > 0.0 ? ZxVector2d{(e.x - s.x) / l, (e.y - s.y) / l} : ZxVector2d{0.0, 0.0};
        const ZxVector2d n{-u.y, u.x};
        line.push_back({{s.x - lrde * u.x + udde * n.x, s.y - lrde * u.y + udde * n.y},
                        {e.x + lrde * u.x + udde * n.x, e.y + lrde * u.y + udde * n.y}});
    }
    const int nl = static_cast<int>(line.size());
    if (nl == 0) {
        QOR_DB_OUT;
        return;
    }
    // Neighbouring lines that cross are cut at their crossing.
    for (int i = 0; i < nl; ++i) {
        Seg& l = line[static_cast<std::size_t>(i)];
        Seg& m = line[static_cast<std::size_t>((i + 1) % nl)];
        double x = 0.0, y = 0.0;
        int st = 1;
        zx_seg_intersect2d(kZxSegments, l.a.x, l.a.y, l.b.x, l.b.y, m.a.x, m.a.y, m.b.x, m.b.y, tol, &x, &y, &st);
        if (st == 0) l.b = m.a = {x, y};
    }
    std::vector<ZxPoint2d> loop;
    for (int i = 0; i < nl; ++i) {
        const Seg& l = line[static_cast<std::size_t>(i)];
        loop.push_back(l.a);
        if (dist2(l.b, line[static_cast<std::size_t>((i + 1) % nl)].a) > tol) loop.push_back(l.b);
    }
    loop.push_back(loop.front());

    // Only the convex corners.
    int n = static_cast<int>(loop.size());
    std::vector<ZxPoint2d> work(loop.size());
    std::vector<int> marks(loop.size());
    int status = 0;
    zx_convex_polygon2d(&n, loop.data(), tol, work.data(), marks.data(), &status);
    loop.resize(static_cast<std::size_t>(n));

    // Steps shorter than the chamfer limit are squared off.
    const int len = static_cast<int>(loop.size());
    auto wrap = [len](int i) { return i >= len - 1 ? i - (len - 1) : i; };
    for (int f = 2; f <= len - 1 && len > 3; ++f) {
        const int h = wrap(f - 2), g = wrap(f - 1), e = wrap(f + 1), ff = wrap(f);
        auto P = [&](int i) -> ZxPoint2d& { return loop[static_cast<std::size_t>(i)]; };
        if (line_dist(P(ff), P(h), P(g)) < cham - tol || line_dist(P(g), P(ff), P(e)) < cham - tol) {
            double x = 0.0, y = 0.0;
            int st = 1;
            zx_seg_intersect2d(kZxLines, P(h).x, P(h).y, P(g).x, P(g).y, P(ff).x, P(ff).y, P(e).x, P(e).y, tol, &x,
                               &y, &st);
            if (st == 0) {
                P(g) = P(ff) = {x, y};
                if (g == 0 || ff == 0) P(len - 1) = P(0);
            }
        }
    }

    // Close points collapse; the outline is closed by its first point.
    std::vector<ZxPoint2d> out;
    for (int i = 0; i + 1 < len; ++i) {
        const ZxPoint2d& p = loop[static_cast<std::size_t>(i)];
        if (!out.empty() && dist2(out.back(), p) <= tol)
            out.back() = p;
        else
            out.push_back(p);
    }
    while (out.size() > 1 && dist2(out.back(), out.front()) <= tol) out.pop_back();
    if (!out.empty()) out.push_back(out.front());
    if (static_cast<int>(out.size()) > bmax) {
        qor_printf(3, __FILE__, __LINE__, "qor_base_SRCgaikei: outline of %d points exceeds the room of %d\n",
                   static_cast<int>(out.size()), bmax);
        QOR_DB_OUT;
        return;
    }
    double ang = 0.0;
    if (rotflg != 0) {
        if (const T_kj_hashirah* c = ntb_hashirah(colm)) ang = angflg != 0 ? c->kaiten2 : c->kaiten;
    }
    const double ca = std::cos(ang), sa = std::sin(ang);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = out[i].x, y = out[i].y;
        bxy[i][0] = rotflg != 0 ? x * ca - y * sa : x;
        bxy[i][1] = rotflg != 0 ? x * sa + y * ca : y;
    }
    *nbt = static_cast<int>(out.size());
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm(%d) nbt(%d)\n", colm, *nbt);
    QOR_DB_OUT;
}
