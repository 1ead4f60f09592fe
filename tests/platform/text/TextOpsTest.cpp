/*
 * Pins down the rules of a text type that stores GBK bytes, and of the helpers that convert, cut,
 * search, split and trim it or turn it into numbers and back. Lengths and positions count bytes,
 * and positions start at 1. The tests share no state: each passes literals to a helper and
 * compares the result, often byte by byte. Much of the input sits on an edge, such as an empty
 * text, a position out of range, a number too big for a double, or bytes that look like a
 * character but straddle two.
 */
#include "platform/text/TextOps.h"
#include "platform/text/Numbers.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace velmora::platform {
namespace {

using testing::gbk;

TEST(TextValueRules, ComparesBytesAsUnsigned) {
    EXPECT_LT(Text("ab"), Text("abc"));
    EXPECT_LT(Text("abc"), Text("abd"));
    EXPECT_GT(gbk("登"), Text("z")); // B5 C7 against 7A
    EXPECT_EQ(Text(), Text(""));
    EXPECT_EQ(Text("x") + Text(), Text("x"));
}

TEST(TextValueRules, NumbersAreEqualWithinTolerance) {
    // The differences are 0.00000005, which still counts as equal, and 0.0000002, which does not,
    // so the tolerance lies between those two.
    EXPECT_TRUE(numbersEqual(2, 2.00000005));
    EXPECT_FALSE(numbersEqual(2, 2.0000002));
}

TEST(TextValueRules, IntegersTruncateTowardZero) {
    EXPECT_EQ(toInt32(1.9999), 1);
    EXPECT_EQ(toInt32(-0.5), 0);
    EXPECT_EQ(toInt32(2.9), 2);
    EXPECT_EQ(toInt32(-2.9), -2);
    // 4294967298 is 2^32 + 2: a value beyond 32 bits wraps round instead of being clamped to the
    // largest integer.
    EXPECT_EQ(toInt32(4294967298.0), 2); // low 32 bits
}

TEST(TextConversion, GbkRoundTrips) {
    const Text success = "登陆成功"_gbk;
    EXPECT_EQ(success.bytes(), "\xB5\xC7\xC2\xBD\xB3\xC9\xB9\xA6");
    EXPECT_EQ(success.toUtf8(), "登陆成功");
    EXPECT_EQ(textByteLength("á"_gbk), 2);
    EXPECT_EQ(("á"_gbk).bytes(), "\xA8\xA2");
    EXPECT_EQ(("à"_gbk).bytes(), "\xA8\xA4");
    // A byte that is no GBK character still converts, as a replacement mark.
    EXPECT_EQ(Text(std::string("a\xFF")).toUtf8(), "a\xEF\xBF\xBD");
}

TEST(TextConversion, AnExactConversionRefusesWhatGbkCannotHold) {
    const struct {
        const char* utf8;
        std::optional<std::string> gbk;
    } cases[] = {
        {"", ""},
        {"x y&z", "x y&z"},
        {"张三", "\xD5\xC5\xC8\xFD"},
        {"x😀y&z", std::nullopt},
        {"张😀", std::nullopt},
        {"😀", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Text> exact = Text::fromUtf8Exactly(c.utf8);
        // This has to be an ASSERT: once both sides agree on holding a value, c.gbk can be
        // dereferenced below without a check of its own.
        ASSERT_EQ(exact.has_value(), c.gbk.has_value()) << c.utf8;
        if (exact)
            EXPECT_EQ(exact->bytes(), *c.gbk) << c.utf8;
    }
    // The plain conversion still gives a text: one "?" for each byte of the emoji.
    EXPECT_EQ(Text::fromUtf8("x😀y&z"), Text("x????y&z"));
}

TEST(TextOps, BytePositionsAndClipping) {
    EXPECT_EQ(leftBytes("abc", 8), Text("abc"));
    EXPECT_EQ(leftBytes("abc", -1), Text());
    // The four characters take two bytes each, so a cut after 8 bytes falls exactly between the
    // last of them and the x.
    EXPECT_EQ(leftBytes("登陆成功xyz"_gbk, 8), "登陆成功"_gbk);
    EXPECT_EQ(midBytes("abcdef", 2, 3), Text("bcd"));
    // Position 3 is the last byte of "abc", so a request for 10 bytes gives the one that is left;
    // position 4 is past the end and gives an empty text.
    EXPECT_EQ(midBytes("abc", 3, 10), Text("c"));
    EXPECT_EQ(midBytes("abc", 4, 1), Text());
    EXPECT_EQ(findText("abcabc", "c"), 3);
    // The search starts at byte 4 and so skips the match at 3, but the result, 6, still counts
    // from the start of the text.
    EXPECT_EQ(findText("abcabc", "c", 4), 6);
    EXPECT_EQ(findText("abc", "x"), -1);
}

TEST(TextOps, TextToNumberReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"57", 57},
                 {"  12.9abc", 12.9},
                 {"-3.5", -3.5},
                 {"+4", 4},
                 {"1e3x", 1000},
                 {"", 0},
                 {"abc", 0},
                 {".5", 0.5},
                 {"-", 0},
                 {"0x10", 0},
                 {"inf", 0},
                 {"3e", 3},
                 {"1e-400", 0},
                 {"-1e-400", 0},
                 {"1e400", HUGE_VAL},
                 {"-1e999x", -HUGE_VAL},
                 {"5e-324", 5e-324},
                 {"1e-310", 1e-310}};
    // Reading stops at the first character that cannot continue the number, so "0x10" gives the 0
    // before the x and "3e" drops its unfinished exponent. Overflow gives an infinity with the
    // number's sign, underflow gives 0, and tiny values a double can still hold, such as 5e-324,
    // are kept.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textToNumber(c.text), c.value) << c.text;
    // A count too small to hold reads as 0 and shows as such, not as "inf".
    EXPECT_EQ(valueToText(textToNumber("1e-400")), Text("0"));
}

