// The INI reader and writer. An input is "section\0key\0value\0other section\0other key\0" and the file's bytes
// (missing parts are empty). Whatever the file holds: writing it out and reading it again changes nothing, a key
// set reads back as its value, before and after the file is written and read again, and another key keeps its
// value.

#include "platform/files/IniDocument.h"
#include "platform/text/TextOps.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace velmora::platform;
using velmora::fuzz::check;

// The next part of the input up to a NUL; the rest of it when there is none.
Text takePart(std::string_view& input) {
    const std::size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return Text(std::string(part));
}

bool isOneTrimmedLine(const Text& text) {
    return text.bytes().find_first_of("\r\n") == std::string::npos && trimBlanks(text) == text;
}

// What the program's writers may pass: a line's worth of names and value that the reader takes back as they are.
bool canBeWritten(const Text& section, const Text& key, const Text& value) {
    const std::string& name = key.bytes();
    return isOneTrimmedLine(section) && isOneTrimmedLine(key) && isOneTrimmedLine(value) && !name.empty() &&
           name.find('=') == std::string::npos && name[0] != '[' && name[0] != ';' && name[0] != '#';
}

void checkStable(const IniDocument& document) {
    const Bytes bytes = document.bytes();
    check(IniDocument::parse(bytes).bytes() == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const Text section = takePart(input);
    const Text key = takePart(input);
    const Text value = takePart(input);
    const Text otherSection = takePart(input);
    const Text otherKey = takePart(input);
    IniDocument document = IniDocument::parse(Bytes(input));
    checkStable(document);
    const auto otherBefore = document.value(otherSection, otherKey);
    document.value(section, key);
    if (!canBeWritten(section, key, value))
        return 0;

    document.set(section, key, value);
    checkStable(document);
    const IniDocument reread = IniDocument::parse(document.bytes());
    check(document.value(section, key) == value);
    check(reread.value(section, key) == value);
    if (otherSection != section || otherKey != key) {
        check(document.value(otherSection, otherKey) == otherBefore);
        check(reread.value(otherSection, otherKey) == otherBefore);
    }
    return 0;
}
