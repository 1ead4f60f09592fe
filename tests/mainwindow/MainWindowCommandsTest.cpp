/*
 * Runs the main window's menu, toolbar and tray commands and compares what each one does outside
 * the window. A table row names the command, the login state and an Effect; run() carries out the
 * command, observed() gathers the recorded programs, exits, requests, windows and messages, and
 * expected() builds the same structure from the Effect. Records are cleared once the window is
 * open, so that only the command's own traces count. Further tests cover command lines, the
 * restart path, the tray icon, access keys and the suggestions form.
 */
#include "app/SiteAddresses.h"
#include "mainwindow/AboutWindow.h"
#include "ordering/OrderWindow.h"
#include "platform/files/Paths.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/controls/ToolBar.h"
#include "report/TestInfoWindow.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;
using namespace MainMenuItems;

// A row's expected outcome by name; expected() turns it into the values to compare. A new entry
// needs a case there, or it would be treated like Nothing.
enum class Effect {
    Nothing,
    AlreadyLoggedIn,
    Restart,
    Refresh,
    Exit,
    OrderWindow,
    LoanApplication,
    PersonalBank,
    ReportForm,
    AboutBox,
};

// What a command did that can be seen from outside the main window.
struct Observed {
    std::vector<std::string> programsStarted;
    // Holds the arguments of the last program only. That is enough here because no expected
    // outcome starts more than one.
    std::vector<std::string> lastArguments;
    std::vector<int> exits;
    std::size_t catalogueRequests = 0;
    std::size_t logouts = 0;
    bool orderWindowOpen = false;
    bool aboutBoxOpen = false;
    // A count and not a flag, since the form is already closed again when the outcome is gathered.
    int reportFormsOpened = 0;
    std::vector<Text> messages;
};

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = openMainWindow();
        // Opening the window sends requests of its own. Without clearing them, a test would count
        // them together with those of its command.
        stand->clearRequests();
        desktop.clearRecords();
    }

    // Worked out at each call from the current program folder, which a test can change through
    // setProgramFolder().
    static std::string restartPath() { return toFileSystemPath(programFolder() + "\\" + programFileName()); }
    static std::string bankingProgram() { return toFileSystemPath(programFolder() + "\\coffer.exe"); }

    void clickMenu(const char* item) {
        QAction* action = qtMenuAction(*window, item);
        // A failed ASSERT leaves only this helper, not the test that called it; the later checks
        // then fail as well.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Runs the command while a modal report form that it opens is counted and closed again.
    void run(const std::variant<const char*, int>& source) {
        // Queued before the command because a modal form keeps the command from returning until
        // the form closes. The form's own event loop picks up this call, counts the form and
        // destroys it. For other commands the call runs by the time settle() is done, finds no
        // form and changes nothing.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                if (auto* form = findWindow<report::TestInfoWindow>()) {
                    ++reportFormsOpened;
                    destroyWindow(form);
                }
            },
            Qt::QueuedConnection);
        // Text names a menu item; a number is a position in the toolbar, separators included.
        if (const auto* item = std::get_if<const char*>(&source))
            clickMenu(*item);
        else
            window->control<ToolBar>(kToolBar).clickButton(std::get<int>(source));
        // Lets the work that the command has queued finish before its results are read.
        settle();
    }

    Observed observed() const {
        Observed seen;
        for (const ProgramCommand& command : desktop.programCommands) {
            seen.programsStarted.push_back(command.program);
            // Overwritten on each pass, so the last command's arguments remain.
            seen.lastArguments = command.arguments;
        }
        seen.exits = desktop.exits;
        // Requests are counted by page: the list page stands for a refresh of the catalogue, the
        // user page for a logout.
        seen.catalogueRequests = requestsFor("/vpx/list_soft.asp").size();
        seen.logouts = requestsFor("/vpx/User.asp").size();
        seen.orderWindowOpen = findWindow<ordering::OrderWindow>() != nullptr;
        seen.aboutBoxOpen = findWindow<AboutWindow>() != nullptr;
        seen.reportFormsOpened = reportFormsOpened;
        for (const MessageBoxRequest& box : desktop.messageBoxes)
            seen.messages.push_back(box.text);
        return seen;
    }

    // Starts from an empty outcome and sets only what the effect changes. Everything a case leaves
    // alone is thereby expected not to happen.
    static Observed expected(Effect effect) {
        Observed seen;
        switch (effect) {
        case Effect::Nothing:
            break;
        case Effect::AlreadyLoggedIn:
            seen.messages = {gbk("您当前已登陆系统！")};
            break;
        case Effect::Restart:
            seen.programsStarted = {restartPath()};
            seen.exits = {0};
            break;
        case Effect::Refresh:
            seen.catalogueRequests = 1;
            break;
        case Effect::Exit:
            seen.exits = {0};
            break;
        case Effect::OrderWindow:
            seen.orderWindowOpen = true;
            break;
        // Both start the same program and differ only in the last argument: "3" for the loan, "0"
        // for the bank. The name "abc" must match the one the table test logs in with.
        case Effect::LoanApplication:
        case Effect::PersonalBank:
            seen.programsStarted = {bankingProgram()};
            seen.lastArguments = {"<%velmora%>", app::serviceSiteAddress().toUtf8() + "/", "abc", "name",
                                  effect == Effect::LoanApplication ? "3" : "0"};
            break;
        case Effect::ReportForm:
            seen.reportFormsOpened = 1;
            break;
        case Effect::AboutBox:
            seen.aboutBoxOpen = true;
            break;
        }
        return seen;
    }

    MainWindow* window = nullptr;
    // Raised by the queued call in run() and copied by observed(). It starts at 0 for each test,
    // because GoogleTest builds a new fixture object every time.
    int reportFormsOpened = 0;
};

