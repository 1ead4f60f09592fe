#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Control.h"

#include <vector>

namespace velmora::login {

// The soft keyboard's keys, one instance per process.
struct SoftKeyboardState {
    platform::Control keySource;                           // the key whose click is being handled
    const std::vector<platform::Text>* keyTexts = nullptr; // the built-in key list, in key order
    std::vector<platform::Control> keyButtons;             // the key copies of the open keyboard
};

SoftKeyboardState& softKeyboardState();

// The 96 key captions: every printable ASCII character but the double quote, then "sp", "bs" and "et".
const std::vector<platform::Text>& softKeyboardKeys();

} // namespace velmora::login
