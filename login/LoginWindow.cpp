/*
 * Runs the login window: choosing a login type fills the name list from the record file, choosing
 * a name restores what was remembered for it, and the login button hands the entered values to
 * login(). The chosen type is kept in app::memberState().loginType, which the record searches
 * compare against, so it has to be set before a name is looked up. Two tables are in play: the
 * record file, opened as the current table, and a copy sorted by last login that feeds the name
 * list. The soft keyboard is opened, closed and moved along from here as well.
 */
#include "login/LoginWindow.h"

#include "account/ApplyNumberWindow.h"
#include "account/PasswordProtectWindow.h"
#include "account/RecoverPasswordWindow.h"
#include "app/ColorScheme.h"
#include "app/MemberState.h"
#include "app/SendableFields.h"
#include "app/SiteAddresses.h"
#include "app/WindowTable.h"
#include "login/LoginRecordFile.h"
#include "login/LoginSequence.h"
#include "login/SoftKeyboardWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/db/Database.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "platform/text/Numbers.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/Hyperlink.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListView.h"
#include "platform/ui/controls/PictureBox.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/TabControl.h"

namespace velmora::login {
namespace {

using namespace platform;
using namespace LoginControls;
namespace Records = LoginRecordFile;

constexpr Color kWindowBack = 0x00fff6eb;
constexpr Color kPanelFill = 0x00fffbf7;
constexpr Color kPanelLine = 0x00c6a487;
constexpr Color kActiveTabText = 0;
constexpr Color kInactiveTabText = 0x606060;
// The window's height while the site list is folded away. onLoginShowSitesClicked takes anything
// taller to mean that the list is showing.
constexpr int kCollapsedHeight = 251;

// A control with a parent is placed relative to that parent: the name box at 96, 10 lies inside
// the panel, which fills page 0 of the tab control. The tab control's own page names are blank
// because the three labels above it act as the tabs, and all three login types share page 0.
constexpr ControlDesign kControls[] = {
    {.name = kBanner, .kind = PictureBox::kType, .place = {0, 0, 353, 50}},
    {.name = kNumberTab, .kind = Label::kType, .place = {7, 54, 50, 19}, .caption = "Velmora号"},
    {.name = kNicknameTab, .kind = Label::kType, .place = {54, 53, 58, 20}, .caption = "用户昵称"},
    {.name = kEmailTab, .kind = Label::kType, .place = {112, 53, 58, 20}, .caption = "电子邮箱"},
    {.name = kTabControl, .kind = TabControl::kType, .place = {8, 72, 336, 112}, .items = "\n\n"},
    {.name = kPanel,
     .kind = Shape::kType,
     .parent = kTabControl,
     .page = 0,
     .place = {0, 0, 336, 112},
     .fill = kPanelFill,
     .line = kPanelLine},
    {.name = kNameCaption, .kind = Label::kType, .parent = kPanel, .place = {32, 12, 56, 16}},
    {.name = kNameBox, .kind = ComboBox::kEditable, .parent = kPanel, .place = {96, 10, 159, 20}},
    {.name = kPasswordCaption, .kind = Label::kType, .parent = kPanel, .place = {32, 40, 56, 16}},
    {.name = kPasswordBox, .kind = EditBox::kPassword, .parent = kPanel, .place = {96, 37, 159, 20}},
    {.name = kModeCaption, .kind = Label::kType, .parent = kPanel, .place = {32, 68, 56, 16}, .caption = "登陆方式："},
    {.name = kModeList,
     .kind = ComboBox::kDropDownList,
     .parent = kPanel,
     .place = {96, 65, 159, 20},
     .caption = "登陆网络",
     .enabled = false,
     .items = "登陆本地\n登陆网络"},
    {.name = kRememberPasswordBox,
     .kind = CheckBox::kType,
     .parent = kPanel,
     .place = {96, 92, 14, 14},
     .back = kPanelFill},
    {.name = kRememberPasswordLabel,
     .kind = Label::kType,
     .parent = kPanel,
     .place = {111, 90, 52, 16},
     .caption = "记住密码"},
    {.name = kVerifyUserBox, .kind = CheckBox::kType, .parent = kPanel, .place = {165, 92, 14, 14}, .back = kPanelFill},
    {.name = kVerifyUserLabel,
     .kind = Label::kType,
     .parent = kPanel,
     .place = {179, 90, 76, 16},
     .caption = "同时验证用户"},
    {.name = kClearRecordsButton,
     .kind = Button::kSkinned,
     .parent = kPanel,
     .place = {264, 10, 68, 22},
     .caption = "清除记录"},
    {.name = kSoftKeyboardButton,
     .kind = Button::kSkinned,
     .parent = kPanel,
     .place = {264, 37, 68, 22},
     .caption = "软键盘"},
    {.name = kForgotPasswordButton,
     .kind = Button::kSkinned,
     .parent = kPanel,
     .place = {264, 63, 68, 22},
     .caption = "忘记密码"},
    {.name = kPasswordProtectLink,
     .kind = Hyperlink::kType,
     .parent = kPanel,
     .place = {261, 89, 72, 16},
     .caption = "申请密码保护"},
    {.name = kSitesButton, .kind = Button::kSkinned, .place = {8, 192, 68, 22}, .caption = "显示站点"},
    {.name = kLoginButton, .kind = Button::kSkinned, .place = {127, 192, 68, 22}, .caption = "登陆"},
    {.name = kCancelButton, .kind = Button::kSkinned, .place = {203, 192, 68, 22}, .caption = "取消"},
    {.name = kRegisterButton, .kind = Button::kSkinned, .place = {279, 192, 68, 22}, .caption = "注册用户"},
    {.name = kSiteList,
     .kind = ListView::kType,
     .place = {8, 229, 334, 128},
     .items = "站点|160\n允许登陆数|75\n当前登陆数|75",
     .rows = "上海资料站|20|\n大连资料站|20|\n广东资料站|30|\n内蒙古资料站|40|\n吉林资料站|0|\n天津资料站|20|\n"
             "河南资料站|30|\n厦门资料站|10|"},
};

WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::Login);
    design.back = kWindowBack;
    design.controls = kControls;
    return design;
}

