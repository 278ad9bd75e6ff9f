// Small numeric helpers of the zx family: maxima, swaps, angle units,
// sorting of values, pair keys and integer powers.
#pragma once

#include <cstdint>

// a when a > b, else b.
double zx_max(double a, double b);

// Swaps two doubles.
void zx_swap_values(double* a, double* b);

// Swaps n doubles between the arrays a and b.
void zx_swap_arrays(double* a, double* b, int n);

// Swaps n 32-bit ints between the arrays a and b.
void zx_swap_int_arrays(std::int32_t* a, std::int32_t* b, int n);

// to_degrees != 0: radians to degrees; else degrees to radians.
double zx_convert_angle(double angle, int to_degrees);

// Copies n doubles from src to dst and sorts dst by exchanges, ascending when
// descending = 0, else descending. src may be dst.
void zx_sort_values(int n, int descending, const double* src, double* dst);

// 64-bit key: a in the high 32 bits, OR-ed with b widened with its sign
// (callers pass b >= 0, so b fills the low 32 bits).
std::int64_t zx_pair_key(std::int32_t a, std::int32_t b);

// x to the integer power k by repeated squaring; k < 0 gives 1 / x^|k|,
// k = 0 gives 1.
double zx_pow_int(double x, int k);
