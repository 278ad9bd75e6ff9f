// The face builders of the face pass: plane coefficients of the polygons that
// become faces. Points are three doubles x, y, z in millimetres; outlines are
// closed (the last point repeats the first).
#pragma once

// Plane coefficients keis = (a, b, c, d) of a closed polygon of n points, with
// a x + b y + c z + d = 0 and (a, b, c) of length 1, from the doubled area
// vector of its edges; the normal points to the side from which the outline
// runs clockwise. *code 0 for a plane; 1 when the area is 0.1 or less (keis
// stays 0) or when a point lies more than 0.1 off the plane (keis filled).
void qor_mbk_0100(short n, const double (*pts)[3], double* keis, short* code);