TEST(TextOps, ValueToTextWritesTheShortestForm) {
    EXPECT_EQ(valueToText(0.0), Text("0"));
    EXPECT_EQ(valueToText(-0.0), Text("0"));
    EXPECT_EQ(valueToText(1024.0), Text("1024"));
    EXPECT_EQ(valueToText(12.9), Text("12.9"));
    EXPECT_EQ(valueToText(-3.5), Text("-3.5"));
    // The sum is not the double nearest to 0.3, so the shortest text that reads back as the same
    // value needs all 17 digits.
    EXPECT_EQ(valueToText(0.1 + 0.2), Text("0.30000000000000004"));
    EXPECT_EQ(valueToText(1e20), Text("100000000000000000000"));
    EXPECT_EQ(valueToText(7), Text("7"));
}

TEST(TextOps, TrimBlanksTakesAsciiAndFullWidthBlanks) {
    EXPECT_EQ(trimBlanks(" \t\r\n pass \n"), Text("pass"));
    EXPECT_EQ(trimBlanks(Text(std::string("\xA1\xA1"
                                          "ab"
                                          "\xA1\xA1"))),
              Text("ab"));
    // The tail A1 A1 here is the trail byte of 啊 (B0 A1) and an A1 lead: not a blank.
    const Text tricky(std::string("\xB0\xA1\xA1"));
    EXPECT_EQ(trimBlanks(tricky), tricky);
    EXPECT_EQ(trimBlanks("   "), Text());
}

TEST(TextOps, SplitKeepsEveryEmptyPiece) {
    const Text hash("#");
    // An empty text gives no pieces at all, not one empty piece. Otherwise there is one piece more
    // than there are separators: "a##b#" has three and gives four.
    EXPECT_TRUE(splitText("", hash).empty());
    EXPECT_EQ(splitText("a##b#", hash), (TextList{"a", "", "b", ""}));
    EXPECT_EQ(splitText("#1#2#3", hash), (TextList{"", "1", "2", "3"}));
    EXPECT_EQ(splitText("abc", hash), (TextList{"abc"}));
    const TextList fields = splitText("a#b", hash);
    EXPECT_EQ(pieceAt(fields, 1), Text("a"));
    // Pieces count from 1, so 0 lies outside the list just as 3 does, and both give an empty text
    // rather than failing.
    EXPECT_EQ(pieceAt(fields, 3), Text());
    EXPECT_EQ(pieceAt(fields, 0), Text());
}

TEST(TextOps, SplitNeverCutsATwoByteCharacter) {
    const Text field = "à"_gbk; // A8 A4
    // B5 A8 and A4 A1 are characters: the bytes A8 A4 between them straddle two characters and must not match;
    // the A8 A4 after them is a separator.
    const Text straddling(std::string("\xB5\xA8\xA4\xA1\xA8\xA4x"));
    const TextList pieces = splitText(straddling, field);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].bytes(), "\xB5\xA8\xA4\xA1");
    EXPECT_EQ(pieces[1], Text("x"));
    EXPECT_EQ(splitText("1à2àà4"_gbk, field), (TextList{"1", "2", "", "4"}));
}

TEST(TextOps, ReplaceFillAndLastCharacter) {
    EXPECT_EQ(replaceAll("a#b#c", "#", "\r\n"), Text("a\r\nb\r\nc"));
    EXPECT_EQ(replaceAll("a,b", ",", ""), Text("ab"));
    EXPECT_EQ(fillText(3), Text("   "));
    EXPECT_EQ(fillText(0), Text());
    EXPECT_EQ(withoutLastCharacter("ab"), Text("a"));
    // The character removed here is two bytes long; dropping a single byte would leave half of it
    // behind the a.
    EXPECT_EQ(withoutLastCharacter("a登"_gbk), Text("a"));
    EXPECT_EQ(withoutLastCharacter(""), Text());
    EXPECT_EQ(displayTransform("x#y"), Text("x#y"));
}

} // namespace
} // namespace velmora::platform
