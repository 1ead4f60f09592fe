/*
 * Runs a click on an item of the main window's category menus through to its outcome: a program
 * start, a message box or an opened shop page. The fixture logs a user in, page replies set on the
 * stand are loaded into the software catalogue and the owned list, and the click then acts on
 * those lists. Outcomes are read back from the recording desktop, so answers to message boxes and
 * the browser's success have to be set before the click. Where the state during a box matters, a
 * wrapper around the desktop's dialogs runs a hook before the box is answered; some tests use it,
 * or a timer, to replace the catalogue halfway through a click.
 */
#include "mainwindow/SoftwareLists.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/ui/controls/Hyperlink.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;
using app::softwareCatalog;
using R = ReplyBuilder;

// The recording dialogs, with a look at the window while a message box is up.
class ProbeDialogs final : public UserDialogs {
public:
    // Takes the place of the desktop as the installed dialogs for as long as this object lives.
    // The desktop is held by reference and is reinstalled by the destructor, so it has to outlive
    // the probe.
    explicit ProbeDialogs(testing::RecordingDesktop& desktop)
        : m_desktop(desktop) {
        installUserDialogs(this);
    }
    ~ProbeDialogs() override { installUserDialogs(&m_desktop); }
    // A copy would reinstall the desktop when it was destroyed, while the first probe was still in
    // use.
    ProbeDialogs(const ProbeDialogs&) = delete;
    ProbeDialogs& operator=(const ProbeDialogs&) = delete;

    // Runs inside the click, before the request is recorded and answered, so it sees the window as
    // it is while the user would be deciding. It may be left empty.
    std::function<void()> whileShown;

    MessageAnswer messageBox(const MessageBoxRequest& request) override {
        if (whileShown)
            whileShown();
        return m_desktop.messageBox(request);
    }
    // The remaining calls go straight through, so a test with a probe finds the same records on
    // the desktop as one without.
    void popupNotice(const NoticeRequest& request) override { m_desktop.popupNotice(request); }
    int screenWidth() override { return m_desktop.screenWidth(); }
    platform::PointerPosition pointerPosition() override { return m_desktop.pointerPosition(); }

private:
    testing::RecordingDesktop& m_desktop;
};

// The name logged in here is the one expected in the command lines, unless a test overwrites the
// member state.
class SoftwareLaunchTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = openMainWindow();
        markLoggedIn("张三");
    }
    // Loads this catalogue and these owned products, and shows the category pages.
    void loadCatalogue(const std::vector<Text>& records, const std::vector<std::string>& owned = {}) {
        // An owned product is a record with its number in field 3; the catalogue records are
        // matched to it by that number.
        std::vector<Text> ownedRecords;
        for (const std::string& number : owned)
            ownedRecords.push_back(R::record(6, {{3, number}}));
        // Both replies have to be in place before the load that fetches them, and the view is
        // shown after it so that it finds the new lists. A failed assertion leaves this helper,
        // not the calling test.
        stand->setPageReply("/vpx/list_soft.asp", R::join(records).bytes());
        stand->setPageReply("/vpx/user_soft.asp", R::join(ownedRecords).bytes());
        ASSERT_TRUE(loadSoftwareLists());
        window->showLoggedInView();
    }
    // Puts a small file at the path below the program folder, spaces in the name included. The
    // folder is made first, since the write needs it to exist.
    void putProgram(const std::string& relativePath) {
        std::string path = programFolder().toUtf8() + "\\" + relativePath;
        const std::string fileSystemPath = toFileSystemPath(Text::fromUtf8(path));
        QDir().mkpath(QFileInfo(QString::fromStdString(fileSystemPath)).path());
        ASSERT_TRUE(writeFileBytes(Text::fromUtf8(path), "MZ"));
    }
    void click(const char* menu, int item) { rollMenu(*window, menu).clickItem(item); }
    static Text commandLine(const std::string& rest) { return programFolder() + gbk(("\\" + rest).c_str()); }
    // The fields of a product record that decide a click: 17 is the price, 19 the download
    // address, 20 the file relative to the program folder and 21 the arguments.
    static std::map<int, std::string> program(const std::string& price, const std::string& file,
                                              const std::string& args = "/a") {
        return {{17, price}, {19, "http://dl.example/soft.zip"}, {20, file}, {21, args}};
    }

    MainWindow* window = nullptr;
};

