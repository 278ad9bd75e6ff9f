// Steel section figures of the entity container: cross-section outlines by
// section type (polygons, tubes with radiused corners and wall openings,
// pairs of members) and side views of straight members.
#include "mox/CMoxEntManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Lengths within this are zero (corner radii, opening room).
constexpr double kLengthTol = 1e-4;
// Direction components within this are zero.
constexpr double kDirectionTol = 1e-6;
// Tapered flanges slope by 5 degrees: tan 5 degrees.
constexpr double kFlangeTaper = 0.087489;

bool one_of(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (x == v) return true;
    return false;
}

ZxPoint2d add(ZxPoint2d a, ZxPoint2d b) { return {a.x + b.x, a.y + b.y}; }
ZxPoint2d sub(ZxPoint2d a, ZxPoint2d b) { return {a.x - b.x, a.y - b.y}; }
ZxPoint2d mul(ZxPoint2d a, double k) { return {a.x * k, a.y * k}; }
ZxPoint2d unit(ZxPoint2d a)
{
    const double l = std::hypot(a.x, a.y);
    return l > 0 ? ZxPoint2d{a.x / l, a.y / l} : ZxPoint2d{0, 0};
}

// The pen, line type and attributes of every entity of one figure.
struct Style {
    int pen;
    int lineType;
    int sysatr1;
    int sysatr2;
    const std::string& layer;
};

void line(CMoxEntManager& m, const ZxPoint2d& a, const ZxPoint2d& b, const Style& st)
{
    const std::int16_t info[4] = {static_cast<std::int16_t>(st.lineType), 1, 0, 0};
    m.AddLine(st.pen, info, a, b, 0, st.sysatr1, st.sysatr2, st.layer, 0, 0);
}

// Closed outline through the vertices, each offset by the centre.
void outline(CMoxEntManager& m, const std::vector<ZxPoint2d>& v, const ZxPoint2d& c, const Style& st)
{
    for (std::size_t i = 0; i < v.size(); ++i) {
        const ZxPoint2d& a = v[i];
        const ZxPoint2d& b = v[(i + 1) % v.size()];
        line(m, add(c, a), add(c, b), st);
    }
}

// One side of the box: the fixed coordinate and the range along the side,
// for the outer and the inner wall; `horizontal` sides run along x.
struct BoxSide {
    bool horizontal;
    double outerFixed, innerFixed;
    double outerFrom, outerTo, innerFrom, innerTo;
    std::vector<std::pair<double, double>> gaps;
};

ZxPoint2d side_point(const BoxSide& s, double fixed, double along)
{
    return s.horizontal ? ZxPoint2d{along, fixed} : ZxPoint2d{fixed, along};
}

// Pieces of [from, to] between the gaps (sorted), each drawn by `draw`.
template <class Draw>
void pieces_between(double from, double to, const std::vector<std::pair<double, double>>& gaps, Draw draw)
{
    double at = from;
    for (const auto& g : gaps) {
        const double a = std::max(g.first, from), b = std::min(g.second, to);
        if (b <= a) continue;
        if (a > at) draw(at, a);
        at = std::max(at, b);
    }
    if (to > at) draw(at, to);
}

