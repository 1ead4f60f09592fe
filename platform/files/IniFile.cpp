#include "platform/files/IniFile.h"

#include "platform/files/FileSystem.h"
#include "platform/text/TextOps.h"

#include <vector>

namespace velmora::platform {
namespace {

struct Line {
    std::string raw;
    std::string section; // the section the line belongs to ("" before the first header)
    std::string key;     // set only for key=value lines
    bool header = false;
};

std::string trimmed(const std::string& s) {
    return trimBlanks(Text(s)).bytes();
}

std::vector<Line> parse(const Bytes& content) {
    std::vector<Line> lines;
    std::string section;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        Line line;
        line.raw = content.substr(at, end - at);
        if (!line.raw.empty() && line.raw.back() == '\r')
            line.raw.pop_back();
        const std::string body = trimmed(line.raw);
        if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
            section = trimmed(body.substr(1, body.size() - 2));
            line.header = true;
        } else if (!body.empty() && body[0] != ';' && body[0] != '#') {
            const std::size_t equals = body.find('=');
            if (equals != std::string::npos)
                line.key = trimmed(body.substr(0, equals));
        }
        line.section = section;
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

} // namespace

Text iniReadText(const Text& file, const Text& section, const Text& key, const Text& fallback) {
    const auto content = readFileBytes(file);
    if (!content)
        return fallback;
    for (const Line& line : parse(*content)) {
        if (!line.header && !line.key.empty() && line.section == section.bytes() && line.key == key.bytes()) {
            const std::string body = trimmed(line.raw);
            return Text(trimmed(body.substr(body.find('=') + 1)));
        }
    }
    return fallback;
}

bool iniWriteText(const Text& file, const Text& section, const Text& key, const Text& value) {
    const auto content = readFileBytes(file);
    std::vector<Line> lines = content ? parse(*content) : std::vector<Line>{};
    const std::string entry = key.bytes() + "=" + value.bytes();

    bool written = false;
    std::ptrdiff_t lastOfSection = -1;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        if (lines[i].section != section.bytes())
            continue;
        if (lines[i].header || !lines[i].key.empty())
            lastOfSection = static_cast<std::ptrdiff_t>(i);
        if (!lines[i].header && lines[i].key == key.bytes()) {
            lines[i].raw = entry;
            written = true;
        }
    }
    if (!written) {
        Line line;
        line.raw = entry;
        if (lastOfSection >= 0) {
            lines.insert(lines.begin() + lastOfSection + 1, line);
        } else {
            if (!lines.empty() && !trimmed(lines.back().raw).empty())
                lines.push_back(Line{});
            Line header;
            header.raw = "[" + section.bytes() + "]";
            lines.push_back(header);
            lines.push_back(line);
        }
    }
    Bytes out;
    for (const Line& line : lines)
        out += line.raw + "\r\n";
    return writeFileBytes(file, out);
}

} // namespace velmora::platform