// The limit is exclusive: 1.99 starts without being owned, 2 starts for the owned 102 but not for
// 103, and 2.5 is offered. An empty price starts as a low one does. All five files exist, so a
// missing file can't be the reason for a box.
TEST_F(SoftwareLaunchTest, APriceBelowTwoOrAnOwnedProductStartsTheOthersAreOffered) {
    for (const char* file : {"soft\\p101.exe", "soft\\p102.exe", "soft\\p103.exe", "soft\\p104.exe", "soft\\p105.exe"})
        putProgram(file);
    loadCatalogue({R::product(1, "101", "学习", "一点九九", program("1.99", "soft\\p101.exe")),
                   R::product(2, "102", "学习", "二已购", program("2", "soft\\p102.exe")),
                   R::product(3, "103", "学习", "二未购", program("2", "soft\\p103.exe")),
                   R::product(4, "104", "学习", "二点五", program("2.5", "soft\\p104.exe")),
                   R::product(5, "105", "学习", "无价", program("", "soft\\p105.exe"))},
                  {"102"});

    struct Case {
        int item;
        bool starts;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}}) {
        // The records add up over clicks, so they are emptied to make the counts below belong to
        // this item alone.
        desktop.programStarts.clear();
        desktop.messageBoxes.clear();
        click(kRollMenu1, c.item);
        if (c.starts) {
            ASSERT_EQ(desktop.programStarts.size(), 1u) << c.item;
            // Items count from 0 and the files from p101, so item 2 would be p103.
            EXPECT_EQ(desktop.programStarts[0],
                      commandLine("soft\\p10" + std::to_string(c.item + 1) + ".exe /a 张三 vlid 0"));
            EXPECT_TRUE(desktop.messageBoxes.empty()) << c.item;
        } else {
            EXPECT_TRUE(desktop.programStarts.empty()) << c.item;
            ASSERT_EQ(desktop.messageBoxes.size(), 1u) << c.item;
            EXPECT_EQ(desktop.messageBoxes[0].text, gbk("您还没有订购本产品，是否现在定购！"));
            EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Warning);
            EXPECT_EQ(desktop.messageBoxes[0].buttons, MessageButtons::YesNo);
            EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());
        }
    }
    EXPECT_TRUE(desktop.browserOpens.empty()); // every question was answered No
    EXPECT_TRUE(window->alwaysOnTop());
}

// Menu numbers don't follow the order of the categories here: the fourth menu comes last in the
// table. With a single product per category, item 0 of a menu can start no other file than its
// own.
TEST_F(SoftwareLaunchTest, EachCategoryMenuStartsItsOwnProducts) {
    const struct {
        const char* menu;
        const char* category;
        const char* file;
    } menus[] = {
        {kRollMenu1, "学习", "soft\\study.exe"}, {kRollMenu2, "商业", "soft\\business.exe"},
        {kRollMenu3, "交流", "soft\\talk.exe"},  {kRollMenu5, "娱乐", "soft\\play.exe"},
        {kRollMenu6, "新闻", "soft\\news.exe"},  {kRollMenu4, "我的Velmora", "soft\\mine.exe"},
    };
    std::vector<Text> records;
    for (const auto& m : menus) {
        putProgram(m.file);
        // The size is read before the record is added, so entry ids run from 1 to 6 and product
        // numbers from 301 to 306.
        records.push_back(R::product(static_cast<int>(records.size()) + 1, std::to_string(301 + records.size()),
                                     m.category, m.category, program("0", m.file)));
    }
    loadCatalogue(records);
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        desktop.programStarts.clear();
        click(m.menu, 0);
        EXPECT_EQ(desktop.programStarts, std::vector<Text>{commandLine(std::string(m.file) + " /a 张三 vlid 0")});
        EXPECT_TRUE(desktop.messageBoxes.empty());
    }
}

