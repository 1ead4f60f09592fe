/*
 * Drives the login window with clicks, tab changes and typing, then checks its controls, the
 * member state and the files it leaves on disk. Files that matter to a case are put in place
 * before the window is opened, because the window reads or rewrites them on the way up. Message
 * boxes are recorded by the fixture's desktop, which also holds the answers queued for them. Tests
 * that loop over cases destroy the window at the end of a round, so the next round sees a fresh
 * start.
 */
#include "login/LoginWindow.h"
#include "app/MemberState.h"
#include "app/SiteAddresses.h"
#include "platform/db/Database.h"
#include "platform/files/IniFile.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListView.h"
#include "tests/login/LoginRecordFixture.h"
#include "tests/login/LoginWindowSteps.h"
#include "tests/support/FileModes.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace velmora::login {
namespace {

using namespace platform;
using namespace LoginControls;
using testing::gbk;
using testing::listedNames;
using testing::RememberedLogin;
using testing::rememberedLogins;
using testing::writeRememberedLogins;

// Shared steps and sample records. The helpers that return a value use EXPECT rather than ASSERT,
// since GoogleTest's fatal assertions can only return from a void function.
class LoginWindowTest : public testing::WindowTest {
protected:
    LoginWindow* open() {
        auto* window = loadWindow<LoginWindow>();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Sends a real mouse press and release to the middle of the tab's widget, so the window's own
    // click handling does the switching.
    static void pressTab(LoginWindow& window, const char* tab) {
        QTest::mouseClick(qtWidget(window.control(tab)), Qt::LeftButton);
    }

    // Opens the window and goes through two tabs: the trouble with the record file is told once, by a warning that
    // names the file, and no name is listed.
    LoginWindow* openToldOfTheRecordFile() {
        LoginWindow* window = open();
        // Going away and back gives the window two more chances to warn; a warning repeated on a
        // tab change would make the count below exceed one.
        pressTab(*window, kNicknameTab);
        pressTab(*window, kNumberTab);
        EXPECT_EQ(desktop.messageBoxes.size(), 1u);
        // The count check above does not stop the function, so the list may still be empty here
        // and must not be indexed unguarded.
        if (!desktop.messageBoxes.empty()) {
            EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Warning);
            EXPECT_NE(desktop.messageBoxes[0].text.toUtf8().find("sys_vlm.xdb"), std::string::npos);
        }
        EXPECT_EQ(window->control<ComboBox>(kNameBox).count(), 0);
        return window;
    }

    // The bytes of a sound record file of blank records that is just larger than a record file is let be.
    Bytes recordFileOverTheSizeBound() const {
        namespace Records = LoginRecordFile;
        const Text path = programPath("big.xdb");
        dbCloseAll();
        EXPECT_TRUE(dbCreateFile(path, Records::fields(), Records::password()));
        EXPECT_TRUE(dbOpen(path, "big", Records::password()));
        const std::uint64_t empty = regularFileSize(path).value_or(0);
        EXPECT_TRUE(dbTransaction([] { return dbAppendBlank(); }));
        // The growth from one blank record gives the size of every further one. The size is read
        // while the database is still open, so the sum relies on a finished transaction having
        // reached the file.
        const std::uint64_t recordBytes = regularFileSize(path).value_or(0) - empty;
        // The division rounds down, and the record already added tips the file over. With a bound
        // of 1000, an empty file of 100 and records of 70 bytes, 900 / 70 gives 12 more, so 13
        // records make 1010 bytes. An exact division also ends one whole record above the bound.
        const std::uint64_t more = (Records::kMostFileBytes - empty) / recordBytes;
        // All the appends share one transaction. A failed append ends the loop and hands back
        // false.
        EXPECT_TRUE(dbTransaction([more] {
            for (std::uint64_t i = 0; i < more; ++i)
                if (!dbAppendBlank())
                    return false;
            return true;
        }));
        dbCloseAll();
        EXPECT_GT(regularFileSize(path).value_or(0), Records::kMostFileBytes);
        return readFileBytes(path).value_or(Bytes());
    }