// A rectangular tube about c: outer and inner walls, the corners as quarter
// arcs when the corner radius is above the tolerance, and an opening of the
// given width at each point whose foot falls on a side far enough from its ends.
void box(CMoxEntManager& m, const ZxPoint2d& c, const double d[4], int count, const ZxPoint2d* points, double width,
         const Style& st)
{
    const double H = d[0], B = d[1], t = d[2], r = d[3];
    const bool round = r > kLengthTol;
    const double ro = round ? r : 0;
    const double ri = round ? (r - t < -kLengthTol ? 0 : r - t) : 0;
    BoxSide sides[4] = {
        {true, H / 2, H / 2 - t, -B / 2 + ro, B / 2 - ro, -B / 2 + t + ri, B / 2 - t - ri, {}},
        {false, B / 2, B / 2 - t, -H / 2 + ro, H / 2 - ro, -H / 2 + t + ri, H / 2 - t - ri, {}},
        {true, -H / 2, -H / 2 + t, -B / 2 + ro, B / 2 - ro, -B / 2 + t + ri, B / 2 - t - ri, {}},
        {false, -B / 2, -B / 2 + t, -H / 2 + ro, H / 2 - ro, -H / 2 + t + ri, H / 2 - t - ri, {}},
    };
    for (int i = 0; points && i < count; ++i) {
        const ZxPoint2d p = sub(points[i], c);
        int best = -1;
        double bestDist = 0, bestAlong = 0;
        for (int k = 0; k < 4; ++k) {
            const BoxSide& sd = sides[k];
            const double along = sd.horizontal ? p.x : p.y;
            const double across = sd.horizontal ? p.y : p.x;
            if (!(along > sd.outerFrom && along < sd.outerTo)) continue;
            const double dist = std::fabs(across - sd.outerFixed);
            if (best < 0 || dist <= bestDist + kLengthTol) {
                best = k;
                bestDist = dist;
                bestAlong = along;
            }
        }
        if (best < 0) continue;
        BoxSide& sd = sides[best];
        const double half = width / 2;
        if (bestAlong - sd.innerFrom > half + kLengthTol && sd.innerTo - bestAlong > half + kLengthTol)
            sd.gaps.push_back({bestAlong - half, bestAlong + half});
    }
    for (BoxSide& sd : sides) {
        std::sort(sd.gaps.begin(), sd.gaps.end());
        pieces_between(sd.outerFrom, sd.outerTo, sd.gaps, [&](double a, double b) {
            line(m, add(c, side_point(sd, sd.outerFixed, a)), add(c, side_point(sd, sd.outerFixed, b)), st);
        });
        pieces_between(sd.innerFrom, sd.innerTo, sd.gaps, [&](double a, double b) {
            line(m, add(c, side_point(sd, sd.innerFixed, a)), add(c, side_point(sd, sd.innerFixed, b)), st);
        });
        for (const auto& g : sd.gaps)
            for (double e : {g.first, g.second})
                line(m, add(c, side_point(sd, sd.outerFixed, e)), add(c, side_point(sd, sd.innerFixed, e)), st);
    }
    if (!round) return;
    const std::int16_t info[4] = {static_cast<std::int16_t>(st.lineType), 1, 0, 0};
    const struct {
        double sx, sy, from, to;
    } corners[4] = {{1, 1, 0, 90}, {1, -1, 270, 0}, {-1, -1, 180, 270}, {-1, 1, 90, 180}};
    for (const auto& q : corners) {
        const ZxPoint2d centre = add(c, {q.sx * (B / 2 - r), q.sy * (H / 2 - r)});
        m.AddArcAngles(st.pen, info, centre, q.from, q.to, r, 0, st.sysatr1, st.sysatr2, st.layer, 0, 0);
        m.AddArcAngles(st.pen, info, centre, q.from, q.to, ri, 0, st.sysatr1, st.sysatr2, st.layer, 0, 0);
    }
}

}  // namespace