TEST_F(SoftwareLaunchTest, AMissingProgramTellsWhereToDownloadItWithTheWindowNotOnTopMeanwhile) {
    // Both products get past the price question, the first by its price of 0 and the second by
    // being owned despite its price of 9. Neither file is created.
    loadCatalogue({R::product(1, "201", "学习", "缺失", program("0", "soft\\gone.exe")),
                   R::product(2, "202", "商业", "已购缺失", program("9", "soft\\gone2.exe"))},
                  {"202"});
    ProbeDialogs probe(desktop);
    std::vector<bool> onTopWhileShown;
    probe.whileShown = [&] { onTopWhileShown.push_back(window->alwaysOnTop()); };

    // The two clicks begin with opposite settings, which shows that the window is taken off the
    // top for the box and not merely left as it was.
    window->setAlwaysOnTop(false);
    click(kRollMenu1, 0);
    window->setAlwaysOnTop(true);
    click(kRollMenu2, 0); // owned: the download message, not the order question

    EXPECT_EQ(onTopWhileShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(window->alwaysOnTop());
    EXPECT_TRUE(desktop.programStarts.empty());
    ASSERT_EQ(desktop.messageBoxes.size(), 2u);
    for (const MessageBoxRequest& box : desktop.messageBoxes) {
        EXPECT_EQ(box.text, gbk("文件不存在，请到下面地址下载!\r\nhttp://dl.example/soft.zip"));
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_FALSE(box.title.has_value());
    }
}

// The name and the arguments lose their outer spaces but keep the inner ones, and empty arguments
// still leave their separator, hence the two spaces after empty.exe. Login type 2 gives "name"
// where the other tests get "vlid".
TEST_F(SoftwareLaunchTest, TheCommandLineHasElevenPiecesAndTheFileIsLookedForUntrimmed) {
    putProgram("soft\\empty.exe");
    putProgram(" soft\\blank.exe ");
    putProgram("soft\\trimmed.exe");
    app::memberState().userName = gbk(" 张 三 ");
    app::memberState().loginType = 2;
    // The file of the second product exists with its spaces and is started without them. For the
    // third just the trimmed name exists, so the lookup fails and the error box comes up.
    loadCatalogue({R::product(1, "301", "学习", "无参数", program("0", "soft\\empty.exe", "")),
                   R::product(2, "302", "学习", "带空格", program("0", " soft\\blank.exe ", "  -x 1 ")),
                   R::product(3, "303", "学习", "只有去空格的在", program("0", " soft\\trimmed.exe"))});

    click(kRollMenu1, 0);
    click(kRollMenu1, 1);
    click(kRollMenu1, 2);
    EXPECT_EQ(desktop.programStarts, (std::vector<Text>{commandLine("soft\\empty.exe  张 三 name 0"),
                                                        commandLine("soft\\blank.exe -x 1 张 三 name 0")}));
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Error);
}

// Entries 31 and 32 share the number 400. Clicking the second, priced 0, would not ask at all if
// its own price counted; the question comes from the price of 3 in entry 31, whose id ends up in
// the address.
TEST_F(SoftwareLaunchTest, YesOpensTheShopPageOfTheFirstEntryOfTheNumber) {
    loadCatalogue({R::product(31, "400", "学习", "第一", program("3", "soft\\first.exe")),
                   R::product(32, "400", "商业", "第二", program("0", "soft\\second.exe")),
                   R::record(6, {{4, "无条目"}, {5, "401"}, {6, "交流"}})});

    desktop.answerMessageBoxes({MessageAnswer::Yes});
    click(kRollMenu2, 0); // the second entry's item acts on the first entry
    ASSERT_EQ(desktop.browserOpens.size(), 1u);
    EXPECT_EQ(desktop.browserOpens[0], stand.serviceAddress() + "/shop_view.asp?id=31");
    EXPECT_EQ(window->control<Hyperlink>(kShopLink).address(), desktop.browserOpens[0]);
    EXPECT_TRUE(desktop.programStarts.empty());
    EXPECT_TRUE(window->alwaysOnTop());

    click(kRollMenu3, 0); // an item without a catalogue entry does nothing
    // The count is still the one from the order question above.
    EXPECT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_TRUE(desktop.programStarts.empty());
}

