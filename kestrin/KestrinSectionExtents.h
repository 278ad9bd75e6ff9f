// Extents of a steel section from its shape class and its size values d0,
// d1, d2 (millimetres, as the steel master gives them; the meaning of each
// depends on the class). Shape class -9999 marks a size given directly.
// `sizes` holds at least three values.
#pragma once

// The two extents (first, second) into pair; both 0 for a class without
// extents (and for no sizes).
//   1, 2, 3, 4, 29, 41              d0, and d2 with the flag set, else d1
//   5, 7, 8, 10, 13, 30, 60, -9999  d0, d1
//   6, 26, 27, 28                   d0, d0
//   9, 11, 12, 42, 43               d0, 2 d1 + gap
void GetSectionExtents(int flag, int shapeClass, double gap, const double* sizes, double pair[2]);
// GetSectionExtents with the flag 0.
void GetSectionExtentsOf(int shapeClass, double gap, const double* sizes, double pair[2]);
// The extent on one side: an even side (0, 2, -2, ...) or an odd one.
//   1-5, 7, 8, 10, 13, 29, 30, 41, 60, -9999   d0 | d1
//   6                                          d0 | d0
//   9 with the flag 0                          2 d0 + gap | d1
//   9 with the flag set, 11, 12, 42, 43        d0 | 2 d1 + gap
//   14                                         d1 | d0
//   any other                                  0
double GetSectionSideExtent(int side, int shapeClass, int flag, double gap, const double* sizes);