int CMoxEntManager::AddSectionOutlineAt(const ZxPoint2d& c, double gap, int type, const double d[4], int pen,
                                        int sysatr1, int sysatr2, const std::string& layer, int markCount,
                                        const ZxPoint2d* marks, double markWidth, bool mirror, int lineType,
                                        bool leftByMirror)
{
    const Style st{pen, lineType, sysatr1, sysatr2, layer};
    const double H = d[0], B = d[1], t1 = d[2], t2 = d[3];
    const double g = gap / 2;
    const double s = (B - t1) / 2 * kFlangeTaper;
    const auto flip_y = [](std::vector<ZxPoint2d>& v) {
        for (ZxPoint2d& p : v) p.y = -p.y;
    };
    std::vector<ZxPoint2d> v;
    switch (type) {
    case 1: case 2: case 4: case 29:
        v = {{-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, H / 2 - t2}, {t1 / 2, H / 2 - t2},
             {t1 / 2, t2 - H / 2}, {B / 2, t2 - H / 2}, {B / 2, -H / 2}, {-B / 2, -H / 2},
             {-B / 2, t2 - H / 2}, {-t1 / 2, t2 - H / 2}, {-t1 / 2, H / 2 - t2}, {-B / 2, H / 2 - t2}};
        break;
    case 3: case 41:
        v = {{-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, H / 2 - t2}, {t1 / 2, H / 2 - t2},
             {t1 / 2, -H / 2}, {-t1 / 2, -H / 2}, {-t1 / 2, H / 2 - t2}, {-B / 2, H / 2 - t2}};
        break;
    case 5: case 30: case 60:
        box(*this, c, d, markCount, marks, markWidth, st);
        return 0;
    case 6: {
        const std::int16_t info[4] = {static_cast<std::int16_t>(lineType), 1, 0, 0};
        AddCircle(pen, info, c, H / 2, 0, sysatr1, sysatr2, layer, 0, 0);
        AddCircle(pen, info, c, H / 2 - B, 0, sysatr1, sysatr2, layer, 0, 0);
        return 0;
    }
    case 7:
        v = {{-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, H / 2 - t2 + s}, {t1 - B / 2, H / 2 - t2 - s},
             {t1 - B / 2, t2 + s - H / 2}, {B / 2, t2 - s - H / 2}, {B / 2, -H / 2}, {-B / 2, -H / 2}};
        break;
    case 8:
        v = {{B / 2, -H / 2}, {-B / 2, -H / 2}, {-B / 2, H / 2}, {t1 - B / 2, H / 2}, {t1 - B / 2, t1 - H / 2},
             {B / 2, t1 - H / 2}};
        if (mirror) flip_y(v);
        break;
    case 9: case 11: case 12: case 42: {
        // The right member; the left one is its mirror image in x = 0, or
        // the right member turned 180 degrees about the origin.
        const double C = t1, t = t2;
        std::vector<ZxPoint2d> right;
        if (type == 9)
            right = {{g + B, -H / 2}, {g, -H / 2}, {g, H / 2}, {g + t1, H / 2}, {g + t1, t1 - H / 2},
                     {g + B, t1 - H / 2}};
        else if (type == 11)
            right = {{g, H / 2}, {g + B, H / 2}, {g + B, H / 2 - C}, {g + B - t, H / 2 - C},
                     {g + B - t, H / 2 - t}, {g + t, H / 2 - t}, {g + t, t - H / 2}, {g + B - t, t - H / 2},
                     {g + B - t, C - H / 2}, {g + B, C - H / 2}, {g + B, -H / 2}, {g, -H / 2}};
        else if (type == 12)
            right = {{0, H / 2}, {B, H / 2}, {B, -H / 2}, {0, -H / 2}, {0, C - H / 2}, {t, C - H / 2},
                     {t, t - H / 2}, {B - t, t - H / 2}, {B - t, H / 2 - t}, {t, H / 2 - t}, {t, H / 2 - C},
                     {0, H / 2 - C}};
        else
            right = {{g, H / 2}, {g + B, H / 2}, {g + B, H / 2 - t2 + s}, {g + t1, H / 2 - t2 - s},
                     {g + t1, t2 + s - H / 2}, {g + B, t2 - s - H / 2}, {g + B, -H / 2}, {g, -H / 2}};
        if (type == 9 && mirror) flip_y(right);
        std::vector<ZxPoint2d> left;
        const bool byMirror = leftByMirror || type == 9;
        for (const ZxPoint2d& p : right) left.push_back(byMirror ? ZxPoint2d{-p.x, p.y} : ZxPoint2d{-p.x, -p.y});
        outline(*this, right, c, st);
        outline(*this, left, c, st);
        return 0;
    }
    case 10: {
        const double C = t1, t = t2;
        v = {{-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, H / 2 - C}, {B / 2 - t, H / 2 - C}, {B / 2 - t, H / 2 - t},
             {t - B / 2, H / 2 - t}, {t - B / 2, t - H / 2}, {B / 2 - t, t - H / 2}, {B / 2 - t, C - H / 2},
             {B / 2, C - H / 2}, {B / 2, -H / 2}, {-B / 2, -H / 2}};
        break;
    }
    case 13:
        v = {{-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, H / 2 - t1}, {t1 - B / 2, H / 2 - t1},
             {t1 - B / 2, t1 - H / 2}, {B / 2, t1 - H / 2}, {B / 2, -H / 2}, {-B / 2, -H / 2}};
        break;
    default:
        return 1;
    }
    outline(*this, v, c, st);
    return 0;
}

