#include "report/TestInfoWindow.h"
#include "app/SiteAddresses.h"
#include "platform/files/FileSystem.h"
#include "platform/ui/ControlWidget.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/AdvancedTab.h"
#include "platform/ui/controls/ComboBox.h"
#include "report/RegionTable.h"
#include "report/TestInfoFormState.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileModes.h"
#include "tests/support/NoReplyCases.h"
#include "tests/support/StandInService.h"
#include "tests/support/Typing.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::report {
namespace {

using namespace platform;
using namespace TestInfoControls;
using testing::gbk;

// The paths also serve as keys: replies, failures and holds are set for a page, and the recorded
// requests are looked up by it.
const std::string kInfoPage = "/vpx/list_item_info_j.asp";
const std::string kSubmitPage = "/vpx/add_test_info.asp";
constexpr Color kFormBack = 0x00fff6eb;

// A test-item reply of one record with the user name, project name and version at fields 2, 3 and 15.
std::string projectReply(const char* user, const char* name, const char* version) {
    std::string record = std::string("9à") + user + "à" + name;
    // Eleven fillers take fields 4 to 14. With "9" as field 1, the user as 2 and the name as 3,
    // the version lands at field 15.
    for (int field = 4; field <= 14; ++field)
        record += "àx";
    // Converted as a whole, so that the à separators reach the form in GBK like the text between
    // them.
    return gbk((record + "à" + version).c_str()).bytes();
}

// The form's boxes all have one OK button and no title of their own.
void expectBox(const MessageBoxRequest& box, const Text& text, MessageIcon icon) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(box.title.has_value());
}

// Copies the entries in list order, so a position in the result is also the index that
// setSelection takes.
std::vector<Text> items(const ComboBox& combo) {
    std::vector<Text> texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.push_back(combo.itemText(i));
    return texts;
}

class TestInfoWindowTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Must come before a form is opened, because the tests copy app::serviceSiteAddress() into
        // the form's state.
        stand.installSiteAddresses();
    }
    void TearDown() override {
        WindowTest::TearDown();
        stand->stop();
    }

    // The form for project 5 as its opener loads it, but without the modal loop, so that the test goes on beside it.
    TestInfoWindow* open() {
        // Returns null when the form closes itself while loading, as it does for an unknown
        // project, so callers check the result before using it.
        TestInfoFormState& state = testInfoFormState();
        state.testItemId = "5";
        state.testInfoMode = "add";
        state.testInfoBaseUrl = app::serviceSiteAddress();
        return loadWindow<TestInfoWindow>();
    }

    // Chooses the item as a user does, through the selection handler.
    static void choose(TestInfoWindow& window, const char* combo, const char* item) {
        // A city can be chosen only after its province, since the city box is empty until the
        // province's selection handler has filled it.
        ComboBox box = window.control<ComboBox>(combo);
        const std::vector<Text> texts = items(box);
        const auto at = std::find(texts.begin(), texts.end(), gbk(item));
        // A missing item ends this helper but not the test that called it, which goes on with the
        // old selection.
        ASSERT_NE(at, texts.end()) << item;
        box.setSelection(static_cast<int>(at - texts.begin()));
        window.raiseEvent(combo, Event::SelectionChanged);
    }

    // Counts from the start of the test, the opening's own request included; clearing the
    // desktop's records does not reset it.
    std::size_t requestCount(const std::string& page) const { return stand.requestsFor(page).size(); }

    testing::StandInService stand;
};

