/*
 * Keeps an INI file as a list of raw lines, each tagged with its section and key when it is made,
 * so lookups compare tags instead of parsing again. parse cuts the bytes into lines and carries
 * the current section from one to the next through classify. set makes its new lines with the same
 * classify, so later lookups find them like parsed ones. bytes joins the raw texts, which is why
 * untouched lines keep their spacing and comments.
 */
#include "platform/files/IniDocument.h"

#include "platform/text/TextOps.h"

namespace velmora::platform {
namespace {

std::string trimmed(const std::string& s) {
    return trimBlanks(Text(s)).bytes();
}

} // namespace

IniDocument::Line IniDocument::classify(std::string raw, std::string& section) {
    Line line;
    line.raw = std::move(raw);
    const std::string body = trimmed(line.raw);
    if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
        section = trimmed(body.substr(1, body.size() - 2));
        line.header = true;
    } else if (!body.empty() && body[0] != ';' && body[0] != '#') {
        // The first '=' splits the line: "a=b=c" has the key "a" and the value "b=c". Without one
        // the key stays empty and value passes the line over.
        const std::size_t equals = body.find('=');
        if (equals != std::string::npos)
            line.key = trimmed(body.substr(0, equals));
    }
    line.section = section;
    return line;
}

IniDocument IniDocument::parse(const Bytes& content) {
    IniDocument document;
    std::string section;
    std::size_t at = 0;
    // A final LF opens no further line: "a\nb\n" and "a\nb" both give two lines.
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        std::string raw = content.substr(at, end - at);
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        document.m_lines.push_back(classify(std::move(raw), section));
        at = end + 1;
    }
    return document;
}

std::optional<Text> IniDocument::value(const Text& section, const Text& key) const {
    for (const Line& line : m_lines) {
        if (!line.header && !line.key.empty() && line.section == section.bytes() && line.key == key.bytes()) {
            const std::string body = trimmed(line.raw);
            return Text(trimmed(body.substr(body.find('=') + 1)));
        }
    }
    return std::nullopt;
}

void IniDocument::set(const Text& section, const Text& key, const Text& value) {
    // Headers, comments and blank lines carry an empty key, so an empty one here would match and
    // overwrite them.
    if (key.empty())
        return;
    const std::string entry = key.bytes() + "=" + value.bytes();
    std::ptrdiff_t lastOfSection = -1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (line.section != section.bytes())
            continue;
        if (line.key == key.bytes()) {
            line.raw = entry;
            return;
        }
        // Blanks and comments do not move the insertion point, so a new entry lands above the
        // blank lines that end the section. The header counts, so a section without entries is
        // found too.
        if (line.header || !line.key.empty())
            lastOfSection = static_cast<std::ptrdiff_t>(i);
    }
    std::string sectionOfEntry = section.bytes();
    Line line = classify(entry, sectionOfEntry);
    if (lastOfSection >= 0) {
        m_lines.insert(m_lines.begin() + lastOfSection + 1, std::move(line));
        return;
    }
    std::string sectionOfEnd = m_lines.empty() ? std::string() : m_lines.back().section;
    if (!m_lines.empty() && !trimmed(m_lines.back().raw).empty())
        m_lines.push_back(classify({}, sectionOfEnd));
    m_lines.push_back(classify("[" + section.bytes() + "]", sectionOfEnd));
    m_lines.push_back(classify(entry, sectionOfEnd));
}

Bytes IniDocument::bytes() const {
    Bytes out;
    for (const Line& line : m_lines)
        out += line.raw + "\r\n";
    return out;
}

} // namespace velmora::platform