int CMoxEntManager::AddSectionOutline(double gap, int anchorMode, const ZxPoint2d& anchor, int type,
                                      const double dims[4], int pen, int sysatr1, int sysatr2,
                                      const std::string& layer, int markCount, const ZxPoint2d* marks,
                                      double markWidth, bool mirror, int lineType)
{
    ZxPoint2d c{0, 0};
    if (type == 6) {
        c = anchor;
        if (anchorMode == 0) c.y += dims[0];
        else if (anchorMode != 1) c.y += dims[0] / 2;
    }
    return AddSectionOutlineAt(c, gap, type, dims, pen, sysatr1, sysatr2, layer, markCount, marks, markWidth, mirror,
                               lineType, false);
}

int CMoxEntManager::AddSectionSideFromPoint(int anchorMode, const ZxPoint2d& anchor, int type, const double dims[4],
                                            int view, const ZxVector2d& direction, double length, int pen,
                                            int sysatr1, int sysatr2, const std::string& layer, bool noEndLine,
                                            bool farEndLine)
{
    const bool side = view == 0 || view == 1;
    const double x = (!side || type == 14) ? dims[1] : dims[0];
    ZxPoint2d n = {-direction.y, direction.x};
    if (direction.x < -kDirectionTol) n = {direction.y, -direction.x};
    ZxPoint2d a, b;
    if (anchorMode == 0) {
        a = add(anchor, mul(n, x));
        b = anchor;
    } else if (anchorMode == 1) {
        a = add(anchor, mul(n, x / 2));
        b = sub(anchor, mul(n, x / 2));
    } else {
        a = anchor;
        b = sub(anchor, mul(n, x));
    }
    return AddSectionSide(a, b, type, dims, view, direction, length, pen, sysatr1, sysatr2, layer, noEndLine,
                          farEndLine);
}

