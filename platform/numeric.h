// Numeric conversions that reproduce what the Windows x86 build computed, and
// the system's tolerance constants, named once.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qor {

// double -> int as the x86 conversion instruction gave it: truncation toward
// zero; NaN or a value outside the int32 range gives INT32_MIN.
constexpr std::int32_t to_int32(double v) noexcept
{
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// A value in tenths scaled by the single-precision constant 0.1f (x * 0.1f).
constexpr float tenths_mul(float x) noexcept { return x * 0.1f; }
// A value in tenths divided by 10.0f; differs from tenths_mul in the last bit.
constexpr float tenths_div(float x) noexcept { return x / 10.0f; }

// The batch library's tolerance: 0.1 as a single-precision constant widened to
// double (0.10000000149011612).
inline constexpr double kTolBatch = static_cast<double>(0.1f);
// Further single-precision constants of the batch library, widened to double.
inline constexpr double kSingle0_01 = static_cast<double>(0.01f);
inline constexpr double kSingle0_001 = static_cast<double>(0.001f);
inline constexpr double kSinglePi = static_cast<double>(3.1416f);
// The pre-generation's match for the same level and the same node or
// crossing: 1 + 2^-26 (1.0000000149011612); searches reach ten times as far
// and end early at a hit closer than kSingle0_001.
inline constexpr double kTolSameNode = 1.0 + 1.0 / 67108864.0;
inline constexpr double kTolNodeSearch = 10.0 * kTolSameNode;
// The geometry value classes' tolerance for points.
inline constexpr double kTolPoint = 0.0001;
// The geometry value classes' tolerance for directions.
inline constexpr double kTolDirection = 1e-6;

}  // namespace qor
