// Basic figures of the entity container: marker symbols, four-sided
// outlines and the edges of a loop.
#include "mox/CMoxEntManager.h"
#include "mox/MoxGeLoop2d.h"

#include <cmath>

namespace {

bool in(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

bool between(int kind, int lo, int hi)
{
    return kind >= lo && kind <= hi;
}

}  // namespace

int CMoxEntManager::AddMarker(int kind, const ZxPoint2d& p, const double sizes[3], const ZxVector2d& dir, int pen,
                              int lineType, int width, int sysatr1, int sysatr2, const std::string& layer)
{
    if (kind >= 50) kind -= 50;
    if (kind < 0 || kind > 21) return 1;
    const std::int16_t info[4] = {static_cast<std::int16_t>(lineType), static_cast<std::int16_t>(width), 0, 0};
    const double c = sizes[0] / 2;
    const double d = c * 0.707106781;
    bool ok = true;
    const auto line = [&](ZxPoint2d a, ZxPoint2d b) {
        if (AddLine(pen, info, a, b, 0, sysatr1, sysatr2, layer, 0, 0) < 0) ok = false;
    };
    const auto circle = [&](double r) {
        if (AddCircle(pen, info, p, r, 0, sysatr1, sysatr2, layer, 0, 0) < 0) ok = false;
    };
    if (in(kind, {0}) || between(kind, 2, 6) || between(kind, 8, 12) || between(kind, 15, 21))
        line({p.x - c, p.y}, {p.x + c, p.y});
    if (between(kind, 2, 6) || between(kind, 8, 12) || between(kind, 16, 21)) line({p.x, p.y - c}, {p.x, p.y + c});
    if (between(kind, 7, 10) || in(kind, {12, 14, 15, 20, 21})) circle(sizes[2] / 2);
    if (between(kind, 11, 15)) circle(sizes[1] / 2);
    if (between(kind, 1, 3) || between(kind, 5, 9) || in(kind, {20, 21})) {
        const double e = in(kind, {5, 6, 20, 21}) ? c : d;
        line({p.x - e, p.y - e}, {p.x + e, p.y + e});
    }
    if (in(kind, {1, 2, 5, 7, 8, 20})) {
        const double e = in(kind, {5, 20}) ? c : d;
        line({p.x + e, p.y - e}, {p.x - e, p.y + e});
    }
    if (!ok) return 2;
    // Squares and triangles in the frame of the direction; failures here
    // are not reported.
    const auto at = [&](double u, double v) { return ZxPoint2d{p.x + u * dir.x - v * dir.y, p.y + u * dir.y + v * dir.x}; };
    const auto square = [&](double s) {
        AddLine(pen, info, at(s / 2, s / 2), at(s / 2, -s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
        AddLine(pen, info, at(-s / 2, -s / 2), at(s / 2, -s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
        AddLine(pen, info, at(-s / 2, -s / 2), at(-s / 2, s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
        AddLine(pen, info, at(s / 2, s / 2), at(-s / 2, s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
    };
    const auto triangle = [&](double s) {
        AddLine(pen, info, at(s / 2, 0), at(-s / 2, -s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
        AddLine(pen, info, at(-s / 2, s / 2), at(-s / 2, -s / 2), 0, sysatr1, sysatr2, layer, 0, 0);
        AddLine(pen, info, at(-s / 2, s / 2), at(s / 2, 0), 0, sysatr1, sysatr2, layer, 0, 0);
    };
    if (in(kind, {18, 19})) {
        square(sizes[1]);
        if (kind == 19) square(sizes[2]);
    }
    if (in(kind, {16, 17})) {
        triangle(sizes[1]);
        if (kind == 17) triangle(sizes[2]);
    }
    return 0;
}

int CMoxEntManager::AddMarkerUp(int kind, const ZxPoint2d& point, const double sizes[3], int pen, int lineType,
                                int width, int sysatr1, int sysatr2, const std::string& layer)
{
    return AddMarker(kind, point, sizes, {0, 1}, pen, lineType, width, sysatr1, sysatr2, layer);
}

int CMoxEntManager::AddMarkerPen(int pen, int kind, const ZxPoint2d& point, const double sizes[3], int sysatr1,
                                 int sysatr2, const std::string& layer)
{
    return AddMarkerUp(kind, point, sizes, pen, 0, 1, sysatr1, sysatr2, layer);
}

bool CMoxEntManager::AddQuadrilateral(const ZxPoint2d points[5], int pen, const std::int16_t nInfo[4], int datano,
                                      int sysatr1, int sysatr2, const std::string& layer, int mojip)
{
    for (int i = 0; i < 4; ++i)
        if (AddLine(pen, nInfo, points[i], points[i + 1], datano, sysatr1, sysatr2, layer, mojip, 0) < 0)
            return false;
    return true;
}

bool CMoxEntManager::AddLoop(const CMoxGeLoop2d& loop, int pen, const std::int16_t nInfo[4], int datano, int sysatr1,
                             int sysatr2, const std::string& layer, int mojip)
{
    for (int i = 0; i + 1 < loop.GetCount(); ++i) {
        double a[2], b[2];
        loop.GetAtArr(i, a);
        loop.GetAtArr(i + 1, b);
        if (AddLine(pen, nInfo, {a[0], a[1]}, {b[0], b[1]}, datano, sysatr1, sysatr2, layer, mojip, 0) < 0)
            return false;
    }
    return true;
}

int CMoxEntManager::AddSteppedEnd(int end, int mode, int stepFlag, const double sizes[4], double plateWidth,
                                  const ZxPoint2d ends[2], const ZxPoint2d&, double tol, double, int pen, int width)
{
    const ZxPoint2d& E = ends[end == 0 ? 0 : 1];
    const ZxPoint2d& O = ends[end == 0 ? 1 : 0];
    const double len = std::hypot(E.x - O.x, E.y - O.y);
    if (len <= tol) return -1;
    const ZxVector2d d{(E.x - O.x) / len, (E.y - O.y) / len};
    const auto at = [&](double a, double c) { return ZxPoint2d{E.x + a * d.x - c * d.y, E.y + a * d.y + c * d.x}; };
    const std::int16_t info[4] = {0, static_cast<std::int16_t>(width), 0, 0};
    bool ok = true;
    const auto edges = [&](std::initializer_list<ZxPoint2d> pts, bool closed) {
        CMoxGeLoop2d loop;
        for (const ZxPoint2d& p : pts) loop.AddXY(p.x, p.y, tol);
        if (closed) loop.Close(tol);
        ok = AddLoop(loop, pen, info, 0, 0, 0, "", 0) && ok;
    };
    const double d1 = sizes[0], d2 = sizes[1], d3 = sizes[2], d4 = sizes[3];
    if (mode == 1) {
        const double w = stepFlag == 1 ? plateWidth / 2 : d2 / 2;
        edges({at(d4, w), at(d1, w), at(d1, -w), at(d4, -w)}, false);
        edges({at(0, d2 / 2), at(d4, d2 / 2), at(d4, -d2 / 2), at(0, -d2 / 2)}, true);
    } else {
        edges({at(0, d2 / 2), at(d4, d2 / 2), at(d4, d3 / 2), at(d1, d3 / 2), at(d1, -d3 / 2), at(d4, -d3 / 2),
               at(d4, -d2 / 2), at(0, -d2 / 2)},
              true);
        if (stepFlag == 1) edges({at(d4, d3 / 2), at(d4, -d3 / 2)}, false);
    }
    return ok ? 1 : 0;
}
