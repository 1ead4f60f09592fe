#pragma once

#include <cstdint>

namespace velmora::platform {

// Colours are 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;
inline constexpr Color kNoColor = 0xFFFFFFFFu;

} // namespace velmora::platform
