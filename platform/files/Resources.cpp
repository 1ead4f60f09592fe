#include "platform/files/Resources.h"

#include <QFile>

// The artwork sits in a static library: the linker keeps it only when something asks for it. (Outside any
// namespace, as the macro needs.)
static void loadArtwork() {
    Q_INIT_RESOURCE(art);
}

namespace velmora::platform {

Bytes resourceBytes(std::string_view fileName) {
    static const bool loaded = (loadArtwork(), true);
    (void)loaded;
    QFile file(QStringLiteral(":/art/") + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace velmora::platform
