#include "kestrin/records/QorArrange.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "inc/records/flag_bits.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

namespace ge = qor::ge;

// Beyond this a plan component, angle or distance counts as non-zero.
constexpr double kTol = 1e-4;
// Attached kind of a panel zone.
constexpr int kAttachPanelZone = 9;

// A plan component below this has no direction.
constexpr double kTolPlanDir = 1e-12;
// An edge line whose direction meets a cut-plane normal below this runs
// along the plane.
constexpr double kTolParallel = 1e-12;

// The array index of an end, side or slot the caller has checked.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Vector k (0 to 2) of the axes at an end.
ZxVector3d end_axis(const T_kj_harih& r, int end, int k) { return ge::xyz(&r.buzaiz[at(end)][at(k)]); }

// Flag bits of buzaiflg[0] and [2].
bool gable(const T_kj_harih& r) { return qor::rec::flag_bit(r.buzaiflg[0], 4); }     // `gas`
bool sideways(const T_kj_harih& r) { return qor::rec::flag_bit(r.buzaiflg[0], 5); }  // `yoko`
bool along_y(const T_kj_harih& r) { return qor::rec::flag_bit(r.buzaiflg[0], 6); }
bool arc(const T_kj_harih& r) { return qor::rec::flag_bit(r.buzaiflg[2], 6); }       // `Rhari`

// The plan unit vector of v; false (u untouched) when v has no plan
// direction or is not finite.
bool plan_unit(const ZxVector3d& v, CMoxGeVector2d& u)
{
    CMoxGeVector2d w;
    if (!w.SetXY(v.x, v.y, kTolPlanDir) || !std::isfinite(w.x) || !std::isfinite(w.y)) return false;
    u = w;
    return true;
}

ZxPoint3d end_centre(const T_kj_harih& r, int end) { return ge::xyz(&r.cntz[end == 0 ? 0 : 3]); }

// The plan distance of two points, 0 when they coincide within tol.
double plan_distance(const ZxPoint3d& a, const ZxPoint3d& b, double tol)
{
    double dist = 0.0;
    int same = 0;
    zx_dist2d_tol(a.x, a.y, b.x, b.y, tol, &dist, &same);
    return same != 0 ? 0.0 : dist;
}

// The signed plan angle from (ux, uy) to (vx, vy), radians.
double signed_angle(double ux, double uy, double vx, double vy)
{
    double rad = 0.0;
    return zx_signed_angle2d(ZxVector2d{ux, uy}, ZxVector2d{vx, vy}, &rad);
}

// Result table of ClassifyPositions by case (0 to 4) and request.
int classify_by_case(int caseNo, int request)
{
    static const int table[5][6] = {
        // 21 22 31 40 41 50
        {2, 3, 1, 1, 1, 1},
        {1, 1, 1, 2, 1, 1},
        {1, 1, 2, 3, 1, 2},
        {1, 1, 1, 3, 2, 1},
        {1, 1, 2, 4, 3, 2},
    };
    if (caseNo < 0 || caseNo > 4) return 1;
    switch (request) {
    case 21: return table[caseNo][0];
    case 22: return table[caseNo][1];
    case 31: return table[caseNo][2];
    case 40: return table[caseNo][3];
    case 41: return table[caseNo][4];
    case 50: return table[caseNo][5];
    default: return 1;
    }
}

}  // namespace

int CQorArrangeBeam::GetEndGusset(int& count, int index, int end) const
{
    if (!ValidEnd(index, end)) {
        count = 0;
        return -1;
    }
    const T_kj_harih& r = *RecordAt(index);
    count = r.gusmai[at(end)][0];
    return r.gusplh[at(end)][0];
}

int CQorArrangeBeam::GetEndAttach(int& kind, int index, int end) const
{
    if (!ValidEnd(index, end)) {
        kind = 0;
        return -1;
    }
    const T_kj_harih& r = *RecordAt(index);
    if (end == 0) {
        kind = r.storif[0];
        return r.storif[1];
    }
    kind = r.etorif[0];
    return r.etorif[1];
}

