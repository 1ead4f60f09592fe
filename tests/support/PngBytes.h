#pragma once

#include "platform/text/Text.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace velmora::testing {

// A picture's PNG file bytes.
inline platform::Bytes pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace velmora::testing