// The four faces of the type tabs.
enum class TabFace { FirstActive, FirstInactive, OtherActive, OtherInactive };

Bytes tabFace(TabFace face) {
    switch (face) {
    case TabFace::FirstActive:
        return resourceBytes("tab1-active.png");
    case TabFace::FirstInactive:
        return resourceBytes("tab1-inactive.png");
    case TabFace::OtherActive:
        return resourceBytes("tab-active.png");
    case TabFace::OtherInactive:
        return resourceBytes("tab-inactive.png");
    }
    // Reached only by a value outside the four faces; each listed face has returned by now.
    return {};
}

// The rows of the tab look: what each tab shows while `activeType` is chosen.
struct TabLook {
    TabFace face;
    Color textColor;
    int width; // 0: unchanged
};

// Both arguments count from 1. With activeType 2, tab 1 gets the inactive first face and width 0,
// tab 2 the active face and width 65, and tab 3 the inactive face and width 58.
TabLook tabLook(int tab, int activeType) {
    const bool active = tab == activeType;
    if (tab == 1)
        return {active ? TabFace::FirstActive : TabFace::FirstInactive, active ? kActiveTabText : kInactiveTabText, 0};
    // An inactive nickname tab ends at 54 + 58 = 112, exactly where the email tab starts. Active,
    // it reaches 54 + 65 = 119 and overlaps its neighbour by 7, since only widths change here and
    // never positions.
    const int activeWidth = tab == 2 ? 65 : 64;
    return {active ? TabFace::OtherActive : TabFace::OtherInactive, active ? kActiveTabText : kInactiveTabText,
            active ? activeWidth : 58};
}

// Fills the name list from the sorted copy: the names of `type`, latest login first, each with its record number.
void listRememberedNames(ComboBox& names, int type) {
    const Text& alias = Records::sortedCopyAlias();
    if (!dbOpen(Records::sortedCopyPath(), alias, Records::password()))
        return;
    // The count, record number and step calls below take no alias, so they work on the selected
    // table. The copy must be selected before them.
    dbSelect(alias);
    dbFirst();
    // The index only counts; dbNext moves the cursor and has to run for records of other types
    // too, or the loop would stay on the first one it skips.
    for (int i = dbRecordCount(); i > 0; --i) {
        // The number stored with an item is the record's place in the sorted copy, not in the
        // record file. That is why onLoginNameSelected searches by type and name instead of
        // jumping to a record.
        if (numbersEqual(fieldNumber(dbFieldOf(Records::typeField(), alias)), type))
            names.addItem(fieldText(dbFieldOf(Records::nameField(), alias)), dbRecordNumber());
        dbNext();
    }
    dbClose(alias);
}