int CQorArrangeBeam::GetInputIndex(int index) const
{
    const T_kj_harih* r = RecordAt(index);
    return r == nullptr ? -1 : r->inpP;
}

int CQorArrangeBeam::GetEndHarai(int index, int end) const
{
    return ValidEnd(index, end) ? RecordAt(index)->harai[at(end)] : 0;
}

int CQorArrangeBeam::GetEndTpos(int index, int end) const
{
    return ValidEnd(index, end) ? RecordAt(index)->tpos[at(end)] : -1;
}

int CQorArrangeBeam::GetTanawase(int index) const
{
    const T_kj_harih* r = RecordAt(index);
    return r == nullptr ? 0 : r->tawase;
}

int CQorArrangeBeam::GetFlagBit5(int index) const
{
    const T_kj_harih* r = RecordAt(index);
    return r == nullptr ? 0 : (sideways(*r) ? 1 : 0);
}

bool CQorArrangeBeam::HasHaunch(int index, int end) const
{
    if (!ValidEnd(index, end)) return false;
    const T_kj_harih& r = *RecordAt(index);
    int b = r.osametype;
    if (b != 0) {
        if (b > 9) b /= 10;
        if (end == 0 && (b == 1 || b == 3)) return false;
        if (end == 1 && (b == 2 || b == 3)) return false;
    }
    return r.hunch[at(end)] > kTol;
}

int CQorArrangeBeam::GetEndAxes(Axes3& axes, int index, int end) const
{
    if (!ValidEnd(index, end)) return 1;
    const T_kj_harih& r = *RecordAt(index);
    for (int k = 0; k < 3; ++k) ge::set_vector(axes[static_cast<std::size_t>(k)], end_axis(r, end, k));
    if (end == 1) {
        axes[0].Negate();
        axes[GetFlagBit5(index) == 1 ? 2 : 1].Negate();
    }
    return 0;
}

int CQorArrangeBeam::GetEndFrame(CMoxGePoint3d& point, Axes3& axes, Axes3& inverse, int index, int end,
                                 int k) const
{
    if (!ValidEnd(index, end) || k < 0 || k > 5) return -1;
    const T_kj_harih& r = *RecordAt(index);
    Axes3 a = axes;
    GetEndAxes(a, index, end);
    CMoxGeVector3d u;
    if (!ge::unit(a[0], u)) return -1;
    axes = a;
    ge::point_of(end_centre(r, end)).GetOffsetPoint(point, u, r.strlen[at(k)]);
    ge::set_transpose(inverse, axes);
    return 0;
}

int CQorArrangeBeam::GetEndCentrePoint(CMoxGePoint3d& point, int index, int end, double depth) const
{
    point.Clear();
    if (!ValidEnd(index, end)) return -1;
    const T_kj_harih& r = *RecordAt(index);
    ge::set_point(point, ge::xyz(&r.cntz[at(end)]));
    CMoxGeVector3d across;
    if (GetFlagBit5(index) == 0 && ge::unit(ge::vector_of(end_axis(r, end, 2)), across)) {
        const CMoxGePoint3d centre = point;
        centre.GetOffsetPoint(point, across, depth / 2.0);
    }
    return 0;
}