int CMoxEntManager::AddSectionSide(const ZxPoint2d& startA, const ZxPoint2d& startB, int type, const double dims[4],
                                   int view, const ZxVector2d& direction, double length, int, int sysatr1,
                                   int sysatr2, const std::string& layer, bool noEndLine, bool farEndLine)
{
    DeleteAllEntities();
    const double s1 = dims[0], s2 = dims[1], s3 = dims[2], s4 = dims[3];
    const bool side = view == 0 || view == 1;
    ZxPoint2d n = {-direction.y, direction.x};
    if (direction.x < -kDirectionTol) n = {direction.y, -direction.x};
    ZxPoint2d P0 = startA, P1 = startB;
    const ZxPoint2d M = mul(add(P0, P1), 0.5);
    const ZxPoint2d E = add(M, mul(direction, length));
    // The side normal points to P0's side, so that each long edge keeps to
    // its own side also when the start points are swapped.
    ZxPoint2d m = n;
    if (0.1 * unit(sub(P0, M)).y < -kDirectionTol) {
        std::swap(P0, P1);
        m = mul(n, -1);
    }
    const ZxPoint2d u = unit(sub(P0, P1));
    double c = m.x * u.x + m.y * u.y;
    if (std::fabs(c) < kDirectionTol) c = 1;

    // Side views draw in pen 1.
    const Style solid{1, 0, sysatr1, sysatr2, layer};
    const Style hidden{1, 1, sysatr1, sysatr2, layer};
    const auto style = [&](int t) -> const Style& { return t == 0 ? solid : hidden; };

    double wide = 0;  // width of the long edges
    double t = 0;     // thickness of the inner lines
    enum Family { kH, kBox, kChannel, kBar } family;
    if (one_of(type, {1, 2, 3, 4, 29})) {
        family = kH;
        wide = side ? s1 : s2;
        t = side ? s4 : s3;
    } else if (one_of(type, {5, 6, 30})) {
        family = kBox;
        wide = (type == 5 && !side) ? s2 : s1;
        t = type == 6 ? s2 : s3;
    } else if ((type >= 7 && type <= 13) || type == 42 || type == 43) {
        family = kChannel;
        wide = side ? s1 : s2;
        t = (one_of(type, {8, 9, 13, 43}) || !side) ? s3 : s4;
    } else if (one_of(type, {14, 26, 27, 28})) {
        family = kBar;
        wide = type == 14 ? s2 : s1;
    } else {
        return 1;
    }
    const ZxPoint2d end0 = add(E, mul(m, wide / 2));
    const ZxPoint2d end1 = sub(E, mul(m, wide / 2));
    // Inner lines at the thickness inside the P0 edge and the P1 edge.
    auto inner0 = [&](int lt) { line(*this, sub(P0, mul(u, t / c)), sub(end0, mul(m, t)), style(lt)); };
    auto inner1 = [&](int lt) { line(*this, add(P1, mul(u, t / c)), add(end1, mul(m, t)), style(lt)); };

    if (family != kChannel) {
        if (!noEndLine) line(*this, P0, P1, solid);
        line(*this, P0, end0, solid);
        line(*this, P1, end1, solid);
        if (family == kH) {
            if (side) {
                inner0(0);
                if (type != 3) inner1(0);
            } else {
                for (double sgn : {1.0, -1.0})
                    line(*this, add(M, mul(u, sgn * (t / 2) / c)), add(E, mul(u, sgn * t / 2)), hidden);
            }
        } else if (family == kBox) {
            inner0(1);
            inner1(1);
        }
        if (farEndLine) line(*this, end0, end1, solid);
        return 0;
    }

    const bool pair = one_of(type, {9, 11, 12, 42, 43});
    const bool solidPair = one_of(type, {11, 42, 43});
    line(*this, P0, end0, solid);
    if (view == 0) inner0(0);
    else if (view == 1) inner0(solidPair ? 0 : 1);
    else if (view == 3) inner0(type == 9 ? 0 : 1);
    line(*this, P1, end1, solid);
    if (type == 8 || type == 9) {
        if (view == 2) inner1(1);
    } else if (view == 0) {
        inner1(0);
    } else if (view == 1) {
        inner1(solidPair ? 0 : 1);
    } else if (view == 2) {
        inner1(1);
    }
    ZxPoint2d lineA = P0, lineB = P1;
    if (pair && (type == 9 ? side : !side)) {
        // The second member: the figure so far turned 180 degrees about the
        // point on the mid axis at the far edge.
        const ZxPoint2d mid = mul(add(M, E), 0.5);
        const ZxPoint2d q = view == 2 ? sub(mid, mul(m, wide / 2)) : add(mid, mul(m, wide / 2));
        CMoxEntManager half;
        half = *this;
        half.TransformAll(0, 0, q, 0, 0, 180);
        CopyFrom(half, false, -1, -1, nullptr);
        // The end line runs across both members: from the start point away
        // from the turning edge to its mirror image over that edge.
        const auto across = [&q, &m](ZxPoint2d p) { return (q.x - p.x) * m.x + (q.y - p.y) * m.y; };
        lineA = std::fabs(across(P0)) >= std::fabs(across(P1)) ? P0 : P1;
        lineB = add(lineA, mul(m, 2 * across(lineA)));
    }
    if (!noEndLine) line(*this, lineA, lineB, solid);
    if (farEndLine) line(*this, end0, end1, solid);
    return 0;
}
