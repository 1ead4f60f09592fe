#pragma once

#include "platform/ui/Design.h"

#include <string_view>

namespace velmora::app {

enum class WindowId {
    Login,
    SoftKeyboard,
    Main,
    ApplyNumber,
    RecoverPassword,
    PasswordProtect,
    Register,
    Order,
    Payment,
    About,
    TestInfo,
};

// The eleven windows of the program: caption, outer size, modality and owner. Each is designed at (50, 50).
struct WindowEntry {
    WindowId id;
    std::string_view caption;
    int width;
    int height;
    bool modal;
    bool ownedByLoginWindow;
};

inline constexpr WindowEntry kWindowTable[] = {
    {WindowId::Login, "Velmora用户登陆", 358, 248, false, false},
    {WindowId::SoftKeyboard, "", 337, 176, false, true},
    {WindowId::Main, "Velmora", 195, 450, false, false},
    {WindowId::ApplyNumber, "申请号码", 577, 419, true, true},
    {WindowId::RecoverPassword, "找回密码", 408, 290, true, true},
    {WindowId::PasswordProtect, "申请密码保护", 577, 419, true, true},
    {WindowId::Register, "注册", 408, 323, true, false},
    {WindowId::Order, "Velmora产品定购", 533, 358, false, false},
    {WindowId::Payment, "产品购买支付", 354, 214, false, false},
    {WindowId::About, "关于...", 436, 316, false, false},
    {WindowId::TestInfo, "评测信息", 510, 363, true, false},
};

inline constexpr int kWindowDesignLeft = 50;
inline constexpr int kWindowDesignTop = 50;

constexpr const WindowEntry& windowEntry(WindowId id) {
    return kWindowTable[static_cast<int>(id)];
}

// The design of a window with its caption, size and place from the table; the window adds its controls, menus
// and colours.
constexpr platform::WindowDesign windowDesign(WindowId id) {
    const WindowEntry& entry = windowEntry(id);
    return {.caption = entry.caption,
            .width = entry.width,
            .height = entry.height,
            .left = kWindowDesignLeft,
            .top = kWindowDesignTop};
}

} // namespace velmora::app
