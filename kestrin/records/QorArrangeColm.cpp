#include "kestrin/records/QorArrange.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "inc/records/record_access.h"

#include <cmath>
#include <cstdint>

namespace {

namespace ge = qor::ge;
using qor::rec::elem;
using qor::rec::get;

// Byte offsets in the derived column record.
constexpr std::size_t kZure = 24;      // double[2]
constexpr std::size_t kCntz = 80;      // point
constexpr std::size_t kBuzaiz = 104;   // vector[3]
constexpr std::size_t kZahyo = 176;    // point[2]
constexpr std::size_t kTpos = 356;     // int16[2]
constexpr std::size_t kHarai = 390;    // int16[2]
constexpr std::size_t kCutp = 420;     // point[2]
constexpr std::size_t kCutv = 468;     // vector[2]
constexpr std::size_t kGusmai = 552;   // int16[2][3]
constexpr std::size_t kKaiten2 = 596;  // double
constexpr std::size_t kGusplh = 860;   // int32[2][3]
constexpr std::size_t kStorif = 1796;  // int32[4]
constexpr std::size_t kEtorif = 1812;  // int32[4]
constexpr std::size_t kInput = 1828;   // int32

// Beyond this a plan component counts as non-zero.
constexpr double kTolPlan = 1e-4;
// The diagonal threshold of the plan direction (as the system has it).
constexpr double kDiagonal = 0.707206781;

bool valid_end(int end) { return end == 0 || end == 1; }

void set_axes(ge::Axes3& out, const T_kj_hashirah& r)
{
    for (int i = 0; i < 3; ++i) ge::set_vector(out[static_cast<std::size_t>(i)], ge::triple<kBuzaiz, 3>(r, i));
}

}  // namespace

int CQorArrangeColm::GetEndGusset(int& count, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        count = 0;
        return -1;
    }
    count = elem<std::int16_t, kGusmai, 6>(*r, end * 3);
    return elem<std::int32_t, kGusplh, 6>(*r, end * 3);
}

int CQorArrangeColm::GetEndAttach(int& kind, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        kind = 0;
        return -1;
    }
    if (end == 0) {
        kind = elem<std::int32_t, kStorif, 4>(*r, 0);
        return elem<std::int32_t, kStorif, 4>(*r, 1);
    }
    kind = elem<std::int32_t, kEtorif, 4>(*r, 0);
    return elem<std::int32_t, kEtorif, 4>(*r, 1);
}

int CQorArrangeColm::GetInputIndex(int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    return r == nullptr ? -1 : get<std::int32_t, kInput>(*r);
}

int CQorArrangeColm::GetAxes(Axes3& axes, int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return 1;
    set_axes(axes, *r);
    return 0;
}

int CQorArrangeColm::GetCutPlanes(CMoxGePoint3d& p0, CMoxGePoint3d& p1, CMoxGeVector3d& v0, CMoxGeVector3d& v1,
                                  int index) const
{
    p0.Clear();
    p1.Clear();
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    ge::set_point(p0, ge::triple<kCutp, 2>(*r, 0));
    ge::set_point(p1, ge::triple<kCutp, 2>(*r, 1));
    ge::set_vector(v0, ge::triple<kCutv, 2>(*r, 0));
    ge::set_vector(v1, ge::triple<kCutv, 2>(*r, 1));
    return 0;
}

int CQorArrangeColm::GetPlanDirection(double& angle, int index, const Axes3& frame) const
{
    angle = 0.0;
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    Axes3 a{};
    set_axes(a, *r);
    const ZxMatrix3 m = ge::matrix_of(frame);
    ZxVector3d l0{}, l1{}, l2{};
    zx_vector_to_local3d(a[0].Rec(), m, &l0);
    zx_vector_to_local3d(a[1].Rec(), m, &l1);
    zx_vector_to_local3d(a[2].Rec(), m, &l2);
    double vx = 1.0, vy = 0.0;
    if (std::fabs(l0.x) <= kTolPlan && std::fabs(l0.y) <= kTolPlan) {
        double rad = 0.0;
        zx_signed_angle2d(ZxVector2d{vx, vy}, ZxVector2d{l1.x, l1.y}, &rad);
        angle = rad * 180.0 / ge::kPi;
        return 10;
    }
    double d = vx * l0.x + vy * l0.y;
    if (d >= -kTolPlan && d <= kTolPlan) {
        vx = l0.y > kDiagonal ? 1.0 : -1.0;
    } else if (d > kDiagonal) {
        vx = 0.0;
        vy = -1.0;
    } else if (d < -kDiagonal) {
        vx = 0.0;
        vy = 1.0;
    }
    if (std::fabs(l1.x) > kTolPlan || std::fabs(l1.y) > kTolPlan) {
        return vx * l1.x + vy * l1.y > kTolPlan ? 1 : 3;
    }
    return vx * l2.x + vy * l2.y < -kTolPlan ? 2 : 0;
}

int CQorArrangeColm::GetEndHarai(int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) return 0;
    return elem<std::int16_t, kHarai, 2>(*r, end);
}

int CQorArrangeColm::GetFrame(CMoxGePoint3d& point, Axes3& axes, Axes3& inverse, int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    ge::set_point(point, ge::triple<kCntz, 1>(*r, 0));
    set_axes(axes, *r);
    ge::set_transpose(inverse, axes);
    return 0;
}

int CQorArrangeColm::GetCentreAxis(CMoxGePoint3d& point, CMoxGeVector3d& axis, int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    ge::set_point(point, ge::triple<kCntz, 1>(*r, 0));
    ge::set_vector(axis, ge::triple<kBuzaiz, 3>(*r, 0));
    return 0;
}

int CQorArrangeColm::GetEndTpos(int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) return -1;
    return elem<std::int16_t, kTpos, 2>(*r, end);
}

int CQorArrangeColm::GetEndPoint(CMoxGePoint3d& point, double& rotation, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        rotation = 0.0;
        return -1;
    }
    const ZxPoint3d p = ge::triple<kZahyo, 2>(*r, end);
    point.SetXYZ(p.x + elem<double, kZure, 2>(*r, 0), p.y + elem<double, kZure, 2>(*r, 1), p.z);
    rotation = get<double, kKaiten2>(*r);
    return 0;
}

int CQorArrangeColm::GetViewAxes(CMoxGePoint3d& origin, Axes3& axes, Axes3& inverse, int /*index*/,
                                 const CMoxGePoint3d& point, const CMoxGeVector3d& direction,
                                 const CMoxGePoint3d& viewOrigin, const Axes3& viewFrame, int reference) const
{
    const ZxMatrix3 view = ge::matrix_of(viewFrame);
    // The origin comes first and is written whatever the direction: callers
    // take it even where the axes cannot be made.
    ZxPoint3d o{};
    zxd010(point.Rec(), viewOrigin.Rec(), view, &o);
    origin.SetXYZ(o.x, o.y, o.z);
    ZxVector3d local{};
    zx_vector_to_local3d(direction.Rec(), view, &local);
    CMoxGeVector3d w = ge::vector_of(local);
    w.Negate();
    CMoxGeVector3d h = ge::vector_of(reference == 1 ? ZxVector3d{-1, 0, 0} : ZxVector3d{0, 0, -1});
    CMoxGeVector3d m;
    if (!ge::unit_cross(w, h, m) || !ge::unit_cross(w, m, h)) return -1;
    axes[0].SetVec(m);
    axes[1].SetVec(h);
    axes[2].SetVec(w);
    ge::set_transpose(inverse, axes);
    return 0;
}
