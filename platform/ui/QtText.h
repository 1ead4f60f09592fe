#pragma once

#include "platform/text/Text.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <string_view>

namespace velmora::platform {

inline QString toQString(const Text& text) {
    return QString::fromStdString(text.toUtf8());
}

inline QString utf8ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A caption shown as itself by widgets that take "&" for a shortcut marker.
inline QString withLiteralAmpersands(QString caption) {
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

inline Text fromQString(const QString& text) {
    return Text::fromUtf8(text.toStdString());
}

// None when the text holds a character that GBK cannot.
inline std::optional<Text> exactlyFromQString(const QString& text) {
    return Text::fromUtf8Exactly(text.toStdString());
}

// The text without its last character as the user sees it: an emoji, even one made of several code points, goes
// whole.
inline QString withoutLastCharacter(QString text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    text.truncate(std::max<qsizetype>(characters.toPreviousBoundary(), 0));
    return text;
}

} // namespace velmora::platform
