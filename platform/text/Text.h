#pragma once

#include <cassert>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Raw bytes as they come from a file or the network.
using Bytes = std::string;

// A text of the program: GBK bytes. Lengths and positions count bytes, comparisons are byte-wise and unsigned.
// Unicode appears only where a text meets a widget, a file name or a log (fromUtf8 / toUtf8).
class Text {
public:
    Text() = default;
    // ASCII literals; a Chinese literal is UTF-8 in the source and goes through ""_gbk instead.
    Text(const char* ascii)
        : m_bytes(ascii) {
        assert(isAscii(m_bytes));
    }
    // Byte strings that are GBK already.
    explicit Text(std::string gbkBytes)
        : m_bytes(std::move(gbkBytes)) {}
    explicit Text(std::string_view gbkBytes)
        : m_bytes(gbkBytes) {}

    // A character that GBK cannot hold becomes one "?" per byte of it.
    static Text fromUtf8(std::string_view utf8);
    // None when the text holds a character that GBK cannot (an emoji, for instance).
    static std::optional<Text> fromUtf8Exactly(std::string_view utf8);
    std::string toUtf8() const;

    const std::string& bytes() const { return m_bytes; }
    const char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }

    Text& operator+=(const Text& other) {
        m_bytes += other.m_bytes;
        return *this;
    }
    friend Text operator+(Text left, const Text& right) { return left += right; }
    friend bool operator==(const Text& a, const Text& b) = default;
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) { return a.m_bytes.compare(b.m_bytes) <=> 0; }

private:
    static bool isAscii(const std::string& bytes) {
        for (char c : bytes)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
    }

    std::string m_bytes;
};

namespace detail {
template <std::size_t N> struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    char chars[N]{};
};
} // namespace detail

// "登陆成功"_gbk: a UTF-8 literal of the source turned into GBK once, on first use.
template <detail::Utf8Literal Literal> const Text& operator""_gbk() {
    static const Text converted = Text::fromUtf8(std::string_view(Literal.chars, sizeof(Literal.chars) - 1));
    return converted;
}

} // namespace velmora::platform
