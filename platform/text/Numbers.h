#pragma once

#include <cstdint>

namespace velmora::platform {

// Two numbers are equal when they differ by at most this much.
inline constexpr double kNumberTolerance = 1e-07;

bool numbersEqual(double a, double b);

// Truncates toward zero; a value outside the 32-bit range keeps the low 32 bits of its integral part.
std::int32_t toInt32(double value);

} // namespace velmora::platform