struct CommandCase {
    const char* name;
    std::variant<const char*, int> source; // a menu item, or a toolbar position
    bool loggedIn;
    // For CheckUpdate, Help and the separators this is Nothing, so the row proves that they leave
    // no trace.
    Effect effect;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// Login depends on the login state: a message when logged in, a restart when not. Switching the
// user restarts in both states. The toolbar has positions 0 to 8, with separators at 0, 4 and 7,
// so moving a button means renumbering these rows.
const CommandCase kCommandCases[] = {
    {"LoginWhileLoggedIn", kLogin, true, Effect::AlreadyLoggedIn},
    {"LoginInTheBusyView", kLogin, false, Effect::Restart},
    {"SwitchUser", kSwitchUser, true, Effect::Restart},
    {"SwitchUserInTheBusyView", kSwitchUser, false, Effect::Restart},
    {"RefreshServices", kRefreshServices, true, Effect::Refresh},
    {"Exit", kExit, true, Effect::Exit},
    {"OrderProducts", kOrderProducts, true, Effect::OrderWindow},
    {"ApplyLoan", kApplyLoan, true, Effect::LoanApplication},
    {"PersonalBank", kPersonalBank, true, Effect::PersonalBank},
    {"Suggestions", kSuggestions, true, Effect::ReportForm},
    {"CheckUpdate", kCheckUpdate, true, Effect::Nothing},
    {"Help", kHelp, true, Effect::Nothing},
    {"About", kAbout, true, Effect::AboutBox},
    {"TrayExit", kTrayExit, true, Effect::Exit},
    {"ToolbarSeparator0", 0, true, Effect::Nothing},
    {"ToolbarLoginWhileLoggedIn", 1, true, Effect::AlreadyLoggedIn},
    {"ToolbarLoginInTheBusyView", 1, false, Effect::Restart},
    {"ToolbarSwitchUser", 2, true, Effect::Restart},
    {"ToolbarRefresh", 3, true, Effect::Refresh},
    {"ToolbarSeparator4", 4, true, Effect::Nothing},
    {"ToolbarOrderProducts", 5, true, Effect::OrderWindow},
    {"ToolbarPersonalBank", 6, true, Effect::PersonalBank},
    {"ToolbarSeparator7", 7, true, Effect::Nothing},
    {"ToolbarExit", 8, true, Effect::Exit},
};

class EveryCommandTest : public MainWindowCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

// None of them logs out: only the window's close request does.
TEST_P(EveryCommandTest, DoesWhatItSaysAndSendsNoLogout) {
    const CommandCase& c = GetParam();
    // Otherwise the window stays in the busy view it opened with, as no login is recorded.
    if (c.loggedIn)
        markLoggedIn("abc");
    run(c.source);

    const Observed seen = observed();
    const Observed wanted = expected(c.effect);
    EXPECT_EQ(seen.programsStarted, wanted.programsStarted);
    EXPECT_EQ(seen.lastArguments, wanted.lastArguments);
    EXPECT_EQ(seen.exits, wanted.exits);
    EXPECT_EQ(seen.catalogueRequests, wanted.catalogueRequests);
    // Compared with zero and not with the expected outcome, because the rule holds for every row,
    // Exit and Restart included.
    EXPECT_EQ(seen.logouts, 0u);
    EXPECT_EQ(seen.orderWindowOpen, wanted.orderWindowOpen);
    EXPECT_EQ(seen.aboutBoxOpen, wanted.aboutBoxOpen);
    EXPECT_EQ(seen.reportFormsOpened, wanted.reportFormsOpened);
    EXPECT_EQ(seen.messages, wanted.messages);
    // Runs only if the command showed a message; the number and texts of the messages were
    // compared above.
    for (const MessageBoxRequest& box : desktop.messageBoxes) {
        EXPECT_EQ(box.icon, MessageIcon::Information);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_FALSE(box.title.has_value());
    }
    // An exit is recorded in desktop.exits and does not end the process, so the window must still
    // be there even after the Exit command.
    EXPECT_TRUE(windowExists(window));
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryCommandTest, ::testing::ValuesIn(kCommandCases),
                         testing::caseName<CommandCase>);

TEST_F(MainWindowCommandsTest, TheBankingProgramGetsItsTokensWithTheNameUnquoted) {
    struct Case {
        const char* userName;
        const char* item;
        // The command line after the site address.
        const char* tail;
        // Shows how the unquoted line falls apart at its blanks. An empty name leaves two blanks
        // and no token, so "name" moves up one place. The name "张 三" becomes two tokens and pushes
        // the rest back by one.
        std::vector<std::string> tokensAfterTheAddress;
    };
    const Case cases[] = {
        {"abc", kApplyLoan, " abc name 3", {"abc", "name", "3"}},
        {"abc", kPersonalBank, " abc name 0", {"abc", "name", "0"}},
        {"", kApplyLoan, "  name 3", {"name", "3"}},
        {"张 三", kPersonalBank, " 张 三 name 0", {"张", "三", "name", "0"}},
    };
    const Text address = app::serviceSiteAddress();
    for (const Case& c : cases) {
        // Each case must find exactly one start, so the records of the case before have to go.
        desktop.clearRecords();
        app::memberState().userName = gbk(c.userName);
        clickMenu(c.item);
        ASSERT_EQ(desktop.programStarts.size(), 1u) << c.tail;
        // programStarts keeps the command line as it was passed, while programCommands keeps the
        // program and arguments it was split into. Both are checked, as the blanks in the line are
        // part of the result.
        EXPECT_EQ(desktop.programStarts[0],
                  programFolder() + "\\coffer.exe <%velmora%> " + address + "/" + gbk(c.tail));
        // The first two tokens are the same for every case; those that depend on the name are
        // added behind them.
        std::vector<std::string> tokens = {"<%velmora%>", address.toUtf8() + "/"};
        tokens.insert(tokens.end(), c.tokensAfterTheAddress.begin(), c.tokensAfterTheAddress.end());
        ASSERT_EQ(desktop.programCommands.size(), 1u);
        EXPECT_EQ(desktop.programCommands[0].program, bankingProgram());
        EXPECT_EQ(desktop.programCommands[0].arguments, tokens) << c.tail;
        EXPECT_TRUE(desktop.exits.empty());
    }
}

TEST_F(MainWindowCommandsTest, TheRestartStartsItsOwnPathWholeThoughTheFolderHoldsBlanks) {
    // Changed after the window has opened, so the restart has to use the folder as it is at the
    // click. The blank in "my programs" is what would break a path treated as a command line.
    setProgramFolder(programFolder() + "\\my programs");
    markLoggedIn("abc");
    clickMenu(kSwitchUser);

    ASSERT_EQ(desktop.programCommands.size(), 1u);
    // Spelled out with forward slashes instead of calling restartPath(), so that the conversion of
    // the path is tested too.
    EXPECT_EQ(desktop.programCommands[0].program,
              folder.path().toStdString() + "/my programs/" + programFileName().toUtf8());
    EXPECT_TRUE(desktop.programCommands[0].arguments.empty());
    EXPECT_TRUE(desktop.programStarts.empty()); // not a command line split at its blanks
    EXPECT_EQ(desktop.exits, std::vector<int>{0});
    EXPECT_TRUE(requestsFor("/vpx/User.asp").empty());
}

TEST_F(MainWindowCommandsTest, TheTrayMenuHidesAndShowsTheWindowOnTop) {
    clickMenu(kTrayHide);
    EXPECT_EQ(window->displayState(), DisplayState::Minimized);
    EXPECT_FALSE(window->visible());

    // The icon's restore makes it normal-sized but leaves it hidden.
    emit qtTrayIcon(*window)->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(window->displayState(), DisplayState::Normal);
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(window->alwaysOnTop());

    clickMenu(kTrayShow);
    EXPECT_EQ(window->displayState(), DisplayState::Normal);
    EXPECT_TRUE(window->visible());
    // Only the menu's show command puts the window on top; the check after the double click proves
    // that the icon does not.
    EXPECT_TRUE(window->alwaysOnTop());
    EXPECT_TRUE(desktop.exits.empty());
}

TEST_F(MainWindowCommandsTest, TheTrayIconPopsUpTheTrayMenuForItsOtherActions) {
    // Finds the menu through one of its actions. value(0) gives null for an empty list and the
    // cast gives null for another type, so both end at the assertion.
    QMenu* trayMenu = qobject_cast<QMenu*>(qtMenuAction(*window, kTrayShow)->associatedObjects().value(0));
    ASSERT_NE(trayMenu, nullptr);
    for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
        emit qtTrayIcon(*window)->activated(reason);
        EXPECT_TRUE(trayMenu->isVisible()) << reason;
        // Hidden again so that the next reason has to pop it up anew; otherwise one success would
        // cover for the rest.
        trayMenu->hide();
    }
    // Minimised first, because a wrongly accepted action would then show as a change to Normal.
    window->setDisplayState(DisplayState::Minimized);
    window->raiseEvent("", Event::TrayActivated, {4}); // no action of the icon's
    EXPECT_FALSE(trayMenu->isVisible());
    EXPECT_EQ(window->displayState(), DisplayState::Minimized);
}

