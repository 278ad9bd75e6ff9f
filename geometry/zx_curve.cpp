// Free curves for drawing.

#include "geometry/zx_curve.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry/zx_scalar.h"

namespace {

// Default Bezier step: 21 samples.
constexpr double kDefaultStep = 0.05;
// Last parameter sampled: past 1 so that the accumulated step still reaches
// the end point.
constexpr double kLastParameter = 1.001;

}  // namespace

CMoxFreeCurve::CMoxFreeCurve() : m_step(kDefaultStep) {}

CMoxFreeCurve::~CMoxFreeCurve() = default;

void CMoxFreeCurve::SetStep(int divisions, int n)
{
    if (n > 1 && divisions > 0) m_step = 1.0 / ((n - 1) * static_cast<double>(divisions));
}

int CMoxFreeCurve::BezierPoints(const ZxPoint2d* ctrl, ZxPoint2d* out, int n)
{
    int k = 0;
    for (double t = 0.0; t <= kLastParameter; t += m_step) BezierPoint(ctrl, t, n, &out[k++]);
    return k;
}

void CMoxFreeCurve::BezierPoint(const ZxPoint2d* ctrl, double t, int n, ZxPoint2d* out)
{
    double x = 0.0, y = 0.0;
    for (int i = 0; i < n; ++i) {
        const double b = Bernstein(t, i, n - 1);
        x += b * ctrl[i].x;
        y += b * ctrl[i].y;
    }
    *out = {x, y};
}

double CMoxFreeCurve::Bernstein(double t, int i, int n)
{
    return Factorial(n) / (Factorial(n - i) * Factorial(i)) * zx_pow_int(t, i) *
           zx_pow_int(1.0 - t, n - i);
}

double CMoxFreeCurve::Factorial(int n)
{
    double f = 1.0;
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
}

