/*
 * Assembles and splits values byte by byte with shifts, so an offset needs no alignment. Doubles
 * travel as their 64-bit pattern, which keeps them exact. The caller sees to it that the 4 or 8
 * bytes from `at` exist: the writers overwrite bytes in place and don't lengthen the string.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian integers and doubles inside byte strings, whatever the machine's own order.
namespace velmora::platform::byteorder {

inline std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast to unsigned char keeps a byte such as 0xF0 from spreading its sign into the higher
    // bits. The bytes 34 12 00 00 give 0x1234.
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

inline std::uint64_t readU64(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

inline double readF64(std::string_view bytes, std::size_t at) {
    return std::bit_cast<double>(readU64(bytes, at));
}

inline void writeU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void writeU64(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void writeF64(std::string& bytes, std::size_t at, double value) {
    writeU64(bytes, at, std::bit_cast<std::uint64_t>(value));
}

} // namespace velmora::platform::byteorder