// Compares with the type chosen in the window, so the answer depends on selectLoginType having
// stored it first.
bool recordTypeMatches(const FieldValue& type) {
    return numbersEqual(fieldNumber(type), app::memberState().loginType);
}

} // namespace

LoginWindow::LoginWindow()
    : Window(design()) {
    control<PictureBox>(kBanner).setPicture(resourceBytes("banner.png"));
    on("", Event::Created, &LoginWindow::onLoginWindowCreated);
    on("", Event::Moved, &LoginWindow::onLoginWindowMoved);
    on(kNumberTab, Event::PointerPressed, &LoginWindow::onLoginNumberTabClicked);
    on(kNicknameTab, Event::PointerPressed, &LoginWindow::onLoginNicknameTabClicked);
    on(kEmailTab, Event::PointerPressed, &LoginWindow::onLoginEmailTabClicked);
    on(kNameBox, Event::SelectionChanged, &LoginWindow::onLoginNameSelected);
    on(kClearRecordsButton, Event::Clicked, &LoginWindow::onLoginClearRecordsClicked);
    on(kSitesButton, Event::Clicked, &LoginWindow::onLoginShowSitesClicked);
    on(kRememberPasswordBox, Event::Clicked, &LoginWindow::onLoginSavePasswordClicked);
    // The soft keyboard's "et" key raises this same event, so the handler is entered from the
    // button and from the keyboard alike.
    on(kLoginButton, Event::Clicked, &LoginWindow::onLoginButtonClicked);
    on(kCancelButton, Event::Clicked, &LoginWindow::onLoginCancelClicked);
    on(kRegisterButton, Event::Clicked, &LoginWindow::onLoginRegisterClicked);
    on(kForgotPasswordButton, Event::Clicked, &LoginWindow::onLoginForgotPasswordClicked);
    on(kPasswordProtectLink, Event::PointerPressed, &LoginWindow::onLoginPasswordProtectClicked);
    on(kSoftKeyboardButton, Event::Clicked, &LoginWindow::onLoginSoftKeyboardClicked);
}

// Sets the service address before any request is built from it and writes this window's colours to
// the scheme, from which the main window later reads its background. Choosing the number tab last
// gives the window its first captions, name list and login type.
void LoginWindow::onLoginWindowCreated() {
    app::memberState().serverBase = app::serviceSiteAddress();
    const Shape panel = control<Shape>(kPanel);
    app::ColorScheme::write(backColor(), panel.fillColor(), panel.lineColor());
    onLoginNumberTabClicked();
}

void LoginWindow::showTabLook(int activeType) {
    const char* tabs[] = {kNumberTab, kNicknameTab, kEmailTab};
    for (int tab = 1; tab <= 3; ++tab) {
        Label label = control<Label>(tabs[tab - 1]);
        const TabLook look = tabLook(tab, activeType);
        // The first tab comes with width 0 and so keeps its designed 50, whether it is active or
        // not.
        if (look.width > 0)
            label.setWidth(look.width);
        label.setPicture(tabFace(look.face));
        label.setTextColor(look.textColor);
    }
}

// Types are numbered 1 for the member number, 2 for the nickname and 3 for the email address. Each
// tab handler passes one number to both calls, and the same numbers are compared with the type
// field of the login records.
void LoginWindow::onLoginNumberTabClicked() {
    showTabLook(1);
    selectLoginType(1);
}

void LoginWindow::onLoginNicknameTabClicked() {
    showTabLook(2);
    selectLoginType(2);
}

void LoginWindow::onLoginEmailTabClicked() {
    showTabLook(3);
    selectLoginType(3);
}

