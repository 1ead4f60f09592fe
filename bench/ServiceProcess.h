#pragma once

// The stand-in service in a process of its own, for the benchmarks that run the client apart from themselves. The
// including target defines VELMORA_DEVSERVICE_PROGRAM, the service's executable.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <string>

namespace velmora::bench {

// Starts the service on a free port with `switches`; its address, or nullopt when it does not say where it listens.
inline std::optional<std::string> startService(QProcess& service, const QStringList& switches = {}) {
    service.start(QStringLiteral(VELMORA_DEVSERVICE_PROGRAM), QStringList{"--port", "0"} + switches);
    if (!service.waitForStarted() || !service.waitForReadyRead(30000))
        return std::nullopt;
    const QRegularExpressionMatch address =
        QRegularExpression(QStringLiteral("http://127\\.0\\.0\\.1:\\d+")).match(QString::fromUtf8(service.readLine()));
    if (!address.hasMatch())
        return std::nullopt;
    return address.captured().toStdString();
}

} // namespace velmora::bench