int CQorArrangeBeam::GetEdgeLine(CMoxGePoint3d& start, CMoxGePoint3d& end, CMoxGeVector3d& startNormal,
                                 CMoxGeVector3d& endNormal, int index, int side) const
{
    start.Clear();
    end.Clear();
    if (!IsValidIndex(index) || (side != 0 && side != 1)) return -1;
    const T_kj_harih& r = *RecordAt(index);
    const CMoxGePoint3d p = ge::point_of(ge::xyz(&r.cntz[at(side * 2)]));
    const CMoxGePoint3d q = ge::point_of(ge::xyz(&r.cntz[at(side * 2 + 1)]));
    ZxVector3d pq{};
    zx_sub3d(p.Rec(), q.Rec(), &pq);
    const CMoxGeVector3d d = ge::vector_of(pq);
    CMoxGeVector3d sn = startNormal, en = endNormal;
    ge::set_vector(sn, ge::xyz(&r.cutv[0]));
    ge::set_vector(en, ge::xyz(&r.cutv[1]));
    const bool gas = gable(r);
    CMoxGePoint3d s, e;
    // With the gable flag the far end of the edge is the centre-line point
    // itself; the other end still meets its cut plane.
    if (gas && side == 1) {
        s = p;
        sn = en;
        sn.Negate();
    } else if (!ge::line_plane(ge::point_of(ge::xyz(&r.cutp[0])), sn, p, d, kTolParallel, s)) {
        return -1;
    }
    if (gas && side == 0) {
        e = q;
        en = sn;
        en.Negate();
    } else if (!ge::line_plane(ge::point_of(ge::xyz(&r.cutp[1])), en, q, d, kTolParallel, e)) {
        return -1;
    }
    start = s;
    end = e;
    startNormal = sn;
    endNormal = en;
    return 0;
}

double CQorArrangeBeam::GetEndSetback(int index, int end) const
{
    if (!ValidEnd(index, end)) return 0.0;
    const T_kj_harih& r = *RecordAt(index);
    CMoxGeVector2d u;
    if (!plan_unit(end_axis(r, end, 0), u)) return 0.0;
    const ZxPoint3d c = end_centre(r, end);
    const ZxPoint3d n = ge::xyz(&r.zahyo[at(end)]);
    const double ahead = u.Dot(c.x - n.x, c.y - n.y);
    return end == 1 ? -ahead : ahead;
}

double CQorArrangeBeam::GetColumnFaceDistance(int index, int end, int axisFlag, int refKind,
                                              const CMoxGePoint2d& point, const CMoxGeLoop2d* outline) const
{
    int kind = 0;
    if (!ValidEnd(index, end)) return 0.0;
    GetEndAttach(kind, index, end);
    if (kind != kAttachPanelZone) return 0.0;
    const T_kj_harih& r = *RecordAt(index);
    const ZxVector3d a0 = end_axis(r, 0, 0);
    CMoxGeVector3d u;
    if (!ge::unit(ge::vector_of(ZxVector3d{a0.x, a0.y, 0.0}), u)) return 0.0;
    if (end == 1) u.Negate();
    CMoxGeVector3d n = ge::vector_of(axisFlag == 0 ? ZxVector3d{1, 0, 0} : ZxVector3d{0, 1, 0});
    if (u.DotVec(n) < -kTol) n.Negate();
    const CMoxGePoint3d c = ge::point_of(end_centre(r, end));
    CMoxGePoint3d ref;
    if (refKind == 1 || refKind == 3 || refKind == 6) {
        const double cp[2] = {c.GetX(), c.GetY()};
        const double dir[2] = {u.GetX(), u.GetY()};
        double first[2] = {0.0, 0.0}, last[2] = {0.0, 0.0};
        if (outline == nullptr || !outline->IntersectLine(cp, dir, kTol, kTol, first, last)) {
            ref.SetXYZ(point.x, point.y, 0.0);
        } else if (refKind == 1) {
            ref.SetXYZ(first[0], first[1], 0.0);
        } else {
            ref.SetXYZ(last[0], last[1], 0.0);
        }
    } else {
        const ZxPoint3d z = ge::xyz(&r.zahyo[at(end)]);
        ref.SetXYZ(z.x, z.y, 0.0);
    }
    CMoxGePoint3d x;
    if (!ge::line_plane(ref, n, c, u, kTol, x)) return 0.0;
    return (x.GetX() - c.GetX()) * u.GetX() + (x.GetY() - c.GetY()) * u.GetY();
}

