#include "platform/text/Text.h"

#include <cerrno>
#include <iconv.h>

namespace velmora::platform {
namespace {

// iconv descriptors are not shareable between threads: each thread keeps its own pair.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_handle(iconv_open(to, from)) {}
    ~Converter() {
        if (m_handle != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts what converts; a byte sequence that does not becomes `replacement` and the scan goes on. `whole`, when
    // given, tells whether everything converted.
    std::string convert(std::string_view input, std::string_view replacement, bool* whole = nullptr) {
        std::string out;
        if (whole)
            *whole = m_handle != reinterpret_cast<iconv_t>(-1);
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            return out;
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof(buffer);
            const std::size_t result = iconv(m_handle, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: skip one byte of the input and mark the place.
            if (whole)
                *whole = false;
            out += replacement;
            ++in;
            --inLeft;
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        }
        char* outPtr = buffer;
        std::size_t outLeft = sizeof(buffer);
        iconv(m_handle, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        return out;
    }

private:
    iconv_t m_handle;
};

Converter& utf8ToGbk() {
    thread_local Converter toGbk("GBK", "UTF-8");
    return toGbk;
}

} // namespace

Text Text::fromUtf8(std::string_view utf8) {
    return Text(utf8ToGbk().convert(utf8, "?"));
}

std::optional<Text> Text::fromUtf8Exactly(std::string_view utf8) {
    bool whole = false;
    std::string gbk = utf8ToGbk().convert(utf8, "", &whole);
    if (!whole)
        return std::nullopt;
    return Text(std::move(gbk));
}

std::string Text::toUtf8() const {
    thread_local Converter fromGbk("UTF-8", "GBK");
    return fromGbk.convert(m_bytes, "\xEF\xBF\xBD");
}

} // namespace velmora::platform