TEST_F(MainWindowCommandsTest, EachMenuOpensByItsAccessKeyAndAltPThenOrderProductsOpensTheOrderWindow) {
    QWidget* frame = qtWidget(*window);
    const auto* bar = frame->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The ampersand marks the access key, so "&S.系统" opens with Alt+S. Translating or renaming a
    // menu can change its key.
    std::vector<std::string> captions;
    for (const QAction* menu : bar->actions())
        captions.push_back(menu->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"&S.系统", "&P.产品服务", "&H.帮助"}));

    frame->activateWindow();
    // Access keys reach the menu bar only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Returns null if no popup opened or if the popup is no menu, so each use has to check the
    // result.
    const auto openByKey = [frame](Qt::Key key) {
        QTest::keyClick(frame, key, Qt::AltModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const struct {
        Qt::Key key;
        const char* caption;
    } keys[] = {{Qt::Key_S, "&S.系统"}, {Qt::Key_P, "&P.产品服务"}, {Qt::Key_H, "&H.帮助"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.caption);
        QMenu* menu = openByKey(k.key);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(), k.caption);
        menu->close();
        QTest::keyClick(frame, Qt::Key_Escape); // the bar lets the keyboard go
    }

    QMenu* products = openByKey(Qt::Key_P);
    ASSERT_NE(products, nullptr);
    const QList<QAction*> items = products->actions();
    const auto order = std::find_if(items.begin(), items.end(),
                                    [](const QAction* item) { return item->text() == QStringLiteral("订购产品"); });
    ASSERT_NE(order, items.end());
    // actionGeometry() is in the menu's own coordinates, which is also what mouseClick() expects.
    // A real click is used, so the item must be visible and enabled.
    QTest::mouseClick(products, Qt::LeftButton, {}, products->actionGeometry(*order).center());
    settle();
    EXPECT_NE(findWindow<ordering::OrderWindow>(), nullptr);
}

TEST_F(MainWindowCommandsTest, SuggestionsOpenTheReportFormForProjectFive) {
    int formsOpen = 0;
    // The form closes once its project load has reached the service.
    stand.holdNextReply("/vpx/list_item_info_j.asp", [&formsOpen] {
        if (auto* form = findWindow<report::TestInfoWindow>()) {
            ++formsOpen;
            destroyWindow(form);
        }
    });
    clickMenu(kSuggestions);
    settle();
    EXPECT_EQ(formsOpen, 1);
    const auto loads = requestsFor("/vpx/list_item_info_j.asp");
    // Exactly one load, so the form neither asks twice nor tries another project first.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rawQuery(), "item_id=5");
}

} // namespace
} // namespace velmora::mainwindow