int CQorArrangeBeam::GetPairedBeams(int a, int b, int end, int& link, int& value, int& link2, int& value2) const
{
    if (!IsValidIndex(a) || !IsValidIndex(b) || (end != 0 && end != 1)) return -1;
    if (RecordAt(b)->gasend[at(end)] == 0) return -1;
    const T_kj_harih& ra = *RecordAt(a);
    // Table 2, then table 1: two pairs of (beam index, value) each.
    const std::int16_t tables[2][4] = {
        {ra.partner2[0], ra.partner2[1], ra.partner2[2], ra.partner2[3]},
        {ra.partner1[0], ra.partner1[1], ra.partner1[2], ra.partner1[3]},
    };
    for (const auto& t : tables) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (t[2 * i] != b) continue;
            const std::size_t other = 2 * (1 - i);
            value = t[2 * i + 1];
            if (value == -1) return -1;
            link = GetInputIndex(b);
            const int otherBeam = t[other];
            value2 = t[other + 1];
            if (otherBeam != -1 && value2 != -1) link2 = GetInputIndex(otherBeam);
            return 0;
        }
    }
    return -1;
}

int CQorArrangeBeam::GetPlanDirection(double& angle, int index, const Axes3& frame, int viewKind, int end) const
{
    angle = 0.0;
    if (!ValidEnd(index, end)) return -1;
    Axes3 a{};
    GetEndAxes(a, index, end);
    const ZxMatrix3 m = ge::matrix_of(frame);
    ZxVector3d l0{}, l1{}, l2{};
    zx_vector_to_local3d(a[0].Rec(), m, &l0);
    zx_vector_to_local3d(a[1].Rec(), m, &l1);
    zx_vector_to_local3d(a[2].Rec(), m, &l2);
    if (std::fabs(l0.x) <= kTol && std::fabs(l0.y) <= kTol) {
        angle = signed_angle(1.0, 0.0, l1.x, l1.y) * 180.0 / ge::kPi;
        if (viewKind == 8) angle -= 90.0;
        return 10;
    }
    // The angles are taken from the unit plan direction of axis 0: the sign
    // test of the signed angle works on the cross product, which a short
    // plan projection of a steep beam would shrink below its tolerance.
    double vx = l0.x, vy = l0.y;
    zx_normalize2d_xy(&vx, &vy);
    if (std::fabs(l1.x) > kTol || std::fabs(l1.y) > kTol) {
        return signed_angle(vx, vy, l1.x, l1.y) > kTol ? 1 : 3;
    }
    return signed_angle(vx, vy, l2.x, l2.y) > kTol ? 2 : 0;
}

int CQorArrangeBeam::GetViewAxes(CMoxGePoint3d& origin, Axes3& axes, Axes3& inverse, int index, int viewKind,
                                 const CMoxGePoint3d& point, const CMoxGeVector3d& direction,
                                 const CMoxGePoint3d& viewOrigin, const Axes3& viewFrame) const
{
    if (!IsValidIndex(index)) return -1;
    const T_kj_harih& r = *RecordAt(index);
    const int c = GetFlagBit5(index);
    const ZxMatrix3 view = ge::matrix_of(viewFrame);
    ZxVector3d local{};
    zx_vector_to_local3d(direction.Rec(), view, &local);
    CMoxGeVector3d w = ge::vector_of(local);
    w.Negate();
    const int d = r.udflg;
    const bool as9 = d == 1 && c == 0;
    int e = 0;
    switch (viewKind) {
    case 7:
    case 10:
    case 13:
        e = (d == 0 && c == 1) ? 1 : 0;
        break;
    case 8:
        e = d == 0 ? (c == 1 ? 1 : 0) : (as9 ? 1 : 0);
        break;
    case 9:
        e = as9 ? 1 : 0;
        break;
    default:
        break;
    }
    const double f = e == 1 ? -1.0 : 1.0;
    CMoxGeVector3d h = ge::vector_of(c == 1 ? ZxVector3d{0, f, 0} : ZxVector3d{0, 0, f});
    const double hw = std::fabs(h.DotVec(w));
    if (hw >= 0.9999 && hw <= 1.0001) h = ge::vector_of(ZxVector3d{f, 0, 0});
    CMoxGeVector3d m;
    if (!ge::unit_cross(w, h, m) || !ge::unit_cross(w, m, h)) return -1;
    const double comp = c == 1 ? h.GetY() : h.GetZ();
    if ((e == 0 && comp < -kTol) || (e == 1 && comp > kTol)) {
        m.Negate();
        h.Negate();
    }
    ZxPoint3d o{};
    zxd010(point.Rec(), viewOrigin.Rec(), view, &o);
    origin.SetXYZ(o.x, o.y, o.z);
    axes = Axes3{m, h, w};
    ge::set_transpose(inverse, axes);
    return 0;
}

