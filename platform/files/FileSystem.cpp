#include "platform/files/FileSystem.h"

#include "platform/files/Paths.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace velmora::platform {
namespace {

QString qtPath(const Text& path) {
    return QString::fromStdString(toFileSystemPath(path));
}

} // namespace

bool fileExists(const Text& path) {
    return QFile::exists(qtPath(path));
}

bool deleteFile(const Text& path) {
    return QFile::remove(qtPath(path));
}

std::optional<Bytes> readFileBytes(const Text& path) {
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content.toStdString();
}

bool writeFileBytes(const Text& path, const Bytes& bytes, FileAccess access) {
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto permissions = access == FileAccess::OwnerOnly ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!file.setPermissions(permissions)) {
        file.cancelWriting();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile flushes and syncs the temporary file before it renames it over the target.
    return file.commit();
}

} // namespace velmora::platform
