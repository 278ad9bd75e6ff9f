// Section properties of the standard steel shapes (see sections.h).
#include "tools/jobgen/sections.h"

#include <cmath>
#include <numbers>

namespace jobgen {

namespace {
constexpr double kCm = 0.1;    // mm to cm
constexpr double kM = 0.001;   // mm to m
constexpr double kCornerLoss = 4.0 - std::numbers::pi;  // a square corner less its quarter circle, per r²
}  // namespace

double h_area(double H, double B, double tw, double tf, double r)
{
    H *= kCm, B *= kCm, tw *= kCm, tf *= kCm, r *= kCm;
    return 2.0 * B * tf + (H - 2.0 * tf) * tw + kCornerLoss * r * r;
}

double box_area(double B, double t)
{
    B *= kCm, t *= kCm;
    const double inner = B - 2.0 * t;
    return B * B - inner * inner - kCornerLoss * (4.0 * t * t - t * t);
}

double pipe_area(double D, double t)
{
    D *= kCm, t *= kCm;
    return std::numbers::pi * t * (D - t);
}

namespace {
constexpr double kKgPerMm3 = 7.85e-6;  // steel
double hexagon(double s) { return std::sqrt(3.0) / 2.0 * s * s; }
double circle(double d) { return std::numbers::pi / 4.0 * d * d; }
}  // namespace

double bolt_shank_weight(double d) { return circle(d) * kKgPerMm3 * 1000.0; }
double nut_weight(const BoltSet& b) { return (hexagon(b.s) - circle(b.d)) * b.m * kKgPerMm3 * 1000.0; }

double bolt_set_weight(const BoltSet& b, double L)
{
    const double bolt = circle(b.d) * L + hexagon(b.s) * b.k;
    const double nut = (hexagon(b.s) - circle(b.d)) * b.m;
    const double washers = 2.0 * (circle(b.washer_od) - circle(b.washer_id)) * b.washer_t;
    return (bolt + nut + washers) * kKgPerMm3;
}

double angle_area(double A, double B, double t, double r1, double r2)
{
    // 1 - π/4 as the tables round it; legs of unequal length add their difference.
    constexpr double kAngleCorners = 0.215;
    A *= kCm, B *= kCm, t *= kCm, r1 *= kCm, r2 *= kCm;
    return t * (A + B - t) + kAngleCorners * (r1 * r1 - 2.0 * r2 * r2);
}

double channel_area(double H, double B, double t1, double t2, double r1, double r2)
{
    constexpr double kChannelCorners = 0.349;  // the tables' factor for fillets and toes
    H *= kCm, B *= kCm, t1 *= kCm, t2 *= kCm, r1 *= kCm, r2 *= kCm;
    return H * t1 + 2.0 * t2 * (B - t1) + kChannelCorners * (r1 * r1 - r2 * r2);
}

double unit_weight(double area_cm2) { return area_cm2 * kKgPerMetrePerCm2; }

double h_surface(double H, double B, double tw) { return (2.0 * H + 4.0 * B - 2.0 * tw) * kM; }
double box_surface(double B) { return 4.0 * B * kM; }
double pipe_surface(double D) { return std::numbers::pi * D * kM; }
double angle_surface(double A, double B) { return 2.0 * (A + B) * kM; }
double channel_surface(double H, double B, double t1) { return (2.0 * H + 4.0 * B - 2.0 * t1) * kM; }

}  // namespace jobgen
