/*
 * Shows a grid of keys copied from one hidden template button and types into the login window's
 * password box. Creation places and sizes the window and makes the copies; a click on a copy
 * arrives at the handler bound to the template, which tells the keys apart by caption. The copies
 * are kept in softKeyboardState(), and the login window is looked up at each use.
 */
#include "login/SoftKeyboardWindow.h"

#include "app/WindowTable.h"
#include "login/LoginWindow.h"
#include "login/SoftKeyboardState.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EditBox.h"

namespace velmora::login {
namespace {

using namespace platform;

constexpr char kTemplateKey[] = "超级按钮1";

constexpr ControlDesign kControls[] = {
    {.name = kTemplateKey, .kind = Button::kSkinned, .place = {0, 0, 21, 24}, .caption = "a", .visible = false},
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::SoftKeyboard);
    // A thin tool-window frame: the outer size the keyboard computes holds its key grid exactly.
    design.controls = kControls;
    design.captionHeight = 16;
    design.frameBorder = 4;
    return design;
}

} // namespace

SoftKeyboardWindow::SoftKeyboardWindow()
    : Window(design()) {
    on("", Event::Created, &SoftKeyboardWindow::onSoftKeyboardWindowCreated);
    on(kTemplateKey, Event::Clicked, &SoftKeyboardWindow::onSoftKeyboardKeyClicked);
}

void SoftKeyboardWindow::followLoginWindow(const LoginWindow& loginWindow) {
    setLeft(loginWindow.left() + loginWindow.width());
    // The button's top counts from the panel, which starts at the tab control's top edge, so the
    // designed offsets add up to 72 + 37 = 109.
    setTop(loginWindow.top() + loginWindow.control(LoginControls::kTabControl).top() +
           loginWindow.control(LoginControls::kSoftKeyboardButton).top());
}

void SoftKeyboardWindow::onSoftKeyboardWindowCreated() {
    if (const auto* loginWindow = findWindow<LoginWindow>())
        followLoginWindow(*loginWindow);
    const Control templateKey = control(kTemplateKey);
    const int keyWidth = templateKey.width();
    const int keyHeight = templateKey.height();
    // With a 21 by 24 key this gives 21 * 17 - 13 = 344 by 24 * 7 = 168. The grid takes 336 by
    // 144; the rest is two borders of 4 and the caption of 16.
    setWidth(keyWidth * (kColumns + 1) - 13);
    setHeight(keyHeight * (kRows + 1));

    SoftKeyboardState& state = softKeyboardState();
    state.keyTexts = &softKeyboardKeys();
    state.keyButtons.assign(static_cast<std::size_t>(kRows * kColumns), Control());
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            // Counts from 1: row 2, column 1 is key 17, stored at index 16 and placed at 0, 24.
            const auto key = static_cast<std::size_t>((row - 1) * kColumns + column);
            Control copy = copyControl(templateKey);
            state.keyButtons[key - 1] = copy;
            // The template is hidden, so each copy has to be shown.
            copy.setVisible(true);
            copy.setText((*state.keyTexts)[key - 1]);
            copy.setLeft((column - 1) * keyWidth);
            copy.setTop((row - 1) * keyHeight);
        }
    }
}

void SoftKeyboardWindow::onSoftKeyboardKeyClicked() {
    SoftKeyboardState& state = softKeyboardState();
    state.keySource = eventSourceControl();
    auto* loginWindow = findWindow<LoginWindow>();
    if (!loginWindow)
        return;
    EditBox passwordBox = loginWindow->control<EditBox>(LoginControls::kPasswordBox);
    const Text caption = state.keySource.text();
    // The named keys have two characters, so no single-character key can be taken for one.
    if (caption == Text("sp"))
        passwordBox.appendText(" ");
    else if (caption == Text("bs"))
        passwordBox.removeLastCharacter();
    else if (caption == Text("et"))
        loginWindow->raiseEvent(LoginControls::kLoginButton, Event::Clicked);
    else
        passwordBox.appendText(caption);
}

} // namespace velmora::login
