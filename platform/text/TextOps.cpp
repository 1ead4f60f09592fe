/*
 * Cuts, searches, splits, trims and converts texts held as GBK bytes. Lengths count bytes;
 * positions in midBytes, findText and pieceAt start at 1, while gbkCharacterLength takes an index
 * from 0. Splitting, trimming the end and dropping the last character step through
 * gbkCharacterLength from a known character start, because the second byte of a GBK character can
 * equal an ASCII byte such as "|" or look like the start of another character.
 */
#include "platform/text/TextOps.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace velmora::platform {
namespace {

bool isLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool isTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

bool isAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int gbkCharacterLength(const Text& text, std::size_t index) {
    return gbkCharacterLength(std::string_view(text.bytes()), index);
}

// The index must be at the start of a character. A lead byte with no valid second byte, or at the
// very end, counts as 1, so a scan always advances and never steps past the end.
int gbkCharacterLength(std::string_view bytes, std::size_t index) {
    if (index + 1 < bytes.size() && isLeadByte(static_cast<unsigned char>(bytes[index])) &&
        isTrailByte(static_cast<unsigned char>(bytes[index + 1])))
        return 2;
    return 1;
}

int textByteLength(const Text& text) {
    return static_cast<int>(text.size());
}

Text leftBytes(const Text& text, int count) {
    if (count <= 0)
        return {};
    return Text(text.bytes().substr(0, static_cast<std::size_t>(count)));
}

Text midBytes(const Text& text, int start, int count) {
    // substr throws for a start beyond the text, so that is ruled out first; a count that is too
    // long is merely cut. From "abcdef", start 2 and count 3 give "bcd".
    if (count <= 0 || start < 1 || static_cast<std::size_t>(start) > text.size())
        return {};
    return Text(text.bytes().substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

// The result counts from the beginning of the text, not from start: "b" in "abcabc" from 3 is
// found at 5. No match gives -1.
int findText(const Text& text, const Text& what, int start) {
    if (start < 1)
        start = 1;
    if (static_cast<std::size_t>(start - 1) > text.size())
        return -1;
    const std::size_t at = text.bytes().find(what.bytes(), static_cast<std::size_t>(start - 1));
    return at == std::string::npos ? -1 : static_cast<int>(at) + 1;
}

// Finds the longest decimal number after leading blanks and ignores the rest: "-12.5e3kg" gives
// -12500, ".5" gives 0.5, "." gives 0. Scanning by hand keeps out forms that strtod would take,
// such as "inf" or "0x1F", which here reads as 0.
double textToNumber(const Text& text) {
    const std::string& s = text.bytes();
    std::size_t i = 0;
    while (i < s.size() && isAsciiBlank(s[i]))
        ++i;
    const std::size_t begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    bool anyDigit = i > mantissa;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t fraction = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        anyDigit = anyDigit || i > fraction;
    }
    if (!anyDigit)
        return 0;
    // The exponent counts only if a digit follows, so "1e+" reads as 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    // The C library's own reading of the number found: underflow gives 0 (or the nearest subnormal), overflow
    // gives HUGE_VAL with its sign.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string number = s.substr(begin, i - begin);
    // The "C" locale keeps "." as the decimal point whatever locale the process has set.
    return strtod_l(number.c_str(), nullptr, cLocale);
}

Text valueToText(double value) {
    // Catches negative zero too, which would otherwise come out as "-0".
    if (value == 0)
        return Text("0");
    char buffer[400];
    std::to_chars_result result;
    // Whole numbers below 1e21 are written out in full, since the shortest form of 100000 would be
    // "1e+05". Others get the shortest text that reads back as the same double.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e21)
        result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 0);
    else
        result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return Text(std::string(buffer, result.ptr));
}

Text valueToText(int value) {
    return Text(std::to_string(value));
}

Text trimBlanks(const Text& text) {
    const std::string& s = text.bytes();
    std::size_t begin = 0;
    std::size_t end = s.size();
    // No boundary check is needed at the front: begin moves only over whole blanks, so it stays at
    // the start of a character.
    for (;;) {
        if (begin < end && isAsciiBlank(s[begin]))
            ++begin;
        else if (begin + 1 < end && static_cast<unsigned char>(s[begin]) == 0xA1 &&
                 static_cast<unsigned char>(s[begin + 1]) == 0xA1)
            begin += 2;
        else
            break;
    }
    for (;;) {
        if (end > begin && isAsciiBlank(s[end - 1])) {
            --end;
            continue;
        }
        // A trailing A1 A1 is a full-width blank only where it starts on a character boundary.
        if (end >= begin + 2 && static_cast<unsigned char>(s[end - 1]) == 0xA1 &&
            static_cast<unsigned char>(s[end - 2]) == 0xA1) {
            // Walks the characters up to the last two bytes. In B0 A1 A1 the walk lands on 2 and
            // not on 1, so the final A1 A1 straddles a character and stays.
            std::size_t i = begin;
            while (i + 2 < end)
                i += static_cast<std::size_t>(gbkCharacterLength(text, i));
            if (i == end - 2) {
                end -= 2;
                continue;
            }
        }
        break;
    }
    return Text(s.substr(begin, end - begin));
}

Text displayTransform(const Text& text) {
    return text;
}

Text replaceAll(const Text& text, const Text& from, const Text& to) {
    // An empty pattern would match without moving on, and the loop would never end.
    if (from.empty())
        return text;
    std::string out;
    const std::string& s = text.bytes();
    std::size_t at = 0;
    for (;;) {
        const std::size_t hit = s.find(from.bytes(), at);
        if (hit == std::string::npos)
            break;
        out.append(s, at, hit - at);
        out += to.bytes();
        // Goes on behind the match, so inserted text is not searched again: "a" to "aa" turns "aa"
        // into "aaaa".
        at = hit + from.size();
    }
    out.append(s, at, std::string::npos);
    return Text(std::move(out));
}

Text fillText(int count) {
    return count > 0 ? Text(std::string(static_cast<std::size_t>(count), ' ')) : Text();
}

// Empty input yields no piece, yet empty pieces between or after separators count: "a,,b," yields
// "a", "", "b" and "". The pieces are views into s and live no longer than its bytes.
void forEachPiece(std::string_view s, std::string_view sep, const std::function<void(std::string_view)>& take) {
    if (s.empty())
        return;
    if (sep.empty()) {
        take(s);
        return;
    }
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        // Tested at character starts only: in 81 7C the second byte equals "|" but does not split.
        if (s[i] == sep.front() && s.compare(i, sep.size(), sep) == 0) {
            take(s.substr(pieceStart, i - pieceStart));
            i += sep.size();
            pieceStart = i;
        } else {
            i += static_cast<std::size_t>(gbkCharacterLength(s, i));
        }
    }
    take(s.substr(pieceStart));
}

TextList splitText(const Text& text, const Text& separator) {
    TextList pieces;
    forEachPiece(text.bytes(), separator.bytes(), [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

// The reference points into the list, or to a shared empty text for a position outside it, so it
// must not outlive the list.
const Text& pieceAt(const TextList& pieces, int position) {
    static const Text empty;
    if (position < 1 || static_cast<std::size_t>(position) > pieces.size())
        return empty;
    return pieces[static_cast<std::size_t>(position - 1)];
}

Bytes textToBytes(const Text& text) {
    return text.bytes();
}

Text bytesToText(const Bytes& bytes) {
    return Text(bytes);
}

Text bytesToText(Bytes&& bytes) {
    return Text(std::move(bytes));
}

// Walks from the front because a final byte alone does not tell whether it is a character or the
// second half of one. An empty text stays empty.
Text withoutLastCharacter(const Text& text) {
    std::size_t i = 0;
    std::size_t last = 0;
    while (i < text.size()) {
        last = i;
        i += static_cast<std::size_t>(gbkCharacterLength(text, i));
    }
    return Text(text.bytes().substr(0, last));
}

} // namespace velmora::platform
