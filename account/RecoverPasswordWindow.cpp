/*
 * Shows the recovery form and closes it on 关闭. The controls come from a constant table, the
 * constructor loads the icon and binds the handlers, and the Created handler then repaints the
 * window, the frame, both lines and the labels with the skin's background colour.
 */
#include "account/RecoverPasswordWindow.h"

#include "app/ColorScheme.h"
#include "app/WindowTable.h"
#include "platform/files/Resources.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/Shape.h"

namespace velmora::account {
namespace {

using namespace platform;
using namespace RecoverPasswordControls;

constexpr Color kSeparatorLine = 0x00c6a487;

// Every control but the frame names kFrame as its parent, which puts it inside the group box. The
// frame stands first, ahead of the controls that refer to it.
constexpr ControlDesign kControls[] = {
    {.name = kFrame, .kind = GroupBox::kType, .place = {8, 8, 384, 248}, .caption = "用户信息"},
    {.name = kHeading, .parent = kFrame, .place = {40, 24, 280, 24}, .caption = "请填写您的个人信息"},
    {.name = kHeadingLine, .kind = Shape::kType, .parent = kFrame, .place = {24, 48, 320, 8}, .line = kSeparatorLine},
    {.name = kNameLabel, .parent = kFrame, .place = {72, 56, 56, 24}, .caption = "用户名："},
    {.name = kNameBox, .kind = EditBox::kType, .parent = kFrame, .place = {144, 56, 128, 22}},
    {.name = kKeyLabel, .parent = kFrame, .place = {72, 84, 56, 24}, .caption = "密码钥匙："},
    {.name = kKeyBox, .kind = EditBox::kPassword, .parent = kFrame, .place = {144, 84, 128, 22}},
    {.name = kEmailLabel, .parent = kFrame, .place = {72, 112, 56, 24}, .caption = "邮箱："},
    {.name = kEmailBox, .kind = EditBox::kType, .parent = kFrame, .place = {144, 112, 128, 22}},
    {.name = kRecoverButton,
     .kind = Button::kSkinned,
     .parent = kFrame,
     .place = {124, 144, 68, 22},
     .caption = "找回密码"},
    {.name = kCloseButton, .kind = Button::kSkinned, .parent = kFrame, .place = {216, 144, 68, 22}, .caption = "关闭"},
    {.name = kButtonLine, .kind = Shape::kType, .parent = kFrame, .place = {24, 168, 320, 8}, .line = kSeparatorLine},
    {.name = kPasswordLabel, .parent = kFrame, .place = {72, 184, 56, 24}, .caption = "密码："},
    {.name = kPasswordBox, .kind = EditBox::kPassword, .parent = kFrame, .place = {144, 185, 128, 22}},
    {.name = kIcon, .kind = PictureBox::kType, .parent = kFrame, .place = {304, 208, 32, 32}},
};

WindowDesign design() {
    // The shared window table supplies the window's own settings; only the controls are set here.
    WindowDesign design = app::windowDesign(app::WindowId::RecoverPassword);
    design.controls = kControls;
    return design;
}

} // namespace

RecoverPasswordWindow::RecoverPasswordWindow()
    : Window(design()) {
    // The control table above holds no picture, so the icon gets its bytes here, after the base
    // constructor has been given the design.
    control<PictureBox>(kIcon).setPicture(resourceBytes("acct-form.png"));
    // The empty name binds the handler to the window itself, not to one of its controls.
    on("", Event::Created, &RecoverPasswordWindow::onRecoverPasswordWindowCreated);
    on(kCloseButton, Event::Clicked, &RecoverPasswordWindow::onRecoverPasswordCloseClicked);
}

void RecoverPasswordWindow::onRecoverPasswordWindowCreated() {
    using app::ColorScheme;
    setBackColor(ColorScheme::read("bg"));
    control(kButtonLine).setBackColor(ColorScheme::read("bg"));
    control(kFrame).setBackColor(ColorScheme::read("bg"));
    control(kHeadingLine).setBackColor(ColorScheme::read("bg"));
    // Read once for the five labels, so they share one value; the calls above each look the colour
    // up again.
    const Color labels = ColorScheme::read("bg");
    for (const char* name : {kNameLabel, kPasswordLabel, kKeyLabel, kEmailLabel, kHeading})
        control(name).setBackColor(labels);
}

void RecoverPasswordWindow::onRecoverPasswordCloseClicked() {
    destroyWindow(this);
}

} // namespace velmora::account