    // In order: type, name, password, remember password, verify user, login time. The rows are
    // deliberately not sorted by time, so a list that merely kept file order would fail. Type 1
    // has three records, type 2 two and type 3 one.
    const std::vector<RememberedLogin> logins = {
        {1, "10001", "pw-old", true, false, 45000.5}, {2, gbk("张三"), "secret", false, true, 45001.0},
        {1, "10002", "pw-new", true, true, 45002.25}, {3, "a@b.cn", "mail", true, false, 45003.0},
        {1, "10003", "never", false, false, 44000.0}, {2, gbk("李四"), "lisi", true, false, 45010.0},
    };
};

TEST_F(LoginWindowTest, FirstRunCreatesTheRecordFileAndStartsEmpty) {
    // Without this precondition, a file left from elsewhere would let the creation checks below
    // pass for nothing.
    ASSERT_FALSE(fileExists(LoginRecordFile::path()));
    LoginWindow* window = open();
    EXPECT_TRUE(fileExists(LoginRecordFile::path()));
    EXPECT_TRUE(fileExists(LoginRecordFile::sortedCopyPath()));
    EXPECT_EQ(window->control<ComboBox>(kNameBox).count(), 0);
    EXPECT_EQ(window->control(kNameBox).text(), Text());
    EXPECT_EQ(window->control(kPasswordBox).text(), Text());
    EXPECT_FALSE(window->control<CheckBox>(kRememberPasswordBox).checked());
    EXPECT_FALSE(window->control<CheckBox>(kVerifyUserBox).checked());
    EXPECT_EQ(app::memberState().loginType, 1);
    EXPECT_EQ(app::memberState().serverBase, app::serviceSiteAddress());
    EXPECT_EQ(window->control(kNameCaption).text(), gbk("Velmora号码："));
    EXPECT_EQ(window->caption(), gbk("Velmora用户登陆"));
}

TEST_F(LoginWindowTest, EachTabListsItsTypeLatestFirstAndFillsTheRememberedState) {
    writeRememberedLogins(logins);
    LoginWindow* window = open();
    // Latest first by the time field: 45002.25, 45000.5, 44000.0. The records of types 2 and 3
    // stay out of this list.
    EXPECT_EQ(listedNames(*window), (std::vector<Text>{"10002", "10001", "10003"}));
    // The latest login of type 1 remembers its password and the verify box.
    EXPECT_EQ(window->control(kNameBox).text(), Text("10002"));
    EXPECT_EQ(window->control(kPasswordBox).text(), Text("pw-new"));
    EXPECT_TRUE(window->control<CheckBox>(kRememberPasswordBox).checked());
    EXPECT_TRUE(window->control<CheckBox>(kVerifyUserBox).checked());

    pressTab(*window, kNicknameTab);
    EXPECT_EQ(app::memberState().loginType, 2);
    EXPECT_EQ(listedNames(*window), (std::vector<Text>{gbk("李四"), gbk("张三")}));
    EXPECT_EQ(window->control(kPasswordCaption).text(), gbk("用户密码："));
    // The chosen tab is wider and its caption colour is 0, while the others go to 0x606060. Once
    // the e-mail tab is pressed, this one shrinks to 58.
    EXPECT_EQ(window->control(kNicknameTab).width(), 65);
    EXPECT_EQ(window->control(kNicknameTab).textColor(), 0u);
    EXPECT_EQ(window->control(kNumberTab).textColor(), 0x606060u);

    // 张三 keeps a password but does not remember it: only the name and the verify box come back.
    ComboBox names = window->control<ComboBox>(kNameBox);
    // Index 1 is the older of the two names, 45001.0 against 45010.0. The test raises the
    // selection event itself, so that the window's handler runs for the new choice.
    names.setSelection(1);
    window->raiseEvent(kNameBox, Event::SelectionChanged);
    EXPECT_EQ(names.text(), gbk("张三"));
    EXPECT_EQ(window->control(kPasswordBox).text(), Text());
    EXPECT_FALSE(window->control<CheckBox>(kRememberPasswordBox).checked());
    EXPECT_TRUE(window->control<CheckBox>(kVerifyUserBox).checked());

    pressTab(*window, kEmailTab);
    EXPECT_EQ(listedNames(*window), (std::vector<Text>{"a@b.cn"}));
    EXPECT_EQ(window->control(kEmailTab).width(), 64);
    EXPECT_EQ(window->control(kNicknameTab).width(), 58);
    EXPECT_EQ(window->control(kPasswordCaption).text(), gbk("邮箱密码"));
}

TEST_F(LoginWindowTest, ClearingRecordsAsksAndPurgesOnlyTheCurrentType) {
    writeRememberedLogins(logins);
    LoginWindow* window = open();
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    desktop.answerMessageBoxes({MessageAnswer::No});
    window->control(kClearRecordsButton).click();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("是否要清除以前的用户登陆信息？"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
    EXPECT_EQ(rememberedLogins().size(), 6u);

    window = findWindow<LoginWindow>();
    desktop.answerMessageBoxes({MessageAnswer::Yes});
    window->control(kClearRecordsButton).click();
    EXPECT_EQ(window->control<ComboBox>(kNameBox).count(), 0);
    EXPECT_EQ(window->control(kPasswordBox).text(), Text("pw-new")); // the boxes keep what they show
    EXPECT_TRUE(window->control<CheckBox>(kRememberPasswordBox).checked());
    const auto left = rememberedLogins();
    // Six records less the three of type 1 leave two of type 2 and one of type 3.
    ASSERT_EQ(left.size(), 3u);
    for (const RememberedLogin& login : left)
        EXPECT_NE(login.type, 1) << login.name.toUtf8();
}

TEST_F(LoginWindowTest, AnUnreadableRecordFileIsToldOnceAndClearingKeepsItAsideForAnEmptyOne) {
    const Text underAnotherPassword = programPath("other.xdb");
    // Same fields as the real record file but a different password, so the database is sound and
    // only the password keeps it from opening.
    ASSERT_TRUE(dbCreateFile(underAnotherPassword, LoginRecordFile::fields(), "123456"));
    // The order of the cases matters: files set aside in earlier rounds stay in the folder, so
    // each round finds one more name taken and the suffix moves from none to -2 to -3.
    const struct {
        const char* name;
        Bytes content;
        const char* keptAs;
    } cases[] = {{"damaged", "XQDE this is not a database", "sys_vlm.xdb.damaged"},
                 {"another password", readFileBytes(underAnotherPassword).value_or(Bytes()),
                  "sys_vlm.xdb.damaged-2"}, // the first one's place is taken
                 {"too large", recordFileOverTheSizeBound(), "sys_vlm.xdb.damaged-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the boxes of the round before, so the counts of one and two below hold in every
        // round.
        desktop.clearRecords();
        // From the second round on, this replaces the empty record file that clearing left behind.
        ASSERT_TRUE(writeFileBytes(LoginRecordFile::path(), c.content));
        LoginWindow* window = openToldOfTheRecordFile();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(readFileBytes(LoginRecordFile::path()), c.content); // untouched until the member acts

        desktop.answerMessageBoxes({MessageAnswer::Yes});
        window->control(kClearRecordsButton).click();
        // One warning from opening plus one question from clearing; setting the file aside brings
        // up no further box.
        EXPECT_EQ(desktop.messageBoxes.size(), 2u); // the question only
        EXPECT_EQ(readFileBytes(programPath(c.keptAs)), c.content);
        EXPECT_EQ(testing::readRememberedLogins(), std::vector<RememberedLogin>{});
        destroyWindow(window);
    }
    // Later rounds must pick free names instead of overwriting the first file that was kept.
    EXPECT_EQ(readFileBytes(programPath("sys_vlm.xdb.damaged")), cases[0].content);
}

TEST_F(LoginWindowTest, ARecordFileThatCannotBeOpenedIsToldOnceAndLeftWhereItIs) {
    const std::string path = toFileSystemPath(LoginRecordFile::path());
    // Mode 0 is a marker that selects the folder case and is never passed to chmod. 0200 lets the
    // owner write but not read.
    const struct {
        const char* name;
        mode_t mode; // 0: a folder
    } cases[] = {{"a folder of that name", 0}, {"no right to read it", 0200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.clearRecords();
        // Clears away a folder as well as a file; the folder of the first round would otherwise
        // block writing a record file at the same path.
        std::filesystem::remove_all(path);
        if (c.mode == 0) {
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        } else {
            writeRememberedLogins(logins);
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        // Whom permissions do not stop reads any file: that case runs as an unprivileged user.
        std::optional<testing::UnprivilegedUser> unprivileged;
        // The optional is declared outside this block so that the unprivileged user lasts until
        // the end of the round, covering the window's opening and the checks after it.
        if (c.mode != 0) {
            unprivileged.emplace(folder.path().toStdString());
            // A read that still succeeds means the mode has no effect here, and the case would
            // prove nothing. The skip leaves the whole test, but the folder case has already run
            // by then.
            if (readFileBytes(LoginRecordFile::path()))
                GTEST_SKIP() << "this process can read any file";
        }
        LoginWindow* window = openToldOfTheRecordFile();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        // The warning must also say that logins will not be remembered.
        EXPECT_NE(desktop.messageBoxes[0].text.toUtf8().find("不会被记住"), std::string::npos);
        destroyWindow(window);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST_F(LoginWindowTest, TheSiteListToggles) {
    LoginWindow* window = open();
    EXPECT_EQ(window->height(), 248);
    // The button's caption names what the next click does: hide while the list is open at 402,
    // show while it is folded. Folding gives 251, not the 248 the window opens with.
    const struct {
        int height;
        const char* caption;
    } steps[] = {{402, "隐藏站点"}, {251, "显示站点"}, {402, "隐藏站点"}};
    for (const auto& step : steps) {
        window->control(kSitesButton).click();
        EXPECT_EQ(window->height(), step.height);
        EXPECT_EQ(window->control(kSitesButton).text(), gbk(step.caption));
    }
    EXPECT_EQ(window->control<ListView>(kSiteList).selection(), -1);
}

TEST_F(LoginWindowTest, EveryStartWritesTheDesignColours) {
    const Text ini = programPath("color.ini");
    // The empty string stands for no file at all. The other start has a different bg, an fg that
    // is no number and no ln, so replacing and adding values are both covered.
    for (const char* before : {"", "[face]\r\nbg=1\r\nfg=x\r\n"}) {
        if (*before)
            ASSERT_TRUE(writeFileBytes(ini, before));
        else
            deleteFile(ini);
        LoginWindow* window = open();
        EXPECT_EQ(iniReadText(ini, "face", "bg"), Text("16774891"));
        EXPECT_EQ(iniReadText(ini, "face", "fg"), Text("16776183"));
        EXPECT_EQ(iniReadText(ini, "face", "ln"), Text("13018247"));
        destroyWindow(window);
    }
}

TEST_F(LoginWindowTest, EveryCaptionShowsWholeAtTheWindowsFontSize) {
    LoginWindow* window = open();
    const QWidget* shown = qtWidget(*window);
    const int fontSize = shown->font().pixelSize();
    const QRect boxes[] = {qtWidget(window->control(kNameBox))->geometry(),
                           qtWidget(window->control(kPasswordBox))->geometry()};
    // Switching tabs changes captions, so the widths are measured again under each tab.
    for (const char* tab : {kNumberTab, kNicknameTab, kEmailTab}) {
        pressTab(*window, tab);
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            // isVisibleTo asks whether the label would show along with the window, so labels
            // hidden on this tab are passed over.
            if (label->text().isEmpty() || !label->isVisibleTo(shown))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->font().pixelSize(), fontSize);
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            // A widget's geometry is relative to its parent, so only labels placed directly in the
            // panel are compared with the two boxes.
            if (label->parentWidget() == qtWidget(window->control(kPanel))) {
                for (const QRect& box : boxes)
                    EXPECT_FALSE(label->geometry().intersects(box));
            }
        }
    }
}

TEST_F(LoginWindowTest, TheWindowOpensWithTheCaretInTheNameBoxAndTypingGoesThere) {
    LoginWindow* window = open();
    // Qt reports no focus widget until one of the program's windows is active, so the focus checks
    // have to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtWidget(*window)));
    auto* nameBox = qtWidgetAs<QComboBox>(window->control(kNameBox));
    ASSERT_NE(nameBox, nullptr);
    ASSERT_NE(nameBox->lineEdit(), nullptr);
    // An editable QComboBox is the focus proxy of its line edit: the box is the focus widget, and
    // the line edit reports focus too. Keys sent to the box reach the line edit.
    EXPECT_EQ(QApplication::focusWidget(), nameBox);
    EXPECT_TRUE(nameBox->lineEdit()->hasFocus()); // where the caret blinks
    QTest::keyClicks(QApplication::focusWidget(), "10001");
    EXPECT_EQ(window->control(kNameBox).text(), Text("10001"));
}

TEST_F(LoginWindowTest, CancelEndsTheProgramsOnlyWindow) {
    LoginWindow* window = open();
    window->control(kCancelButton).click();
    // The click destroys the window, so the pointer must not be used after it; the checks look the
    // window up by type and count instead.
    EXPECT_FALSE(windowExists<LoginWindow>());
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 0);
}

} // namespace
} // namespace velmora::login
