/*
 * Compares doubles within a fixed tolerance and narrows them to 32-bit integers by wrapping.
 */
#include "platform/text/Numbers.h"

#include <cmath>

namespace velmora::platform {

bool numbersEqual(double a, double b) {
    return std::fabs(a - b) <= kNumberTolerance;
}

std::int32_t toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= -2147483648.0 && truncated <= 2147483647.0)
        return static_cast<std::int32_t>(truncated);
    // 4294967297 wraps to 1 and 2147483648 to -2147483648. The step through int64 is needed
    // because converting a negative double straight to unsigned is undefined.
    const double wrapped = std::fmod(truncated, 4294967296.0);
    const auto low = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
    return static_cast<std::int32_t>(low);
}

} // namespace velmora::platform