int CQorArrangeBeam::PositionRule(int index, int defaultRule) const
{
    const T_kj_harih* r = RecordAt(index);
    int stored = r == nullptr ? 0 : r->haritype;
    return stored > 0 ? stored : defaultRule;
}

int CQorArrangeBeam::GetPositionList(std::array<double, 4>& pos, int index, const EndPoints& points,
                                     const EndOutlines& outlines) const
{
    pos = {0.0, 0.0, 0.0, 0.0};
    if (!IsValidIndex(index)) return 0;
    const T_kj_harih& r = *RecordAt(index);
    const int count = r.jointc;
    if (count < 0 || count > 4) return 0;
    const ZxPoint3d c0 = end_centre(r, 0), c3 = end_centre(r, 1);
    const double setback[2] = {GetEndSetback(index, 0), GetEndSetback(index, 1)};
    const double len = plan_distance(c0, c3, kTol) - setback[0] - setback[1];
    const bool alongY = along_y(r);
    CMoxGeVector2d u;
    const bool hasDir = plan_unit(end_axis(r, 0, 0), u);

    for (int i = 0; i < count; ++i) {
        const int code = r.jtype[at(i)];
        // Tens digit: the end the position is measured from (2 the end, any
        // other digit the start); ones digit: the reference kind.
        const int fromEnd = (code / 10) % 10 == 2 ? 1 : 0;
        const int g = code % 10;
        double x = r.joint[at(i)];
        const ZxPoint3d face = ge::xyz(&r.face[at(fromEnd)]);
        const double faceValue = g == 1 ? face.x : (g == 3 ? face.y : (g == 6 ? face.z : 0.0));
        double h = 0.0;
        if (code != 0) {
            const bool useY = g == 4 || (g != 5 && alongY);
            const double compo = hasDir ? std::fabs(useY ? u.y : u.x) : 0.0;
            if (compo > kTol) x /= compo;
            int kind = 0;
            GetEndAttach(kind, index, fromEnd);
            if (kind == kAttachPanelZone) {
                h = GetColumnFaceDistance(index, fromEnd, useY ? 1 : 0, g,
                                          points[static_cast<std::size_t>(fromEnd)],
                                          outlines[static_cast<std::size_t>(fromEnd)]);
            } else {
                h = faceValue;
            }
        }
        const bool facePlain = (g == 1 || g == 3 || g == 6) && code < 100;
        if (facePlain) h = faceValue;
        double v = 0.0;
        if (g == 1 || g == 3 || g == 6 || ((g == 2 || g == 4 || g == 5) && code < 100)) {
            v = h - setback[fromEnd] + x;
        }
        if (fromEnd == 1) v = len - v;
        pos[static_cast<std::size_t>(i)] = v;
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (pos[static_cast<std::size_t>(j)] < pos[static_cast<std::size_t>(i)] - kTol) {
                std::swap(pos[static_cast<std::size_t>(i)], pos[static_cast<std::size_t>(j)]);
            }
        }
    }
    return count;
}