TEST_F(TestInfoWindowTest, OpeningLoadsProjectFiveBehindADisabledFormThenMakesItReady) {
    // Each default is the opposite of what is expected or a value that cannot occur, so the checks
    // at the end fail if the callback never ran.
    struct {
        bool visible = false;
        bool enabled = true;
        bool modal = false;
        Text status;
        int page = -1;
        bool headersShown = true;
    } loading;
    // Runs while the form waits for its project, the one moment at which the loading state can be
    // seen. The values are stored and checked after the form has closed.
    stand.holdNextReply(kInfoPage, [&loading] {
        const auto* window = findWindow<TestInfoWindow>();
        ASSERT_NE(window, nullptr);
        const AdvancedTab pages = window->control<AdvancedTab>(kPages);
        loading = {window->visible(),
                   window->enabled(),
                   QApplication::activeModalWidget() == qtWidget(*window),
                   window->control(kStatusLine).text(),
                   pages.page(),
                   pages.headersShown()};
    });
    // The form is modal: the test looks at it from inside its loop, once it is ready, and closes it.
    bool lookedAtReadyForm = false;
    // With an interval of 0 the timer fires whenever the event loop has nothing else to do, and so
    // also inside the form's modal loop.
    QTimer whenReady;
    QObject::connect(&whenReady, &QTimer::timeout, [&] {
        auto* window = findWindow<TestInfoWindow>();
        // A disabled form is still loading, so the timer tries again on a later round.
        if (lookedAtReadyForm || !window || !window->enabled())
            return;
        // Set before anything else, so that a further tick during the checks does not start them
        // again.
        lookedAtReadyForm = true;
        // From here on only EXPECT is used: an ASSERT would leave the callback before the form is
        // destroyed, and the modal loop below would not end.
        EXPECT_EQ(window->caption(), gbk("评测信息"));
        EXPECT_EQ(window->width(), 510);
        EXPECT_EQ(window->height(), 363);
        EXPECT_EQ(window->control(kStatusLine).text(), gbk("等待提交"));
        EXPECT_EQ(window->backColor(), kFormBack);
        EXPECT_EQ(window->control(kStatusLine).backColor(), kFormBack);
        EXPECT_EQ(window->control<AdvancedTab>(kPages).page(), kBasicPage);
        EXPECT_FALSE(window->control<AdvancedTab>(kPages).headersShown());

        EXPECT_EQ(window->control(kItemNumber).text(), Text("5"));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(qtWidget(window->control(kItemNumber)))->isReadOnly());
        EXPECT_EQ(window->control(kUserName).text(), gbk("张三"));
        EXPECT_FALSE(window->control(kUserName).enabled());
        EXPECT_EQ(window->control(kItemName).text(), gbk("Velmora 客户端"));
        EXPECT_EQ(window->control(kItemVersion).text(), Text("1.0.3"));
        const ComboBox itemState = window->control<ComboBox>(kItemState);
        EXPECT_EQ(itemState.text(), gbk("未处理"));
        EXPECT_FALSE(itemState.enabled());
        const ComboBox reportType = window->control<ComboBox>(kReportType);
        EXPECT_EQ(items(reportType), (std::vector<Text>{gbk("建议"), gbk("错误"), gbk("疑问"), gbk("其它")}));
        EXPECT_EQ(reportType.selection(), -1);

        const ComboBox provinces = window->control<ComboBox>(kProvince);
        // One entry for each distinct province, although some provinces lie in two runs of the
        // table.
        EXPECT_EQ(provinces.count(), 34);
        EXPECT_EQ(items(provinces), listProvinces().names);
        EXPECT_EQ(provinces.selection(), -1);
        // Cities are listed once a province has been chosen, not at the opening.
        EXPECT_EQ(window->control<ComboBox>(kCity).count(), 0);
        EXPECT_EQ(readFileBytes(regionTablePath()), regionTableImage());
        // Ends the modal loop, which lets openTestInfoForm return.
        destroyWindow(window);
    });
    whenReady.start(0);

    // Does not return until the form is gone, so both callbacks had to be in place before this
    // call.
    openTestInfoForm("5");

    EXPECT_TRUE(loading.visible);
    EXPECT_FALSE(loading.enabled);
    EXPECT_TRUE(loading.modal);
    EXPECT_EQ(loading.status, gbk("正在验证数据..."));
    EXPECT_EQ(loading.page, kBasicPage);
    EXPECT_FALSE(loading.headersShown);
    EXPECT_TRUE(lookedAtReadyForm);
    EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);

    const auto requests = stand.requestsFor(kInfoPage);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].keys(), std::vector<std::string>{"item_id"});
    EXPECT_EQ(requests[0].value("item_id"), "5");
    const TestInfoFormState& state = testInfoFormState();
    EXPECT_EQ(state.testItemId, Text("5"));
    EXPECT_EQ(state.testInfoMode, Text("add"));
    EXPECT_EQ(state.testInfoBaseUrl, stand.serviceAddress());
    // The state keeps the whole address of the load, query included, and not just its base.
    EXPECT_EQ(state.testInfoUrl, stand.serviceAddress() + "/vpx/list_item_info_j.asp?item_id=5");
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

