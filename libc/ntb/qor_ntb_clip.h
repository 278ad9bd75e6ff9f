// The tolerance of the segment clipping at arcs. Internal to libc/ntb.
#pragma once

namespace ntbclip {
// Points this close coincide, lie on the segment or at an arc's end.
inline constexpr double kTol = 0.2;
}  // namespace ntbclip