int CQorArrangeBeam::GetPositionCase(int& caseNo, int& count, int mode, int index, int defaultRule,
                                     const EndPoints& points, const EndOutlines& outlines) const
{
    caseNo = 0;
    count = 0;
    if (!IsValidIndex(index)) return 0;
    const T_kj_harih& r = *RecordAt(index);
    if (!gable(r)) return 0;
    if (mode == 1 && arc(r)) return 0;
    std::array<double, 4> pos{};
    count = GetPositionList(pos, index, points, outlines);
    const int rule = PositionRule(index, defaultRule);
    bool second = false;
    if (rule == 5) {
        count += 1;
    } else if (rule == 3) {
        count += 2;
        second = true;
    }
    if (count == 2) {
        caseNo = 1;
    } else if (count == 3) {
        const ZxPoint3d z0 = ge::xyz(&r.zahyo[0]), z2 = ge::xyz(&r.zahyo[2]);
        const double apex = plan_distance(z0, z2, kTol);
        caseNo = pos[second ? 1 : 0] > apex + kTol ? 3 : 2;
    } else if (count == 4) {
        caseNo = 4;
    }
    return (caseNo == 2 || caseNo == 4) ? 1 : 0;
}

int CQorArrangeBeam::GetPositionCode(int& holder, int& code, int index, int flag, int defaultRule,
                                     const EndPoints& points, const EndOutlines& outlines) const
{
    holder = 0;
    code = 0;
    if (!IsValidIndex(index)) return 0;
    const int rule = PositionRule(index, defaultRule);
    int caseNo = 0, count = 0;
    GetPositionCase(caseNo, count, 0, index, defaultRule, points, outlines);
    const bool f1 = flag == 1;
    const int stored = RecordAt(index)->jointc;
    auto both = [&](int v) { holder = v; code = v; };
    if (caseNo != 0) {
        switch (rule) {
        case 1:
        case 2:
            both(f1 ? 5 : 0);
            return f1 ? 2 : 0;
        case 3:
            if (f1) {
                both(3);
            } else {
                holder = 1;
                code = 2;
            }
            return 1;
        case 4:
            both(f1 ? 4 : 0);
            return f1 ? 1 : 0;
        default:
            return 0;
        }
    }
    switch (rule) {
    case 3:
        both(f1 ? stored + 1 : 1);
        if (stored > 0) return 1;
        return f1 ? 0 : 2;
    case 4:
        return f1 ? 2 : -1;
    case 5:
        both(f1 ? stored : 0);
        return (f1 && stored > 0) ? 1 : 0;
    case 7:
        both(1);
        return -1;
    case 1:
    case 2:
        both(f1 ? 5 : 0);
        return f1 ? 2 : 0;
    case 6:
        both(f1 ? 5 : 0);
        return 0;
    default:
        return 0;
    }
}

int CQorArrangeBeam::ClassifyPositions(int& flag, int index, int request, int defaultRule,
                                       const EndPoints& points, const EndOutlines& outlines) const
{
    flag = 0;
    if (!IsValidIndex(index)) return 0;
    int caseNo = 0, count = 0, holder = 0, code = 0;
    switch (request) {
    case 0:
    case 1:
        return 0;
    case 10:
    case 11:
        GetPositionCase(caseNo, count, 0, index, defaultRule, points, outlines);
        flag = caseNo != 0 ? 1 : 0;
        return 5;
    case 2:
        GetPositionCode(holder, code, index, 0, defaultRule, points, outlines);
        return holder;
    case 12:
        flag = 1;
        GetPositionCode(holder, code, index, 1, defaultRule, points, outlines);
        return holder;
    default:
        flag = (request == 40 || request == 41) ? 1 : 0;
        GetPositionCase(caseNo, count, 0, index, defaultRule, points, outlines);
        return classify_by_case(caseNo, request);
    }
}