TEST_F(TestInfoWindowTest, AnUnknownProjectClosesTheFormWhileOtherRepliesLeaveItReady) {
    // Only a reply that is exactly the not-found text closes the form. The same text with more
    // behind it counts as an ordinary reply without a record.
    const struct {
        const char* name;
        std::string reply; // empty: the service fails
        bool closes;
    } cases[] = {
        {"the not-found text", gbk("项目资料查询失败").bytes(), true},
        {"a failed request", "", false},
        {"a reply that only begins with the not-found text", gbk("项目资料查询失败，请重试").bytes(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes are counted for each case, so those of the case before must go.
        desktop.clearRecords();
        if (c.reply.empty())
            stand->setFailure(devservice::FailureMode::EmptyBody, kInfoPage);
        else
            stand->setPageReply(kInfoPage, c.reply);

        TestInfoWindow* window = open();

        if (c.closes) {
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);
            ASSERT_EQ(desktop.messageBoxes.size(), 1u);
            expectBox(desktop.messageBoxes[0], gbk("您输入的项目编号不存在，请先在项目管理系统中注册项目！"),
                      MessageIcon::Error);
            // Nothing to tidy up here: the form has closed itself and this case set no failure.
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(desktop.messageBoxes.empty());
        EXPECT_TRUE(window->enabled());
        EXPECT_EQ(window->control(kStatusLine).text(), gbk("等待提交"));
        // Without a usable record the project fields stay empty, yet the form is enabled and can
        // be filled in by hand.
        for (const char* field : {kUserName, kItemName, kItemVersion})
            EXPECT_EQ(window->control(field).text(), Text()) << field;
        destroyWindow(window);
        // A failure set for the page would otherwise still apply to the next case, which needs its
        // reply to arrive.
        stand->clearFailures();
    }
}

TEST_F(TestInfoWindowTest, AReloadRefillsOnlyTheProjectFieldsAndNeverClosesTheForm) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The region and the edited name are set up to part ways: a reload has to keep the first and
    // overwrite the second.
    choose(*window, kProvince, "北京");
    choose(*window, kCity, "北京");
    window->control(kItemName).setText(gbk("我改的"));
    // The table is removed so that a reload which wrote it again would be noticed; only the
    // opening and a choice of province need it.
    ASSERT_TRUE(deleteFile(regionTablePath()));

    const struct {
        const char* name;
        std::string reply; // empty: the service fails
        std::vector<Text> fields;
    } reloads[] = {
        {"a qualifying record overwrites the edit",
         projectReply("李四", "新名称", "2.0"),
         {gbk("李四"), gbk("新名称"), "2.0"}},
        {"a failed request leaves them", "", {gbk("李四"), gbk("新名称"), "2.0"}},
        {"the not-found text is no record", gbk("项目资料查询失败").bytes(), {gbk("李四"), gbk("新名称"), "2.0"}},
    };
    // The order matters: the second and third reloads bring no record, so they are expected to
    // leave the values that the first one filled in.
    for (const auto& reload : reloads) {
        SCOPED_TRACE(reload.name);
        stand->clearFailures();
        if (reload.reply.empty())
            stand->setFailure(devservice::FailureMode::EmptyBody, kInfoPage);
        else
            stand->setPageReply(kInfoPage, reload.reply);

        window->control(kReloadButton).click();

        // The same window, not a new one: the not-found text closes the form at its opening but
        // not on a reload.
        ASSERT_EQ(findWindow<TestInfoWindow>(), window);
        EXPECT_EQ(window->control(kUserName).text(), reload.fields[0]);
        EXPECT_EQ(window->control(kItemName).text(), reload.fields[1]);
        EXPECT_EQ(window->control(kItemVersion).text(), reload.fields[2]);
        EXPECT_TRUE(window->enabled());
        EXPECT_EQ(window->control(kStatusLine).text(), gbk("等待提交"));
        EXPECT_EQ(window->control(kItemState).text(), gbk("未处理"));
        EXPECT_FALSE(window->control(kItemState).enabled());
        EXPECT_EQ(window->control(kItemNumber).text(), Text("5"));
        EXPECT_EQ(window->control(kProvince).text(), gbk("北京"));
        EXPECT_EQ(window->control(kCity).text(), gbk("北京"));
        EXPECT_FALSE(fileExists(regionTablePath()));
    }
    EXPECT_TRUE(desktop.messageBoxes.empty());
    // One request for the opening and one for each of the three reloads.
    EXPECT_EQ(requestCount(kInfoPage), 4u);
}

TEST_F(TestInfoWindowTest, ASecondReloadWhileOneWaitsDoesNothing) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    stand->setPageReply(kInfoPage, projectReply("李四", "新名称", "2.0"));
    // The inner click comes while the outer one below is still waiting for its reply, so it falls
    // into the form's running fetch.
    stand.holdNextReply(kInfoPage, [window] { window->control(kReloadButton).click(); });

    window->control(kReloadButton).click();

    // The opening and the outer click; the inner click sent nothing.
    EXPECT_EQ(requestCount(kInfoPage), 2u);
    EXPECT_EQ(window->control(kItemName).text(), gbk("新名称"));
    // The form's fetch is free again afterwards.
    window->control(kReloadButton).click();
    EXPECT_EQ(requestCount(kInfoPage), 3u);
}

