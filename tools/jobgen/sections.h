// Section properties of the standard steel shapes, computed from their
// dimensions by the formulas of the JIS tables (areas in cm², unit weights in
// kg/m, surface areas in m²/m; dimensions in mm). The tables give the area
// to four significant digits and the weight to three; these functions return
// the exact values and leave rounding to the caller.
#pragma once

namespace jobgen {

// Steel density as the JIS tables use it: 0.785 kg/m for each cm² of area.
constexpr double kKgPerMetrePerCm2 = 0.785;

// Rolled H (JIS G 3192): A = 2·B·tf + (H − 2·tf)·tw + (4 − π)·r².
double h_area(double H, double B, double tw, double tf, double r);
// Square tube (JIS G 3466), outer corner radius 2t and inner radius t:
// A = B² − (B − 2t)² − (4 − π)·((2t)² − t²).
double box_area(double B, double t);
// Round pipe (JIS G 3444): A = π·t·(D − t).
double pipe_area(double D, double t);
// Equal-leg angle (JIS G 3192): A = t·(2A − t) + 0.215·(r1² − 2·r2²), the
// factor being 1 − π/4 as the tables round it.
double angle_area(double A, double B, double t, double r1, double r2);
// Channel (JIS G 3192): A = H·t1 + 2·t2·(B − t1) + 0.349·(r1² − r2²), the
// factor covering the fillets and the flange toes.
double channel_area(double H, double B, double t1, double t2, double r1, double r2);
// The unit weight of an area: area × 0.785.
double unit_weight(double area_cm2);

// High-strength hexagon bolt set (JIS B 1186), dimensions in mm: the weight
// in kg of the bolt of length L under head, its nut and two washers, each a
// hexagon prism (width across flats s; head height k, nut height m) or an
// annulus, at 7.85 g/cm³.
struct BoltSet {
    double d, s, k, m, washer_od, washer_id, washer_t;
};
double bolt_set_weight(const BoltSet& b, double L);
// The shank weight per metre (kg/m, equal to g/mm) and the nut weight (g).
double bolt_shank_weight(double d);
double nut_weight(const BoltSet& b);

// Painted surface per metre: the outline of the section.
double h_surface(double H, double B, double tw);
double box_surface(double B);
double pipe_surface(double D);
double angle_surface(double A, double B);
double channel_surface(double H, double B, double t1);

}  // namespace jobgen
