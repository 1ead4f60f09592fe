/*
 * Keeps the soft keyboard's shared state and key list, both built on first use.
 */
#include "login/SoftKeyboardState.h"

namespace velmora::login {

SoftKeyboardState& softKeyboardState() {
    static SoftKeyboardState state;
    return state;
}

const std::vector<platform::Text>& softKeyboardKeys() {
    static const std::vector<platform::Text> keys = [] {
        std::vector<platform::Text> list;
        // '!' to '~' is 94 characters, 93 without the quote; three named keys make 96, filling 6
        // rows of 16.
        for (char c = '!'; c <= '~'; ++c)
            if (c != '"')
                list.emplace_back(std::string(1, c));
        list.emplace_back("sp");
        list.emplace_back("bs");
        list.emplace_back("et");
        return list;
    }();
    return keys;
}

} // namespace velmora::login