TEST_F(TestInfoWindowTest, ClosingTheFormWhileItLoadsEndsTheLoadQuietly) {
    // At the opening, even a not-found reply then says nothing.
    stand->setPageReply(kInfoPage, gbk("项目资料查询失败").bytes());
    // The close request arrives before the reply does. The form must then drop the not-found text,
    // which would otherwise bring up an error box.
    stand.holdNextReply(kInfoPage, [] { findWindow<TestInfoWindow>()->requestClose(); });
    openTestInfoForm("5");
    EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);
    EXPECT_TRUE(desktop.messageBoxes.empty());

    // During a reload, by the form's own 关闭.
    stand->setPageReply(kInfoPage, projectReply("李四", "新名称", "2.0"));
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    stand.holdNextReply(kInfoPage, [window] { window->control(kCloseButton).click(); });
    // The form goes away inside this call, so the pointer must not be used again until it is set
    // anew below.
    window->control(kReloadButton).click();
    EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);

    // The next form loads as ever.
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->control(kItemName).text(), gbk("新名称"));
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

// A form closed while its reload waits no longer holds the form's fetch: the next form loads as ever, whether the
// closed form's request still hangs or has ended first.
TEST_F(TestInfoWindowTest, AFormOpenedAfterOneClosedDuringItsReloadIsLoaded) {
    stand->setPageReply(kInfoPage, projectReply("李四", "新名称", "2.0"));
    // Both orders are tried, because the next form may ask for its project before or after the
    // closed form's request has come to an end.
    for (const bool reloadStillHangs : {true, false}) {
        SCOPED_TRACE(reloadStillHangs ? "the reload still hangs" : "the reload has ended");
        TestInfoWindow* first = open();
        ASSERT_NE(first, nullptr);
        // Requests add up over both rounds, so each round counts from where it began.
        const std::size_t requestsBefore = requestCount(kInfoPage);
        const auto openNext = [this] { open(); };
        // The hold is for one reply only, so the load of a form opened from in here is answered
        // without coming back to this callback. In the second round the opening is queued instead,
        // and runs once the callback has returned.
        stand.holdNextReply(kInfoPage, [&] {
            first->control(kCloseButton).click();
            if (reloadStillHangs)
                openNext();
            else
                QTimer::singleShot(0, openNext);
        });
        first->control(kReloadButton).click();
        // Lets the queued opening run; without it the second round would look for a form that is
        // not there yet.
        settle();

        TestInfoWindow* next = findWindow<TestInfoWindow>();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, first);
        // The reload of the first form and the load of the next one.
        EXPECT_EQ(requestCount(kInfoPage), requestsBefore + 2);
        EXPECT_EQ(next->control(kUserName).text(), gbk("李四"));
        EXPECT_EQ(next->control(kItemName).text(), gbk("新名称"));
        EXPECT_EQ(next->control(kItemVersion).text(), Text("2.0"));
        EXPECT_TRUE(next->enabled());
        EXPECT_EQ(next->control(kStatusLine).text(), gbk("等待提交"));
        EXPECT_TRUE(desktop.messageBoxes.empty());
        destroyWindow(next);
    }
}

TEST_F(TestInfoWindowTest, PageButtonsChooseTheirPagesAndCloseClosesAtOnce) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    const AdvancedTab pages = window->control<AdvancedTab>(kPages);
    // The basic page comes last because the form opens on it: its button shows an effect only
    // after another page has been chosen.
    const std::pair<const char*, TestInfoPage> buttons[] = {
        {kDetailsPageButton, kDetailsPage}, {kContactPageButton, kContactPage}, {kBasicPageButton, kBasicPage}};
    for (const auto& [button, page] : buttons) {
        window->control(button).click();
        EXPECT_EQ(pages.page(), page) << button;
        EXPECT_FALSE(pages.headersShown());
    }
    window->control(kCloseButton).click();
    EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);
    // Changing pages asks the service for nothing, so the opening's request is still the only one.
    EXPECT_EQ(requestCount(kInfoPage), 1u);
    EXPECT_EQ(requestCount(kSubmitPage), 0u);
}

