/*
 * Opens the About box from the main window's menu and checks its texts, its focus, how several
 * boxes live side by side, and its system information button. That button looks up two registry
 * values, which the tests write to an ini file before the click. The launched program or the error
 * message is then read from the records in desktop, so no real program starts. A table of cases
 * covers each mix of registry values and files.
 */
#include "mainwindow/AboutWindow.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/files/Registry.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/controls/PictureBoxWidget.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace AboutControls;

class AboutWindowTest : public MainWindowFixture {
protected:
    // Reuses an open main window, so a second call adds another box to the same window instead of
    // opening a second main window. The result is null if no box opened.
    AboutWindow* openFromTheMenu() {
        MainWindow* window = findWindow<MainWindow>() ? findWindow<MainWindow>() : openMainWindow();
        qtMenuAction(*window, MainMenuItems::kAbout)->trigger();
        return findWindow<AboutWindow>();
    }
};

TEST_F(AboutWindowTest, TheHelpMenuOpensTheBoxWithTheProductsTexts) {
    AboutWindow* box = openFromTheMenu();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption(), gbk("关于..."));
    EXPECT_EQ(box->width(), 436);
    EXPECT_EQ(box->height(), 316);
    EXPECT_EQ(box->control(kTitle).text(), Text("Velmora2005"));
    EXPECT_EQ(box->control(kSystems).text(), Text("win9x/Me/NT/2000/XP/2003(32)"));
    EXPECT_EQ(box->control(kBuild).text(), Text("1.0.0.2"));
    EXPECT_EQ(box->control(kDatabase).text(), Text("sqlite+access"));
    EXPECT_EQ(box->control(kBuildCaption).text(), gbk("内部版本号："));
    EXPECT_EQ(box->control(kDatabaseCaption).text(), gbk("数据库版本:"));
    EXPECT_EQ(box->control(kOkButton).text(), gbk("确定"));
    EXPECT_EQ(box->control(kSystemInfoButton).text(), gbk("系统信息"));
    EXPECT_FALSE(box->control(kSeparator).enabled());
    const QFont title = qtWidget(box->control(kTitle))->font();
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(title.pixelSize(), 16);
    const auto* picture = qtWidgetAs<PictureBoxWidget>(box->control(kPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasPicture());
}

TEST_F(AboutWindowTest, TheBoxOpensWithTheKeyboardOnItsFirstButtonWhichShowsIt) {
    AboutWindow* box = openFromTheMenu();
    ASSERT_NE(box, nullptr);
    // Qt reports a focus widget only while the application has an active window, so the focus
    // check below has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtWidget(*box)));
    auto* ok = qtWidgetAs<QPushButton>(box->control(kOkButton));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // The picture is taken while the button still has focus. After clearFocus() a second picture
    // must differ, which proves that the focus is drawn and not merely held.
    const QImage focused = ok->grab().toImage();
    ok->clearFocus();
    EXPECT_NE(ok->grab().toImage(), focused) << "the button with the keyboard looks like any other";
}

TEST_F(AboutWindowTest, EachChoiceOpensOneMoreBoxAndOkClosesOne) {
    AboutWindow* first = openFromTheMenu();
    ASSERT_NE(first, nullptr);
    openFromTheMenu();
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 3); // the main window and two boxes
    first->control(kOkButton).click();
    EXPECT_FALSE(windowExists(first));
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 2);
    // The box that is left must still work, so closing the first has not taken shared content with
    // it.
    ASSERT_NE(findWindow<AboutWindow>(), nullptr);
    EXPECT_EQ(findWindow<AboutWindow>()->control(kTitle).text(), Text("Velmora2005"));
}

// The two registry values the launcher reads, as the registry stand-in holds them.
struct LauncherCase {
    const char* name;
    // An absent value means that the registry entry is not written at all, which differs from an
    // empty one.
    std::optional<std::string> pathValue;   // "{folder}" stands for the program folder
    std::optional<std::string> folderValue; // likewise
    bool toolInFolder;
    // Absent when nothing may start. In this table each row has either a started program or a
    // message, not both.
    std::optional<std::string> started; // the program started, in file-system form
    const char* message;                // the error shown, if any
};

