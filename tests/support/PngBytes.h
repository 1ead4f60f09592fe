#pragma once

#include "platform/text/Text.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace velmora::testing {

// A picture's file bytes in `format` (one Qt writes); empty when it cannot be written so.
inline platform::Bytes pictureFileBytes(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        return {};
    return bytes.toStdString();
}

// A picture's PNG file bytes.
inline platform::Bytes pngBytes(const QImage& picture) {
    return pictureFileBytes(picture, "PNG");
}

} // namespace velmora::testing