TEST_F(TestInfoWindowTest, ChoosingAProvinceListsItsCitiesFromAFreshTable) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // 四川 and 新疆自治区 each lie in two separate runs, so their counts of 39 and 31 show that the whole
    // table is searched and not just the first run. Where first is null only the count is checked.
    const struct {
        const char* province;
        std::size_t count;
        const char* first;
        const char* last;
    } choices[] = {
        {"四川", 39, "阿坝自治州", "泸州"},
        {"北京", 1, "北京", "北京"},
        {"重庆", 5, "合川", "重庆"},
        {"新疆自治区", 31, nullptr, nullptr},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.province);
        // Whatever became of the table since, it is written again before the list.
        ASSERT_TRUE(deleteFile(regionTablePath()));
        choose(*window, kProvince, choice.province);

        const ComboBox cities = window->control<ComboBox>(kCity);
        const std::vector<Text> listed = items(cities);
        EXPECT_EQ(listed, listCities(gbk(choice.province)).names);
        ASSERT_EQ(listed.size(), choice.count);
        if (choice.first) {
            EXPECT_EQ(listed.front(), gbk(choice.first));
            EXPECT_EQ(listed.back(), gbk(choice.last));
        }
        // A new list starts with nothing selected, so a city has to be chosen again after each
        // change of province.
        EXPECT_EQ(cities.selection(), -1);
        EXPECT_EQ(readFileBytes(regionTablePath()), regionTableImage());
        // The copy holds the province's records and nothing else.
        EXPECT_EQ(readFileBytes(provinceCopyPath()).value_or(Bytes()).size(), 116u + 4 * 72 + 39 * choice.count);
    }
}

TEST_F(TestInfoWindowTest, SavingWithoutARegionAsksForItOnTheContactPage) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // First nothing is chosen, then a province without a city; both are refused alike. The cast is
    // needed because a bare nullptr and a string literal do not give the list one common type.
    for (const char* province : {static_cast<const char*>(nullptr), "北京"}) {
        SCOPED_TRACE(province ? province : "no province");
        desktop.clearRecords();
        if (province)
            choose(*window, kProvince, province);
        // Leaves the contact page's neighbour showing, so that the jump to the contact page is the
        // work of the save.
        window->control(kDetailsPageButton).click();

        window->control(kSaveButton).click();

        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        expectBox(desktop.messageBoxes[0], gbk("请选择您所在的区域！"), MessageIcon::Error);
        EXPECT_EQ(window->control<AdvancedTab>(kPages).page(), kContactPage);
        // The form's own focus widget is asked, which holds even if the window is not the active
        // one. The focus goes to the province box in the second round too, where only the city is
        // missing.
        EXPECT_EQ(qtWidget(*window)->focusWidget(), qtWidget(window->control(kProvince)));
    }
    // A submission is sent in the background, so a wrongly sent one gets time to arrive before the
    // count is taken.
    settle();
    EXPECT_EQ(requestCount(kSubmitPage), 0u);
}

TEST_F(TestInfoWindowTest, ARegionFileThatCannotBeWrittenIsToldOncePerOpening) {
    const struct {
        const char* name;
        const char* folderInItsPlace; // none: the program folder takes no files
        const char* told;             // the file the message names
        bool provincesListed;
    } cases[] = {{"a folder that takes no files", nullptr, "db.xdb", false},
                 {"a folder named db.xdb", "db.xdb", "db.xdb", false},
                 {"a folder named db_temp.xdb", "db_temp.xdb", "db_temp.xdb", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of that name makes it impossible to write a file there, while the rest of the
        // program folder stays writable.
        if (c.folderInItsPlace)
            ASSERT_TRUE(QDir(folder.path()).mkdir(c.folderInItsPlace));
        std::optional<testing::UnwritableFolder> readOnly;
        if (!c.folderInItsPlace) {
            readOnly.emplace(folder.path().toStdString());
            // Some processes, such as those of root, can write regardless of the folder's mode,
            // and then the situation cannot be brought about.
            if (!readOnly->writesFail())
                GTEST_SKIP() << "this process can write in any folder";
        }
        // Twice: each opening tells it once, however often the member chooses a province or saves.
        for (int opening = 1; opening <= 2; ++opening) {
            desktop.clearRecords();
            TestInfoWindow* window = open();
            ASSERT_NE(window, nullptr);
            // With only db_temp.xdb blocked the table itself can be written, so all 34 provinces
            // are listed and the trouble shows when a province is chosen.
            EXPECT_EQ(window->control<ComboBox>(kProvince).count(), c.provincesListed ? 34 : 0);
            if (c.provincesListed) {
                // Two choices fail to make their copy, but together they must give one warning.
                choose(*window, kProvince, "北京");
                choose(*window, kProvince, "四川");
            }
            EXPECT_EQ(window->control<ComboBox>(kCity).count(), 0);
            window->control(kSaveButton).click();
            window->control(kSaveButton).click();

            // One warning about the file, then one request for the region from each of the two
            // saves.
            ASSERT_EQ(desktop.messageBoxes.size(), 3u);
            const std::string told = desktop.messageBoxes[0].text.toUtf8();
            EXPECT_NE(told.find(std::string(" ") + c.told + " "), std::string::npos) << told;
            EXPECT_NE(told.find(c.provincesListed ? "城市列表" : "省份和城市列表"), std::string::npos) << told;
            EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Warning);
            for (std::size_t i = 1; i < desktop.messageBoxes.size(); ++i)
                EXPECT_EQ(desktop.messageBoxes[i].text, gbk("请选择您所在的区域！"));
            destroyWindow(window);
        }
        // The folder must take changes again before the next case creates or removes anything in
        // it.
        readOnly.reset();
        if (c.folderInItsPlace)
            ASSERT_TRUE(QDir(folder.path()).rmdir(c.folderInItsPlace));
    }
}

