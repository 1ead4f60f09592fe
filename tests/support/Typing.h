#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/QtAccess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

namespace velmora::testing {

// Types `utf8` into the box in place of its text, as the user's keyboard would: characters that no GBK text holds
// (an emoji) included.
inline void typeText(const platform::Control& box, const char* utf8) {
    QWidget* widget = platform::qtWidget(box);
    const QString text = QString::fromUtf8(utf8);
    QLineEdit* line = qobject_cast<QLineEdit*>(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        line = combo->lineEdit();
    if (line) {
        line->clear();
        line->insert(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        lines->clear();
        lines->insertPlainText(text);
    }
}

} // namespace velmora::testing