// Rebuilds everything that depends on the type: captions, name list, stored type and the restored
// login. The type must be 1 to 3, because it indexes both caption arrays as type - 1 without a
// check.
void LoginWindow::selectLoginType(int type) {
    static const Text* const nameCaptions[] = {&"Velmora号码："_gbk, &"用户昵称："_gbk, &"邮箱地址"_gbk};
    static const Text* const passwordCaptions[] = {&"Velmora密码："_gbk, &"用户密码："_gbk, &"邮箱密码"_gbk};
    control(kNameCaption).setText(*nameCaptions[type - 1]);
    control(kPasswordCaption).setText(*passwordCaptions[type - 1]);

    Records::createIfMissing();
    // The sorted copy may still be open from an earlier choice, so all tables are closed before it
    // is deleted and written anew. The record file is therefore opened again below.
    dbCloseAll();
    deleteFile(Records::sortedCopyPath());
    ComboBox names = control<ComboBox>(kNameBox);
    names.clear();
    if (Records::openAsCurrent()) {
        // The sort reads the current table, so it has to follow openAsCurrent. The false asks for
        // descending order, which puts the latest login at the top of the list.
        if (dbWriteSorted(Records::sortedCopyPath(), Records::lastLoginField(), false))
            listRememberedNames(names, type);
    } else {
        tellRecordFileTrouble();
    }
    // Stored before onLoginNameSelected runs, whose record search compares with it.
    // listRememberedNames runs earlier and therefore gets the type as an argument.
    app::memberState().loginType = type;
    names.setSelection(0);
    // Called even when the list is empty or the file did not open: it then still clears the
    // password and the two check boxes left over from the previous type.
    onLoginNameSelected();
}