TEST_F(TestInfoWindowTest, SavingSendsEveryFieldInOrderAndShowsTheReplyAsItStands) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The region must be complete, or the save would stop at its own message and send nothing.
    choose(*window, kReportType, "错误");
    choose(*window, kProvince, "四川");
    choose(*window, kCity, "阿坝自治州");
    // The texts carry line breaks and characters with a meaning in a query, such as &, =, + and #,
    // to show that they arrive as typed.
    const std::pair<const char*, const char*> typed[] = {
        {kProblemPlace, "菜单&窗口=1\r\n第二行"},
        {kSummary, "一\r\n二\r\n"},
        {kReporterName, "王五"},
        {kIdentityNumber, "110101"},
        {kHomeAddress, "家 1 号"},
        {kHomeZip, "100000"},
        {kMailingAddress, "信 2 号"},
        {kMailingZip, "200000"},
        {kPhone, "010-1"},
        {kMobilePhone, "139"},
        {kEmail, "a+b@c.cn"},
        {kDetails, "x\r\ny#z"},
    };
    for (const auto& [field, text] : typed)
        window->control(field).setText(gbk(text));
    window->control(kDetailsPageButton).click();

    // Two clicks in a row give two submissions: unlike a reload, a save does not wait for the one
    // before it.
    window->control(kSaveButton).click();
    window->control(kSaveButton).click();
    ASSERT_TRUE(waitForMessageBoxes(2));

    // Line breaks become <br> in the summary and the details, but item_wz keeps its \r\n. The user
    // name and the item state are sent although their boxes are disabled, and op_type and item_id
    // match the mode and number set when the form was opened.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"username", "张三"},
        {"itemname", "Velmora 客户端"},
        {"itemver", "1.0.3"},
        {"itemtype", "错误"},
        {"item_wz", "菜单&窗口=1\r\n第二行"},
        {"item_jian", "一<br>二<br>"},
        {"username1", "王五"},
        {"nativel_sheng", "四川"},
        {"nativel_shi", "阿坝自治州"},
        {"identid", "110101"},
        {"address", "家 1 号"},
        {"zip", "100000"},
        {"address1", "信 2 号"},
        {"zip1", "200000"},
        {"email", "a+b@c.cn"},
        {"movetel", "139"},
        {"tel", "010-1"},
        {"item_all", "x<br>y#z"},
        {"op_type", "add"},
        {"itemstate", "未处理"},
        {"item_id", "5"},
    };
    const auto requests = stand.requestsFor(kSubmitPage);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        // Copied into a list of pairs, so that a wrong order, a missing key or a doubled one all
        // fail the comparison.
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& pair : request.query)
            sent.emplace_back(pair.key, pair.value);
        EXPECT_EQ(sent, expected);
    }
    for (const MessageBoxRequest& box : desktop.messageBoxes)
        expectBox(box, gbk("评测信息提交成功，谢谢您的参与！"), MessageIcon::Information);
    // The form stays as it was.
    EXPECT_EQ(findWindow<TestInfoWindow>(), window);
    EXPECT_EQ(window->control<AdvancedTab>(kPages).page(), kDetailsPage);
    EXPECT_EQ(window->control(kStatusLine).text(), gbk("等待提交"));
    // The <br> went into the request only; the box keeps the text as it was typed.
    EXPECT_EQ(window->control(kSummary).text(), gbk("一\r\n二\r\n"));

    // An empty reply is shown as it stands: an empty box.
    stand->setFailure(devservice::FailureMode::EmptyBody, kSubmitPage);
    // The box count goes on from the two before, hence the wait for three.
    window->control(kSaveButton).click();
    ASSERT_TRUE(waitForMessageBoxes(3));
    expectBox(desktop.messageBoxes[2], Text(), MessageIcon::Information);
}

