#pragma once

#include "login/LoginWindow.h"
#include "login/SoftKeyboardState.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/controls/ComboBox.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace velmora::testing {

// Clicks the soft keyboard's key with this caption, as the user does.
inline void pressKeyboardKey(const char* caption) {
    for (const platform::Control& key : login::softKeyboardState().keyButtons)
        if (key.text() == platform::Text(caption)) {
            QTest::mouseClick(platform::qtWidget(key), Qt::LeftButton);
            return;
        }
    FAIL() << "no key " << caption;
}

// The names the login window's name box lists, in order.
inline std::vector<platform::Text> listedNames(const login::LoginWindow& window) {
    std::vector<platform::Text> names;
    const platform::ComboBox box = window.control<platform::ComboBox>(login::LoginControls::kNameBox);
    for (int i = 0; i < box.count(); ++i)
        names.push_back(box.itemText(i));
    return names;
}

} // namespace velmora::testing