int CMoxFreeCurve::SplinePoints(const ZxPoint2d* pts, ZxPoint2d* out, int n, int divisions)
{
    n = std::min(n, kMaxPoints);
    if (n < 1 || divisions < 0) return 0;
    ZxPoint3d p3[kMaxPoints];
    for (int i = 0; i < n; ++i) p3[i] = {pts[i].x, pts[i].y, 0.0};
    const ZxVector3d none{0.0, 0.0, 0.0};
    SetEndConditions(kNaturalEnd, none, kNaturalEnd, none);
    std::vector<ZxPoint3d> samples;
    try {
        samples.resize(static_cast<size_t>(divisions) * static_cast<size_t>(n - 1) + 1);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const int count = SplinePoints3d(p3, samples.data(), n, divisions);
    for (int i = 0; i < count; ++i) out[i] = {samples[static_cast<size_t>(i)].x, samples[static_cast<size_t>(i)].y};
    return count;
}

int CMoxFreeCurve::SplinePoints3d(const ZxPoint3d* pts, ZxPoint3d* out, int n, int divisions)
{
    n = std::min(n, kMaxPoints);
    if (n < 1 || divisions < 0) return 0;
    std::vector<ZxPoint3d> work;
    try {
        work.resize(static_cast<size_t>(divisions) * static_cast<size_t>(n - 1) + 1);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        m_x[i] = pts[i].x;
        m_y[i] = pts[i].y;
        m_z[i] = pts[i].z;
    }
    m_work = work.data();
    const int count = Spline(n, divisions);
    m_work = nullptr;
    for (int i = 0; i < count; ++i) out[i] = work[static_cast<size_t>(i)];
    return count;
}

void CMoxFreeCurve::SetEndConditions(int start_code, const ZxVector3d& start_tangent, int end_code,
                                     const ZxVector3d& end_tangent)
{
    m_start_code = start_code;
    m_start_tangent = start_tangent;
    m_end_code = end_code;
    m_end_tangent = end_tangent;
}

int CMoxFreeCurve::Spline(int n, int divisions)
{
    if (m_work == nullptr || n < 1 || n > kMaxPoints || divisions < 0) return 0;
    const int last = n - 1;
    if (n >= 2) {
        for (int i = 0; i < last; ++i) {
            const double dx = m_x[i + 1] - m_x[i];
            const double dy = m_y[i + 1] - m_y[i];
            const double dz = m_z[i + 1] - m_z[i];
            m_h[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
        }

        // Natural start.
        m_abc[0][0] = 0.0;
        m_abc[0][1] = 1.0;
        m_abc[0][2] = 0.5;
        m_rhs_x[0] = 3.0 * (m_x[1] - m_x[0]) / (2.0 * m_h[0]);
        m_rhs_y[0] = 3.0 * (m_y[1] - m_y[0]) / (2.0 * m_h[0]);
        m_rhs_z[0] = 3.0 * (m_z[1] - m_z[0]) / (2.0 * m_h[0]);
        // Inner points: continuous curvature.
        for (int i = 1; i < last; ++i) {
            const double h0 = m_h[i - 1];
            const double h1 = m_h[i];
            m_abc[i][0] = h1;
            m_abc[i][1] = 2.0 * (h0 + h1);
            m_abc[i][2] = h0;
            const double f = h0 * h1;
            m_rhs_x[i] = 3.0 * (h1 * h1 * (m_x[i] - m_x[i - 1]) + h0 * h0 * (m_x[i + 1] - m_x[i])) / f;
            m_rhs_y[i] = 3.0 * (h1 * h1 * (m_y[i] - m_y[i - 1]) + h0 * h0 * (m_y[i + 1] - m_y[i])) / f;
            m_rhs_z[i] = 3.0 * (h1 * h1 * (m_z[i] - m_z[i - 1]) + h0 * h0 * (m_z[i + 1] - m_z[i])) / f;
        }
        // Natural end.
        m_abc[last][0] = 1.0;
        m_abc[last][1] = 2.0;
        m_abc[last][2] = 0.0;
        m_rhs_x[last] = 3.0 * (m_x[last] - m_x[last - 1]) / m_h[last - 1];
        m_rhs_y[last] = 3.0 * (m_y[last] - m_y[last - 1]) / m_h[last - 1];
        m_rhs_z[last] = 3.0 * (m_z[last] - m_z[last - 1]) / m_h[last - 1];

        // Forward elimination, each row scaled to a unit diagonal.
        for (int i = 0; i <= last; ++i) {
            double diag = m_abc[i][1];
            if (i > 0) {
                const double b = m_abc[i][0];
                diag -= b * m_abc[i - 1][2];
                m_rhs_x[i] -= b * m_rhs_x[i - 1];
                m_rhs_y[i] -= b * m_rhs_y[i - 1];
                m_rhs_z[i] -= b * m_rhs_z[i - 1];
            }
            m_abc[i][1] = 1.0;
            m_abc[i][2] /= diag;
            m_rhs_x[i] /= diag;
            m_rhs_y[i] /= diag;
            m_rhs_z[i] /= diag;
        }
        // Back substitution.
        m_tan_x[last] = m_rhs_x[last];
        m_tan_y[last] = m_rhs_y[last];
        m_tan_z[last] = m_rhs_z[last];
        for (int i = last - 1; i >= 0; --i) {
            m_tan_x[i] = m_rhs_x[i] - m_abc[i][2] * m_tan_x[i + 1];
            m_tan_y[i] = m_rhs_y[i] - m_abc[i][2] * m_tan_y[i + 1];
            m_tan_z[i] = m_rhs_z[i] - m_abc[i][2] * m_tan_z[i + 1];
        }
    }

    // The cubic of each span in the chord-length parameter s.
    auto cubic = [](double p, double d, double t0, double t1, double h, double s) {
        const double c2 = 3.0 * d / (h * h) - (2.0 * t0 + t1) / h;
        const double c3 = (t0 + t1) / (h * h) - 2.0 * d / (h * h * h);
        return p + t0 * s + c2 * s * s + c3 * s * s * s;
    };
    int k = 0;
    for (int i = 0; i < last; ++i) {
        const double h = m_h[i];
        const double ds = h / divisions;
        double s = 0.0;
        for (int j = 0; j < divisions; ++j) {
            m_work[k++] = {cubic(m_x[i], m_x[i + 1] - m_x[i], m_tan_x[i], m_tan_x[i + 1], h, s),
                           cubic(m_y[i], m_y[i + 1] - m_y[i], m_tan_y[i], m_tan_y[i + 1], h, s),
                           cubic(m_z[i], m_z[i + 1] - m_z[i], m_tan_z[i], m_tan_z[i + 1], h, s)};
            s += ds;
        }
    }
    m_work[k++] = {m_x[last], m_y[last], m_z[last]};
    return k;
}
