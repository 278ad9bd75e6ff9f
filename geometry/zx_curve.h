// Free curves for drawing: a Bezier curve sampled at a fixed parameter step,
// or an interpolating cubic spline sampled a fixed number of times per span.
// A curve object lives for one drawing call on one thread.
#pragma once

#include "geometry/zx_types.h"

class CMoxFreeCurve {
public:
    // Most points a spline goes through; later points are ignored.
    static constexpr int kMaxPoints = 50;
    // End condition code of the natural end (second derivative zero).
    static constexpr int kNaturalEnd = 1;

    // The Bezier step is 0.05 (21 samples).
    CMoxFreeCurve();
    virtual ~CMoxFreeCurve();
    CMoxFreeCurve(const CMoxFreeCurve&) = delete;
    CMoxFreeCurve& operator=(const CMoxFreeCurve&) = delete;

    // Bezier step = 1 / ((n - 1) divisions): divisions samples per
    // control-point interval, (n - 1) divisions + 1 in all. Unchanged unless
    // n > 1 and divisions > 0.
    void SetStep(int divisions, int n);

    // Samples the Bezier curve of the n control points at t = 0, step,
    // 2 step, ... while t <= 1.001 (so the last sample is the end point);
    // out needs about 1 / step + 1 points. Returns the number written.
    int BezierPoints(const ZxPoint2d* ctrl, ZxPoint2d* out, int n);

    // The point of the Bezier curve at parameter t.
    void BezierPoint(const ZxPoint2d* ctrl, double t, int n, ZxPoint2d* out);

    // n! / ((n - i)! i!) t^i (1 - t)^(n - i).
    double Bernstein(double t, int i, int n);

    // n! as a double; 1 for n < 2.
    double Factorial(int n);

    // The interpolating spline (natural ends, chord-length parameter) through
    // the first min(n, 50) points, sampled divisions times per span and at
    // the last point: writes and returns divisions (n - 1) + 1 samples. 0
    // (nothing written) for n < 1, divisions < 0 or no memory. Consecutive
    // points must be distinct.
    int SplinePoints(const ZxPoint2d* pts, ZxPoint2d* out, int n, int divisions);

    // The same on 3D points (also cut to 50).
    int SplinePoints3d(const ZxPoint3d* pts, ZxPoint3d* out, int n, int divisions);

    // Stores the end conditions: codes and tangents at the start and the end.
    // The spline is always built with natural ends; SplinePoints sets both
    // codes to kNaturalEnd.
    void SetEndConditions(int start_code, const ZxVector3d& start_tangent, int end_code,
                          const ZxVector3d& end_tangent);

    // Sets up and solves the tangent system for the n points held and samples
    // the spans into the work buffer of the evaluation in progress; returns
    // divisions (n - 1) + 1, or 0 when no evaluation is in progress.
    int Spline(int n, int divisions);

private:
    static constexpr int kRows = kMaxPoints + 1;

    ZxPoint3d* m_work = nullptr;   // samples of the evaluation in progress
    double m_x[kRows] = {};
    double m_y[kRows] = {};
    double m_z[kRows] = {};
    double m_abc[kRows][3] = {};   // below, on and above the diagonal
    double m_rhs_x[kRows] = {};
    double m_rhs_y[kRows] = {};
    double m_rhs_z[kRows] = {};
    double m_tan_x[kRows] = {};
    double m_tan_y[kRows] = {};
    double m_tan_z[kRows] = {};
    double m_h[kRows] = {};        // chord lengths |P[i+1] - P[i]|
    ZxVector3d m_end_tangent = {};
    ZxVector3d m_start_tangent = {};
    int m_end_code = kNaturalEnd;
    int m_start_code = kNaturalEnd;
    double m_step = 0.05;
};
