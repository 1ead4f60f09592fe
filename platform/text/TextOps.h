#pragma once

#include "platform/text/Text.h"

#include <functional>
#include <string_view>
#include <vector>

namespace velmora::platform {

// Pieces of a split text. Positions given to pieceAt are 1-based, like every list of the program.
using TextList = std::vector<Text>;

int textByteLength(const Text& text);
// The first `count` bytes (the whole text when it is shorter; empty for count <= 0).
Text leftBytes(const Text& text, int count);
// `count` bytes from the 1-based byte position `start`, clipped to the text.
Text midBytes(const Text& text, int start, int count);
// 1-based byte position of `what` at or after `start`, or -1.
int findText(const Text& text, const Text& what, int start = 1);
// The leading decimal number as the C locale reads it (blanks before it skipped), else 0.
double textToNumber(const Text& text);
// Integral values without a decimal part, others in the shortest form that reads back the same.
Text valueToText(double value);
Text valueToText(int value);
// ASCII blank, tab, CR, LF and the GBK full-width blank at both ends.
Text trimBlanks(const Text& text);
// The runtime's one-text transform: the text unchanged.
Text displayTransform(const Text& text);
Text replaceAll(const Text& text, const Text& from, const Text& to);
// `count` ASCII blanks.
Text fillText(int count);
// Keeps every empty piece, a trailing one too; never splits inside a two-byte character. An empty text has no
// pieces.
TextList splitText(const Text& text, const Text& separator);
// The pieces splitText gives, one at a time, viewing into `text`.
void forEachPiece(std::string_view text, std::string_view separator, const std::function<void(std::string_view)>& take);
// The piece at 1-based `position`, or the empty text where the list has none.
const Text& pieceAt(const TextList& pieces, int position);
Bytes textToBytes(const Text& text);
Text bytesToText(const Bytes& bytes);
Text bytesToText(Bytes&& bytes);

// Length in bytes of the GBK character that starts at byte `index` (1 or 2).
int gbkCharacterLength(const Text& text, std::size_t index);
int gbkCharacterLength(std::string_view bytes, std::size_t index);
// The text without its last whole character (both bytes of a two-byte character).
Text withoutLastCharacter(const Text& text);

} // namespace velmora::platform