TEST_F(TestInfoWindowTest, ASubmissionSendsTheFieldsOfItsClickAndShowsItsReplyAfterTheFormHasGone) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    choose(*window, kProvince, "北京");
    choose(*window, kCity, "北京");

    window->control(kSaveButton).click();
    // Before the user-interface thread handles anything more: whatever the worker has done so far, its outcome is
    // delivered only after this.
    window->control(kItemName).setText(gbk("改过"));
    // The form is gone before the outcome is shown, so the submission must not depend on the
    // window or its controls.
    destroyWindow(window);
    ASSERT_TRUE(waitForMessageBoxes(1));

    EXPECT_EQ(findWindow<TestInfoWindow>(), nullptr);
    const auto requests = stand.requestsFor(kSubmitPage);
    ASSERT_EQ(requests.size(), 1u);
    // The value at the time of the click, not the 改过 put in afterwards: the fields are read before
    // the click returns.
    EXPECT_EQ(requests[0].value("itemname"), "Velmora 客户端");
    expectBox(desktop.messageBoxes[0], gbk("评测信息提交成功，谢谢您的参与！"), MessageIcon::Information);
}

TEST_F(TestInfoWindowTest, AFieldGbkCannotHoldIsRefusedNamingItsFieldAndNothingIsSent) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Chosen first, because a missing region has a message of its own and would hide the one
    // looked for here.
    choose(*window, kProvince, "北京");
    choose(*window, kCity, "北京");
    const std::pair<const char*, const char*> fields[] = {
        {kItemName, "项目名称"},    {kItemVersion, "项目版本"}, {kProblemPlace, "报告位置"},
        {kSummary, "报告简介"},     {kReporterName, "用户名"},  {kIdentityNumber, "身份证号"},
        {kHomeAddress, "家庭住址"}, {kHomeZip, "邮编"},         {kMailingAddress, "通信地址"},
        {kMailingZip, "邮编"},      {kPhone, "固定电话"},       {kMobilePhone, "移动电话"},
        {kEmail, "邮件"},           {kDetails, "报告详细说明"},
    };
    for (const auto& [box, field] : fields) {
        const Text before = window->control(box).text();
        // Typed into the box instead of set through gbk(), as the other texts are, because GBK has
        // no code for the emoji.
        testing::typeText(window->control(box), "x😀y&z");
        // After the typing, so that the one box expected below can only come from the save.
        desktop.clearRecords();
        window->control(kSaveButton).click();
        ASSERT_EQ(desktop.messageBoxes.size(), 1u) << field;
        expectBox(desktop.messageBoxes[0],
                  gbk((std::string("“") + field + "”中有无法发送的字符（例如表情符号），请修改后再试。").c_str()),
                  MessageIcon::Error);
        // Puts the field right again, or the next save could be refused for this field and name
        // the wrong one.
        window->control(box).setText(before);
    }
    settle();
    EXPECT_EQ(requestCount(kSubmitPage), 0u);
}

class TestInfoNoReplyTest : public TestInfoWindowTest, public ::testing::WithParamInterface<testing::NoReplyCase> {
protected:
    void TearDown() override {
        // Takes back what the case arranged before the base class shuts the window and the service
        // down.
        testing::resetNoReply();
        TestInfoWindowTest::TearDown();
    }
};

TEST_P(TestInfoNoReplyTest, ASubmissionThatGetsNoReplyIsToldAsAFailure) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    choose(*window, kProvince, "北京");
    choose(*window, kCity, "北京");
    // Changed only after the form has loaded, so the project arrives as usual and the submission
    // alone goes unanswered. This works because the base address is read from the state at the
    // save.
    testInfoFormState().testInfoBaseUrl = GetParam().arrange(stand, kSubmitPage);
    window->control(kSaveButton).click();
    ASSERT_TRUE(waitForMessageBoxes(1));
    // An error here, whereas a reply that does arrive but is empty is shown as an empty
    // information box.
    expectBox(desktop.messageBoxes[0], gbk("报告没有提交：服务器没有正常回应，请检查网络连接后重试。"),
              MessageIcon::Error);
}

// Each no-reply case becomes a test of its own, named by caseName, so a failure shows which kind
// of silence caused it.
INSTANTIATE_TEST_SUITE_P(NoReply, TestInfoNoReplyTest, ::testing::ValuesIn(testing::noReplyCases()),
                         testing::caseName<testing::NoReplyCase>);

