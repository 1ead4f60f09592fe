#pragma once

#include "platform/text/Text.h"

#include <QImage>
#include <QPixmap>

namespace velmora::platform {

// A picture from its file's bytes (PNG, JPEG, GIF, BMP or ICO); a null picture when they hold none. The format is
// read from the leading bytes and handed to Qt, which then loads only the decoder of that format instead of each of
// its format plugins in turn to ask which one reads it (PNG and BMP need no plugin at all). Bytes that name no known
// format, or that do not read as the format they name, are left to Qt to recognise.
QImage pictureImage(const Bytes& bytes);
QPixmap picturePixmap(const Bytes& bytes);

} // namespace velmora::platform
