// Section properties of the standard steel shapes (see sections.h).
#include "tools/jobgen/sections.h"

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

double unit_weight(double area_cm2) { return area_cm2 * kKgPerMetrePerCm2; }

double h_surface(double H, double B, double tw) { return (2.0 * H + 4.0 * B - 2.0 * tw) * kM; }
double box_surface(double B) { return 4.0 * B * kM; }
double pipe_surface(double D) { return std::numbers::pi * D * kM; }

}  // namespace jobgen
