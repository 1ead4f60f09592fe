#include "login/LoginWindow.h"

#include "app/WindowTable.h"

namespace velmora::login {
namespace {

constexpr platform::Color kLoginWindowBack = 0x00fff6eb;

platform::WindowDesign loginWindowDesign() {
    const app::WindowEntry& entry = app::windowEntry(app::WindowId::Login);
    platform::WindowDesign design;
    design.caption = entry.caption;
    design.width = entry.width;
    design.height = entry.height;
    design.back = kLoginWindowBack;
    return design;
}

} // namespace

LoginWindow::LoginWindow() : Window(loginWindowDesign()) {}

} // namespace velmora::login
