// Numbers read from texts and written as texts, against the C library: textToNumber gives what strtod in the C
// locale gives for the leading decimal number, and what valueToText writes reads back as the same double.

#include "platform/text/TextOps.h"
#include "tests/fuzz/FuzzCheck.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace velmora::platform;
using velmora::fuzz::check;

double cLibraryReading(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the C library reads of the text where the text starts with a decimal number, after the program's blanks;
// +0 where it does not (strtod would also take hexadecimal numbers, "inf", "nan" and other blanks).
double expectedNumber(const std::string& text) {
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string::npos)
        return 0;
    std::string number = text.substr(at);
    std::size_t digits = number[0] == '+' || number[0] == '-' ? 1 : 0;
    const bool startsWithDigit = digits < number.size() && isDigit(number[digits]);
    const bool startsWithFraction = digits + 1 < number.size() && number[digits] == '.' && isDigit(number[digits + 1]);
    if (!startsWithDigit && !startsWithFraction)
        return 0;
    // "0x1A" is the number 0 followed by other text.
    if (number[digits] == '0' && digits + 1 < number.size() && (number[digits + 1] | 0x20) == 'x')
        number.resize(digits + 1);
    return cLibraryReading(number);
}

void checkWritesReadBack(double value) {
    if (!std::isfinite(value))
        return;
    const std::string text = valueToText(value).bytes();
    check(textToNumber(Text(text)) == value);
    check(cLibraryReading(text) == value);
    if (std::trunc(value) == value && std::fabs(value) < 1e21)
        check(text.find_first_of(".e") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const double number = textToNumber(Text(bytes));
    check(std::bit_cast<std::uint64_t>(number) == std::bit_cast<std::uint64_t>(expectedNumber(bytes)));
    checkWritesReadBack(number);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof(raw));
        checkWritesReadBack(raw);
    }
    return 0;
}
