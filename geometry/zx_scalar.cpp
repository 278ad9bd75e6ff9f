// Small numeric helpers of the zx family.

#include "geometry/zx_scalar.h"

#include <cstring>
#include <utility>

namespace {

// Radians to degrees and back, as the system writes them.
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace

double zx_max(double a, double b)
{
    return a > b ? a : b;
}

void zx_swap_values(double* a, double* b)
{
    std::swap(*a, *b);
}

void zx_swap_arrays(double* a, double* b, int n)
{
    for (int i = 0; i < n; ++i) std::swap(a[i], b[i]);
}

void zx_swap_int_arrays(std::int32_t* a, std::int32_t* b, int n)
{
    for (int i = 0; i < n; ++i) std::swap(a[i], b[i]);
}

double zx_convert_angle(double angle, int to_degrees)
{
    return to_degrees != 0 ? angle * kDegPerRad : angle * kRadPerDeg;
}

void zx_sort_values(int n, int descending, const double* src, double* dst)
{
    if (n <= 0) return;
    if (src != dst) std::memmove(dst, src, static_cast<std::size_t>(n) * sizeof(double));
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const bool out_of_order = descending == 0 ? dst[i] > dst[j] : dst[i] < dst[j];
            if (out_of_order) std::swap(dst[i], dst[j]);
        }
    }
}

std::int64_t zx_pair_key(std::int32_t a, std::int32_t b)
{
    const std::uint64_t high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32;
    const std::uint64_t low = static_cast<std::uint64_t>(static_cast<std::int64_t>(b));
    return static_cast<std::int64_t>(high | low);
}

double zx_pow_int(double x, int k)
{
    // |k| in 64 bits so that INT_MIN has a magnitude.
    std::uint64_t e = k < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(k))
                            : static_cast<std::uint64_t>(k);
    double result = 1.0;
    double base = x;
    while (e != 0) {
        if (e & 1u) result *= base;
        base *= base;
        e >>= 1;
    }
    return k < 0 ? 1.0 / result : result;
}
