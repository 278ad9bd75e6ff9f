// Roof faces as the node tests see them: the faces at a level, the class of
// a plan point against a face's outline and the height of a face at a point.
#pragma once

#include "inc/qor_inp.h"

namespace kih {

// Whether the face belongs to the storey level (within the single-precision 0.1).
bool yane_at_level(const T_kj_inpYmen& r, double level);
// The class of (x, y) against the face's plan outline: 1 outside, 2 inside,
// 3 on an edge, 4 at a vertex (tolerance 0.1); 1 for an outline of fewer
// than three corners.
int yane_class(const T_kj_inpYmen& r, double x, double y);
// The height of the face's plane at (x, y): the plane through its first
// outline point with its normal. stored_normal false takes the stored normal
// only when the slope flag is '1' (else the face is horizontal); a normal
// without a vertical part (unset, or a vertical plane) also counts as horizontal.
double yane_height(const T_kj_inpYmen& r, double x, double y, bool stored_normal);

}  // namespace kih
