#include "kestrin/records/QorArrange.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

#include <cmath>
#include <cstdint>

namespace {

namespace ge = qor::ge;

// Beyond this a plan component counts as non-zero.
constexpr double kTolPlan = 1e-4;
// The diagonal threshold of the plan direction (as the system has it).
constexpr double kDiagonal = 0.707206781;

bool valid_end(int end) { return end == 0 || end == 1; }
// The array index of an end that valid_end accepted.
std::size_t at(int end) { return static_cast<std::size_t>(end); }

void set_axes(ge::Axes3& out, const T_kj_hashirah& r)
{
    for (std::size_t i = 0; i < 3; ++i) ge::set_vector(out[i], ge::xyz(&r.buzaiz[i]));
}

}  // namespace

int CQorArrangeColm::GetEndGusset(int& count, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        count = 0;
        return -1;
    }
    count = r->gusmai[at(end)][0];
    return r->gusplh[at(end)][0];
}

int CQorArrangeColm::GetEndAttach(int& kind, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        kind = 0;
        return -1;
    }
    if (end == 0) {
        kind = r->storif[0];
        return r->storif[1];
    }
    kind = r->etorif[0];
    return r->etorif[1];
}

int CQorArrangeColm::GetInputIndex(int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    return r == nullptr ? -1 : r->inphaship;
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
    ge::set_point(p0, ge::xyz(&r->cutp[0]));
    ge::set_point(p1, ge::xyz(&r->cutp[1]));
    ge::set_vector(v0, ge::xyz(&r->cutv[0]));
    ge::set_vector(v1, ge::xyz(&r->cutv[1]));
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
    return r->harai[at(end)];
}

int CQorArrangeColm::GetFrame(CMoxGePoint3d& point, Axes3& axes, Axes3& inverse, int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    ge::set_point(point, ge::xyz(&r->cntz));
    set_axes(axes, *r);
    ge::set_transpose(inverse, axes);
    return 0;
}

int CQorArrangeColm::GetCentreAxis(CMoxGePoint3d& point, CMoxGeVector3d& axis, int index) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr) return -1;
    ge::set_point(point, ge::xyz(&r->cntz));
    ge::set_vector(axis, ge::xyz(&r->buzaiz[0]));
    return 0;
}

int CQorArrangeColm::GetEndTpos(int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) return -1;
    return r->tpos[at(end)];
}

int CQorArrangeColm::GetEndPoint(CMoxGePoint3d& point, double& rotation, int index, int end) const
{
    const T_kj_hashirah* r = RecordAt(index);
    if (r == nullptr || !valid_end(end)) {
        rotation = 0.0;
        return -1;
    }
    const ZxPoint3d p = ge::xyz(&r->zahyo[at(end)]);
    point.SetXYZ(p.x + r->zure[0], p.y + r->zure[1], p.z);
    rotation = r->kaiten2;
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