void LoginWindow::tellRecordFileTrouble() {
    if (m_recordTroubleTold)
        return;
    // Set before the cause is known, so the silent return further down also uses up the window's
    // one message.
    m_recordTroubleTold = true;
    // A damaged file stays where it is until the member clears the records or logs in.
    if (Records::isDamaged()) {
        messageBox("记住的登陆信息无法读出：文件 sys_vlm.xdb 已损坏。"_gbk + "\n\n" +
                       "点「清除记录」或下次登陆成功时，它会改名保留在程序所在的文件夹中，并换上一个新的空文件。"_gbk,
                   MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    // A folder that takes no files was told of at the start, with what it means for the logins.
    if (!fileExists(Records::path()) || !canWriteFile(Records::path()))
        return;
    messageBox("登陆记录文件 sys_vlm.xdb 无法打开：它可能是一个文件夹，或者没有读取它的权限。"_gbk + "\n\n" +
                   "登陆信息将不会被记住。"_gbk,
               MessageIcon::Warning, MessageButtons::Ok);
}

void LoginWindow::onLoginNameSelected() {
    // Opened here but tested only after the fields are cleared: with a file that does not open,
    // the password of the previously chosen name must still disappear. Opening again is needed
    // because listing the names selected and closed another table.
    const bool opened = Records::openAsCurrent();
    Control passwordBox = control(kPasswordBox);
    CheckBox rememberBox = control<CheckBox>(kRememberPasswordBox);
    CheckBox verifyBox = control<CheckBox>(kVerifyUserBox);
    passwordBox.setText({});
    rememberBox.setChecked(false);
    verifyBox.setChecked(false);
    ComboBox names = control<ComboBox>(kNameBox);
    // Copies the chosen item into the edit part, so that the text read below is the selected name
    // and not what was typed before.
    names.setText(names.itemText(names.selection()));
    if (!opened)
        return;

    const Text typedName = names.text();
    const auto savedLoginMatches = [&typedName] {
        return recordTypeMatches(dbFieldOf(Records::typeField(), Records::alias())) &&
               fieldText(dbFieldOf(Records::nameField(), Records::alias())) == typedName;
    };
    // Type and name must both match, since the same name can be remembered under two login types.
    // Without a match the fields stay cleared.
    if (!dbFindFirst(savedLoginMatches))
        return;
    // The password is filled in only when the record's remember flag is set. The verify flag is
    // restored independently of it.
    if (fieldBool(dbFieldOf(Records::rememberField(), Records::alias()))) {
        rememberBox.setChecked(true);
        passwordBox.setText(fieldText(dbFieldOf(Records::passwordField(), Records::alias())));
    }
    if (fieldBool(dbFieldOf(Records::verifyUserField(), Records::alias())))
        verifyBox.setChecked(true);
}

void LoginWindow::onLoginClearRecordsClicked() {
    if (messageBox("是否要清除以前的用户登陆信息？"_gbk, MessageIcon::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    // The list is emptied before the file is opened, so the names vanish from the window even when
    // the file cannot be opened.
    control<ComboBox>(kNameBox).clear();
    if (!Records::openAsCurrentReplacingDamaged())
        return;
    const auto loginTypeMatches = [] { return recordTypeMatches(dbField(Records::typeField())); };
    // Only records of the login type now chosen are deleted. With the nickname tab active,
    // remembered numbers and email addresses stay in the file.
    dbDeleteMatching(loginTypeMatches);
    dbPurge();
}

void LoginWindow::onLoginShowSitesClicked() {
    Control sitesButton = control(kSitesButton);
    // The current height serves as the open or folded state, so no flag is kept. Unfolding sets
    // 229 + 128 + 45 = 402 from the designed list place, which is above 251, and the next click
    // folds the window again. The button's caption names what the next click will do.
    if (height() > kCollapsedHeight) {
        setHeight(kCollapsedHeight);
        sitesButton.setText("显示站点"_gbk);
        return;
    }
    const Control siteList = control(kSiteList);
    setHeight(siteList.top() + siteList.height() + 45);
    sitesButton.setText("隐藏站点"_gbk);
}

void LoginWindow::onLoginSavePasswordClicked() {
    // Gives the box the panel's present fill on each click, so that it keeps blending into the
    // panel.
    control(kRememberPasswordBox).setBackColor(control<Shape>(kPanel).fillColor());
}

void LoginWindow::onLoginCancelClicked() {
    destroyWindow(this);
}

void LoginWindow::onLoginRegisterClicked() {
    WindowManager::instance().load<account::ApplyNumberWindow>(this, true);
}

void LoginWindow::onLoginForgotPasswordClicked() {
    WindowManager::instance().load<account::RecoverPasswordWindow>(this, true);
}

void LoginWindow::onLoginPasswordProtectClicked() {
    WindowManager::instance().load<account::PasswordProtectWindow>(this, true);
}

void LoginWindow::onLoginSoftKeyboardClicked() {
    // The button is a toggle: an open keyboard is closed and nothing else happens.
    if (auto* keyboard = findWindow<SoftKeyboardWindow>()) {
        destroyWindow(keyboard);
        return;
    }
    // Loaded with false where the account windows get true: the keyboard has to stay open beside a
    // login window that still takes input.
    WindowManager::instance().load<SoftKeyboardWindow>(this, false);
}

void LoginWindow::onLoginWindowMoved() {
    if (auto* keyboard = findWindow<SoftKeyboardWindow>())
        keyboard->followLoginWindow(*this);
}

void LoginWindow::onLoginButtonClicked() {
    // One login at a time: the soft keyboard's "et" during a login does nothing.
    static bool running = false;
    if (running)
        return;
    // Checked before the running flag is set and the window is hidden, so a refused field leaves
    // everything ready for another try.
    if (!app::fieldsSendable(
            {{control(kNameBox), control(kNameCaption)}, {control(kPasswordBox), control(kPasswordCaption)}}))
        return;
    // The flag is static and outlives the window. Every path from here must reach the reset at the
    // end; a return added in between would block all further logins in this process.
    running = true;
    setVisible(false);
    auto* mainWindow = loadWindow<mainwindow::MainWindow>();
    // Loading the main window runs its creation handler, which waits for two replies and handles
    // messages meanwhile. The window may therefore be gone already, and the pointer alone does not
    // prove that it exists.
    if (mainWindow && windowExists(mainWindow)) {
        mainWindow->setVisible(true);
        mainWindow->startBusyMarquee();
    }
    // Both windows are looked up again, this one included, because either may have been closed
    // during the load. No control of this window may be read before that test.
    if (windowExists(this) && windowExists<mainwindow::MainWindow>()) {
        // Read once: the window may go while the login runs.
        login({.name = control(kNameBox).text(),
               .password = control(kPasswordBox).text(),
               .rememberPassword = control<CheckBox>(kRememberPasswordBox).checked(),
               .verifyUser = control<CheckBox>(kVerifyUserBox).checked(),
               .siteRow = control<ListView>(kSiteList).selection() + 1});
    } else if (windowExists(this)) {
        // Without a main window there is nothing to log in to: give the member the login window back.
        setVisible(true);
    }
    running = false;
}

} // namespace velmora::login