TEST_F(TestInfoWindowTest, TabRunsInTheDesignOrderOnEveryPage) {
    TestInfoWindow* window = open();
    ASSERT_NE(window, nullptr);
    QWidget* form = qtWidget(*window);
    // Keyboard focus belongs to the active window, so without this QApplication::focusWidget()
    // could give nothing or a widget elsewhere.
    form->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), form);
    // The page buttons come before the fields of the shown page and the command buttons after
    // them. The basic page thus makes 3 + 6 + 3 = 12 stops, the contact page 17 and the details
    // page 7.
    const std::vector<const char*> before = {kBasicPageButton, kContactPageButton, kDetailsPageButton};
    const std::vector<const char*> after = {kSaveButton, kReloadButton, kCloseButton};
    const std::pair<TestInfoPage, std::vector<const char*>> pages[] = {
        // 用户名称 and 身高1 are disabled: Tab passes them by.
        {kBasicPage, {kItemNumber, kItemName, kItemVersion, kReportType, kProblemPlace, kSummary}},
        {kContactPage,
         {kReporterName, kProvince, kCity, kIdentityNumber, kHomeAddress, kHomeZip, kMailingAddress, kMailingZip,
          kPhone, kMobilePhone, kEmail}},
        {kDetailsPage, {kDetails}},
    };
    for (const auto& [page, fields] : pages) {
        SCOPED_TRACE(page);
        window->control<AdvancedTab>(kPages).setPage(page);
        std::vector<std::string> expected;
        for (const auto* names : {&before, &fields, &after})
            for (const char* name : *names)
                expected.emplace_back(name);
        window->control(kBasicPageButton).focus();
        std::vector<std::string> visited;
        // Notes where the focus is and then presses Tab, once for each expected stop, so a control
        // left out or out of turn shifts the list.
        for (std::size_t step = 0; step < expected.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            const ControlWidget* control = controlWidgetOf(focused);
            // A widget that is no control of the form is noted by its object name, so a stray stop
            // shows up in the comparison.
            visited.push_back(control ? control->name() : focused->objectName().toStdString());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, expected);
        // The last Tab, pressed on the close button, must lead round to the first one.
        EXPECT_EQ(QApplication::focusWidget(), qtWidget(window->control(kBasicPageButton)));
    }
}

TEST_F(TestInfoWindowTest, TheProjectLoadAndTheSubmissionCarryTheirValuesPercentEncodedOnTheWire) {
    // Names with a plus, a space and an ampersand, so that the values loaded from the service need
    // encoding when they are sent back.
    stand->setPageReply(kInfoPage, projectReply("张+三", "项 目&1", "1.0"));
    TestInfoFormState& state = testInfoFormState();
    // Set by hand rather than through open(), which would put in project 5.
    state.testItemId = gbk("5 号&");
    state.testInfoMode = "add";
    state.testInfoBaseUrl = app::serviceSiteAddress();
    TestInfoWindow* window = loadWindow<TestInfoWindow>();
    ASSERT_NE(window, nullptr);
    choose(*window, kReportType, "错误");
    choose(*window, kProvince, "北京");
    choose(*window, kCity, "北京");
    window->control(kProblemPlace).setText(gbk("a+b %#"));
    window->control(kSummary).setText(gbk("一\r\n二"));
    window->control(kSaveButton).click();
    ASSERT_TRUE(waitForMessageBoxes(1));

    const auto loads = stand.requestsFor(kInfoPage);
    ASSERT_EQ(loads.size(), 1u);
    // The raw query is compared because decoding would hide the form used on the wire. Values are
    // GBK bytes, percent-encoded: 号 becomes %BA%C5, the space %20 and not a plus, and the
    // ampersand %26.
    EXPECT_EQ(loads[0].rawQuery(), "item_id=5%20%BA%C5%26");
    const auto submissions = stand.requestsFor(kSubmitPage);
    ASSERT_EQ(submissions.size(), 1u);
    // A typed plus becomes %2B, so it cannot be taken for a space, and the line break of the
    // summary travels as %3Cbr%3E. Fields left empty are still sent, as a key with nothing behind
    // the equals sign.
    EXPECT_EQ(submissions[0].rawQuery(),
              "username=%D5%C5%2B%C8%FD&itemname=%CF%EE%20%C4%BF%261&itemver=1.0&itemtype=%B4%ED%CE%F3"
              "&item_wz=a%2Bb%20%25%23&item_jian=%D2%BB%3Cbr%3E%B6%FE&username1=&nativel_sheng=%B1%B1%BE%A9"
              "&nativel_shi=%B1%B1%BE%A9&identid=&address=&zip=&address1=&zip1=&email=&movetel=&tel=&item_all="
              "&op_type=add&itemstate=%CE%B4%B4%A6%C0%ED&item_id=5%20%BA%C5%26");
}

} // namespace
} // namespace velmora::report