void PrintTo(const LauncherCase& c, std::ostream* out) {
    *out << c.name;
}

// The first row sets both values and shows that PATH wins and that its blank does not split it.
// The second shows that PATH is started without a look at the disk. The folder value, by contrast,
// needs the tool to be there. A folder that already ends in a separator gets another, hence
// "tools//MSINFO32.EXE".
const LauncherCase kLauncherCases[] = {
    {"PathStartedWholeAndAlone", "/opt/system tools/msinfo32", "{folder}\\tools", true, "/opt/system tools/msinfo32",
     nullptr},
    {"PathToAMissingFileStartedAllTheSame", "{folder}\\missing.exe", std::nullopt, false, "{folder}/missing.exe",
     nullptr},
    {"FolderHoldingTheTool", std::nullopt, "{folder}\\tools", true, "{folder}/tools/MSINFO32.EXE", nullptr},
    {"FolderEndingInASeparator", std::nullopt, "{folder}\\tools\\", true, "{folder}/tools//MSINFO32.EXE", nullptr},
    {"FolderWithoutTheTool", std::nullopt, "{folder}\\tools", false, std::nullopt, "错误 - 文件找不到..."},
    {"NeitherValue", std::nullopt, std::nullopt, false, std::nullopt, "错误 - 注册表项找不到..."},
};

class SystemInfoLauncherTest : public AboutWindowTest, public ::testing::WithParamInterface<LauncherCase> {
protected:
    // Replaces the first mark only and returns text without a mark unchanged, so "/opt/system
    // tools/msinfo32" passes through as it is.
    std::string withFolder(std::string text) const {
        const std::string mark = "{folder}";
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), folder.path().toStdString());
        return text;
    }
    // Writes nothing for an absent value. The key is the ini section and the value is its entry,
    // with the folder filled in at this point because it differs from run to run.
    void setRegistryValue(const char* key, const char* value, const std::optional<std::string>& text) const {
        if (text) {
            ASSERT_TRUE(iniWriteText(registryFilePath(), gbk(key), value, gbk(withFolder(*text).c_str())));
        }
    }
};

TEST_P(SystemInfoLauncherTest, StartsTheToolTheRegistryNamesOrSaysWhatIsMissing) {
    const LauncherCase& c = GetParam();
    setRegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", c.pathValue);
    setRegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", c.folderValue);
    if (c.toolInFolder) {
        // The folder has to exist before the file is written into it. The content is only a token,
        // as the launch is recorded and not carried out.
        ASSERT_TRUE(QDir(folder.path()).mkpath("tools"));
        ASSERT_TRUE(writeFileBytes(programFolder() + "\\tools\\MSINFO32.EXE", "MZ"));
    }
    AboutWindow* box = openFromTheMenu();
    ASSERT_NE(box, nullptr);

    box->control(kSystemInfoButton).click();

    if (c.started) {
        ASSERT_EQ(desktop.programCommands.size(), 1u);
        EXPECT_EQ(desktop.programCommands[0].program, withFolder(*c.started));
        // The whole path must be the program with no arguments; a split at the blank in "system
        // tools" would show up here.
        EXPECT_TRUE(desktop.programCommands[0].arguments.empty());
    } else {
        EXPECT_TRUE(desktop.programCommands.empty());
    }
    if (c.message) {
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(desktop.messageBoxes[0].text, gbk(c.message));
        EXPECT_EQ(desktop.messageBoxes[0].title, std::optional<Text>(gbk("错误")));
        EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::Ok);
    } else {
        EXPECT_TRUE(desktop.messageBoxes.empty());
    }
    // Neither a start nor an error closes the box.
    EXPECT_TRUE(windowExists(box));
}

// Test names come from each row's name, so these must be unique and use only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Registry, SystemInfoLauncherTest, ::testing::ValuesIn(kLauncherCases),
                         testing::caseName<LauncherCase>);

} // namespace
} // namespace velmora::mainwindow
