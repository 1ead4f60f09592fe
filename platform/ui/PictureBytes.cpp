/*
 * Decodes a picture by matching its leading bytes to a format and trying that decoder first, then
 * falls back to Qt's own detection when no signature fits or the decoding fails.
 */
#include "platform/ui/PictureBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <string_view>

namespace velmora::platform {
namespace {

const char* formatOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"sv))
        return "png";
    if (bytes.starts_with("\xFF\xD8\xFF"sv))
        return "jpeg";
    if (bytes.starts_with("GIF87a"sv) || bytes.starts_with("GIF89a"sv))
        return "gif";
    if (bytes.starts_with("BM"sv))
        return "bmp";
    // The sv suffix keeps the length at four; as a plain C string this would end at its first zero
    // byte, and an empty prefix matches everything.
    if (bytes.starts_with("\0\0\1\0"sv))
        return "ico";
    return nullptr;
}

QImage read(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format == nullptr);
    return reader.read();
}

} // namespace

QImage pictureImage(const Bytes& bytes) {
    // Borrows the bytes without copying them, so `bytes` must stay alive until the decoding is
    // done.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (const char* format = formatOf(bytes)) {
        if (QImage picture = read(data, format); !picture.isNull())
            return picture;
    }
    return read(data, nullptr);
}

QPixmap picturePixmap(const Bytes& bytes) {
    return QPixmap::fromImage(pictureImage(bytes));
}

} // namespace velmora::platform
