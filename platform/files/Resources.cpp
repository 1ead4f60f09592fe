#include "platform/files/Resources.h"

#include <QFile>

namespace velmora::platform {

Bytes resourceBytes(std::string_view fileName) {
    QFile file(QStringLiteral(":/art/") + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace velmora::platform