TEST_F(SoftwareLaunchTest, WhenNoBrowserOpensTheShopPageItsAddressIsShownWithTheWindowNotOnTop) {
    loadCatalogue({R::product(31, "400", "学习", "第一", program("3", "soft\\first.exe"))});
    ProbeDialogs probe(desktop);
    std::vector<bool> onTopWhileShown;
    probe.whileShown = [&] { onTopWhileShown.push_back(window->alwaysOnTop()); };
    // The attempt is recorded even though it fails, so the address is found both in browserOpens
    // and in the second box. The first box is the order question.
    desktop.browserOpenSucceeds = false;
    desktop.answerMessageBoxes({MessageAnswer::Yes});

    click(kRollMenu1, 0);

    const Text address = stand.serviceAddress() + "/shop_view.asp?id=31";
    EXPECT_EQ(desktop.browserOpens, std::vector<Text>{address});
    ASSERT_EQ(desktop.messageBoxes.size(), 2u);
    const MessageBoxRequest& box = desktop.messageBoxes[1];
    EXPECT_EQ(box.text, gbk("无法打开网页浏览器，请在浏览器中打开下面的地址：\r\n") + address);
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(box.title.has_value());
    EXPECT_EQ(onTopWhileShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(window->alwaysOnTop());
}

// The hook swaps entry 31 for entry 77 under the same number 500 while the question is up. The Yes
// that follows still has to open the page of 31, so the id must not be looked up again after the
// box.
TEST_F(SoftwareLaunchTest, ARefreshDuringTheQuestionDoesNotChangeTheProductBeingOffered) {
    loadCatalogue({R::product(31, "500", "学习", "原来", program("5", "soft\\a.exe"))});
    ProbeDialogs probe(desktop);
    bool refreshed = false;
    probe.whileShown = [&] {
        stand->setPageReply("/vpx/list_soft.asp", R::product(77, "500", "学习", "换了", program("5", "x.exe")).bytes());
        refreshed = loadSoftwareLists();
    };
    desktop.answerMessageBoxes({MessageAnswer::Yes});
    click(kRollMenu1, 0);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(softwareCatalog().at(1).entryId, 77);
    EXPECT_EQ(desktop.browserOpens, std::vector<Text>{stand.serviceAddress() + "/shop_view.asp?id=31"});
}

// The product wanted is the last of 30, so the lookup has entries left to pass when the refresh
// cuts the catalogue down to one. Going on in the new list would give id 99 or run past its end;
// the expected id is 30.
TEST_F(SoftwareLaunchTest, ARefreshDuringTheLookupLeavesItOnTheListItBegan) {
    std::vector<Text> records;
    for (int i = 1; i <= 30; ++i)
        records.push_back(
            R::product(i, std::to_string(i), "学习", std::string("p") + std::to_string(i), program("5", "x.exe")));
    loadCatalogue(records);
    stand->setPageReply("/vpx/list_soft.asp", R::product(99, "30", "学习", "新", program("5", "x.exe")).bytes());

    // Messages are handled after every entry the lookup passes: a refresh comes in at the first of them.
    bool refreshed = false;
    QTimer probe;
    // An interval of 0 makes the timer due whenever events are handled, so it fires as soon as the
    // lookup lets them run.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&refreshed] {
        // The flag stops further reloads once one has succeeded.
        if (!refreshed)
            refreshed = loadSoftwareLists();
    });
    probe.start();
    desktop.answerMessageBoxes({MessageAnswer::Yes});
    // Items count from 0, so this is product 30.
    click(kRollMenu1, 29);
    probe.stop();

    EXPECT_TRUE(refreshed);
    EXPECT_EQ(softwareCatalog().at(1).entryId, 99);
    EXPECT_EQ(desktop.browserOpens, std::vector<Text>{stand.serviceAddress() + "/shop_view.asp?id=30"});
}

// The setting from before the click is not restored: the window begins off the top, stays so
// during the question and ends on top, even though No opens nothing.
TEST_F(SoftwareLaunchTest, NoToTheOrderQuestionStillPutsTheWindowOnTopThoughItWasNotBefore) {
    loadCatalogue({R::product(1, "601", "学习", "未购", program("5", "soft\\p601.exe"))});
    ProbeDialogs probe(desktop);
    std::vector<bool> onTopWhileAsked;
    probe.whileShown = [&] { onTopWhileAsked.push_back(window->alwaysOnTop()); };
    window->setAlwaysOnTop(false);
    desktop.answerMessageBoxes({MessageAnswer::No});
    click(kRollMenu1, 0);
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("您还没有订购本产品，是否现在定购！"));
    EXPECT_EQ(onTopWhileAsked, std::vector<bool>{false});
    EXPECT_TRUE(window->alwaysOnTop());
    EXPECT_TRUE(desktop.browserOpens.empty());
}

} // namespace
} // namespace velmora::mainwindow
