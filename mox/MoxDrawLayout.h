// Text-layout and arc routines of the class library that the drawing device
// (mox/CMoxGDI.h) draws with but does not hold itself: the pieces of a circle
// or arc inside the window, and the full-width form of a single-byte
// character for the stroke font. A device uses the class library's own
// routines (MoxDefaultDrawLayout) unless its owner hands another
// implementation in with CMoxGDI::SetLayoutRoutines; it outlives the device.
#pragma once

#include "geometry/zx_types.h"

#include <vector>

class IMoxDrawLayout {
public:
    virtual ~IMoxDrawLayout() = default;

    // The circle (kind 0; start and end are the same point on it) or the arc
    // (kind 1, counter-clockwise from start to end) about centre against the
    // rectangle: 2 when it lies inside (one piece, the shape itself), 1 when
    // it lies outside (no piece), 0 with the pieces inside the rectangle,
    // each as centre, start and end, in the three lists.
    virtual int ClipArcToRect(int kind, const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end,
                              double xmin, double ymin, double xmax, double ymax, double tol,
                              std::vector<ZxPoint2d>& centres, std::vector<ZxPoint2d>& starts,
                              std::vector<ZxPoint2d>& ends) const = 0;

    // The full-width Shift-JIS character of a single byte (ASCII and
    // half-width katakana) into out: 0, or 1 when the byte has none.
    virtual int ToFullWidth(unsigned char c, unsigned char out[2]) const = 0;
};

// The class library's routines behind the interface: MoxClipArcToBox and
// MoxToFullWidth (mox/MoxTextLayout.h). One shared, stateless instance.
const IMoxDrawLayout* MoxDefaultDrawLayout();
