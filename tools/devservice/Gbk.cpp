/*
 * Converts text between UTF-8 and GBK by way of Qt's UTF-16 strings, and derives the short
 * password digest from the GBK bytes.
 */
#include "tools/devservice/Gbk.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora::devservice {

std::string utf8ToGbk(const std::string& utf8) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder(QString::fromStdString(utf8));
    return bytes.toStdString();
}

std::string gbkToUtf8(const std::string& gbk) {
    // Stateless takes each call's bytes as complete, so a lead byte cut off at the end counts as
    // an error and isn't held for a next call.
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArray::fromStdString(gbk));
    return text.toStdString();
}

std::string passwordDigest16(const std::string& utf8Password) {
    // The client's blanks: ASCII blank, tab, CR, LF and the full-width blank.
    QString password = QString::fromStdString(utf8Password);
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000'; };
    while (!password.isEmpty() && blank(password.front()))
        password.remove(0, 1);
    while (!password.isEmpty() && blank(password.back()))
        password.chop(1);
    // A Chinese password hashes differently in GBK and UTF-8; a plain ASCII one gives the same
    // digest either way.
    const QByteArray hex =
        QCryptographicHash::hash(QByteArray::fromStdString(utf8ToGbk(password.toStdString())), QCryptographicHash::Md5)
            .toHex();
    return hex.mid(8, 16).toStdString();
}

} // namespace velmora::devservice
