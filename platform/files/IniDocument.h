#pragma once

#include "platform/text/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

// The lines of an INI file: "[section]" headers and "key=value" entries, with blanks around names and values,
// comments (";" or "#") and any other line kept as they stand. Lines end in LF or CR LF.
class IniDocument {
public:
    static IniDocument parse(const Bytes& content);

    // The value of the first entry of `key` in `section`, blanks around it trimmed.
    std::optional<Text> value(const Text& section, const Text& key) const;
    // Replaces the first entry of `key` in `section`, or adds one at the end of the section, or the section at the
    // end of the file; every other line stays.
    void set(const Text& section, const Text& key, const Text& value);
    // The lines again, each ended by CR LF.
    Bytes bytes() const;

private:
    struct Line {
        std::string raw;
        std::string section; // the section the line belongs to ("" before the first header)
        std::string key;     // set only for key=value lines
        bool header = false;
    };
    // A line as the reader sees it; a header changes `section` for the lines after it.
    static Line classify(std::string raw, std::string& section);

    std::vector<Line> m_lines;
};

} // namespace velmora::platform
