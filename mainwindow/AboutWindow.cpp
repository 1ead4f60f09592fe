/*
 * Shows the about box and starts the system-information tool that the registry names. showAboutBox
 * loads the window first and then fills in its four texts, since the design leaves the title,
 * build and database labels blank. The system-information button tries a value with the tool's
 * full path, then one with its folder, and reports a failed lookup on the second route in an error
 * box.
 */
#include "mainwindow/AboutWindow.h"

#include "app/WindowTable.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Registry.h"
#include "platform/files/Resources.h"
#include "platform/files/SystemDesktop.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/SeparatorLine.h"
#include "platform/ui/controls/TitleLabel.h"

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace AboutControls;

// The caption given to the systems label is only a starting text; showAboutBox replaces it with
// its argument.
constexpr ControlDesign kControls[] = {
    {.name = kPicture, .kind = PictureBox::kType, .place = {8, 7, 48, 48}},
    {.name = kTitle, .kind = TitleLabel::kType, .place = {80, 7, 344, 24}},
    {.name = kSystems, .kind = Label::kType, .place = {80, 32, 344, 14}, .caption = "win9x/Me/NT/2000/XP/2003(32)"},
    {.name = kBuildCaption, .kind = Label::kType, .place = {80, 53, 72, 14}, .caption = "内部版本号："},
    {.name = kBuild, .kind = Label::kType, .place = {152, 53, 272, 14}},
    {.name = kDatabaseCaption, .kind = Label::kType, .place = {88, 204, 72, 16}, .caption = "数据库版本:"},
    {.name = kDatabase, .kind = Label::kType, .place = {160, 204, 280, 16}},
    {.name = kSeparator, .kind = SeparatorLine::kType, .place = {0, 220, 426, 2}, .enabled = false},
    {.name = kOkButton, .kind = Button::kType, .place = {319, 225, 96, 26}, .caption = "确定"},
    {.name = kSystemInfoButton, .kind = Button::kType, .place = {319, 257, 96, 26}, .caption = "系统信息"},
};

// Where the registry keeps the system-information tool: its full path, or the folder that holds it.
constexpr char kToolPathValue[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\PATH";
constexpr char kToolFolderValue[] = "SOFTWARE\\Microsoft\\Shared Tools Location\\MSINFO";
// Starts with a backslash because it is appended directly to the folder: C:\Tools becomes
// C:\Tools\MSINFO32.EXE.
constexpr char kToolFileName[] = "\\MSINFO32.EXE";

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::About);
    design.controls = kControls;
    return design;
}

void showLaunchError(const Text& text) {
    messageBox(text, MessageIcon::Error, MessageButtons::Ok, "错误"_gbk);
}

} // namespace

AboutWindow::AboutWindow()
    : Window(design()) {
    control<PictureBox>(kPicture).setPicture(resourceBytes("about.gif"));
    on(kOkButton, Event::Clicked, &AboutWindow::onAboutOkClicked);
    on(kSystemInfoButton, Event::Clicked, &AboutWindow::onAboutSystemInfoClicked);
}

void AboutWindow::onAboutOkClicked() {
    destroyWindow(this);
}

void AboutWindow::onAboutSystemInfoClicked() {
    // A path, not a command line: started whole, whatever blanks it holds, and whether or not the file is there.
    const Text path = registryReadText(RegistryHive::LocalMachine, kToolPathValue);
    // A full path takes precedence; the folder value is read only when this one is empty.
    if (!path.empty()) {
        startProgram(path);
        return;
    }
    const Text folder = registryReadText(RegistryHive::LocalMachine, kToolFolderValue);
    // An empty text counts as a missing entry. Without this test the tool's name alone would be
    // looked for, with no folder in front.
    if (folder.empty()) {
        showLaunchError("错误 - 注册表项找不到..."_gbk);
        return;
    }
    const Text tool = folder + kToolFileName;
    // The name was put together here, so it is checked first and a missing tool is reported
    // instead of started.
    if (!fileExists(tool)) {
        showLaunchError("错误 - 文件找不到..."_gbk);
        return;
    }
    startProgram(tool);
}

void showAboutBox(const Text& title, const Text& systems, const Text& build, const Text& dbVersion) {
    auto* box = loadWindow<AboutWindow>();
    // Without a window there are no labels to fill, so the call ends without a message.
    if (!box)
        return;
    box->control(kTitle).setText(title);
    box->control(kSystems).setText(systems);
    box->control(kBuild).setText(build);
    box->control(kDatabase).setText(dbVersion);
}

} // namespace velmora::mainwindow
