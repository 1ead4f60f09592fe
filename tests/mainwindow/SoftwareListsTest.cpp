#include "mainwindow/SoftwareLists.h"
#include "app/WorkerHandoff.h"
#include "service/WaitedRequest.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <future>

namespace velmora::mainwindow {
namespace {

using namespace platform;
using namespace MainControls;
using app::CatalogEntry;
using app::softwareCatalog;
using app::UserSoftwareEntry;
using app::userSoftwareList;
using R = ReplyBuilder;
using Items = std::vector<std::pair<Text, int>>;

class SoftwareListsTest : public MainWindowFixture {
protected:
    // The log is cleared once the window is open, so the exact request counts below cover just the
    // loads a test makes.
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = openMainWindow();
        stand->clearRequests();
        markLoggedIn("张三");
    }
    MainWindow* window = nullptr;
};

// Field count decides what a record becomes. Five fields give nothing; six give a menu item but no
// catalogue entry, as with 601 and -3; the longer product records give an entry, and a menu item
// too if the category equals a menu's name exactly. So 901 (longer category name) and 1001
// (trailing space) are entries without menu items. Fractions are cut towards zero: 12.9 becomes 12
// and -3.5 becomes -3.
TEST_F(SoftwareListsTest, RecordsBecomeEntriesAndMenuItemsByFieldCountAndExactCategory) {
    stand->setPageReply("/vpx/list_soft.asp",
                        R::join({
                                    R::record(5, {{4, "五段"}, {5, "501"}}),
                                    R::record(6, {{4, "六段"}, {5, "601"}, {6, "学习"}}),
                                    R::product(7, "2201", "商业", "二十二", {{17, "1.99"}, {20, "soft\\b.exe"}}),
                                    R::record(30, {{1, "8"}, {4, "三十"}, {5, "3001"}, {6, "我的Velmora"}}),
                                    R::product(9, "901", "学习区", "页名"),
                                    R::product(10, "1001", "学习 ", "多一个空格"),
                                    R::record(6, {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}}),
                                    R::product(11, "12.9", "新闻", "十二点九"),
                                    R::record(6, {{4, "负数"}, {5, "-3.5"}, {6, "娱乐"}}),
                                    R::product(12, "2201", "交流", "同号"),
                                })
                            .bytes());
    // Owned records need six fields too: the five-field 901 is dropped, while the repeated 2201 is
    // kept twice.
    stand->setPageReply("/vpx/user_soft.asp", R::join({R::record(6, {{3, "2201"}}), R::record(5, {{3, "901"}}),
                                                       R::record(6, {{3, "2201"}}), R::record(7, {{3, "12"}})})
                                                  .bytes());

    EXPECT_TRUE(loadSoftwareLists());

    const auto entries = softwareCatalog().snapshot();
    ASSERT_EQ(entries->size(), 6u);
    std::vector<int> numbers;
    for (const CatalogEntry& entry : *entries)
        numbers.push_back(entry.productNumber);
    EXPECT_EQ(numbers, (std::vector<int>{2201, 3001, 901, 1001, 12, 2201}));
    // Positions start at 1, so this is the first record long enough for an entry. Fields the test
    // leaves alone hold f and their own number, which shows where a member is read from: the
    // description from field 8, the picture path from 13.
    const CatalogEntry first = softwareCatalog().at(1);
    EXPECT_EQ(first.entryId, 7);
    EXPECT_EQ(first.productName, gbk("二十二"));
    EXPECT_EQ(first.category, gbk("商业"));
    EXPECT_EQ(first.price, Text("1.99"));
    EXPECT_EQ(first.programFile, Text("soft\\b.exe"));
    EXPECT_EQ(first.description, Text("f8"));
    EXPECT_EQ(first.picturePath, Text("f13"));
    EXPECT_EQ(first.downloadUrl, Text("f19"));
    EXPECT_EQ(first.programArgs, Text("f21"));
    EXPECT_EQ(first.productTime, Text("f22"));
    EXPECT_EQ(softwareCatalog().at(2).productTime, Text("f22")); // fields beyond 22 ignored
    // Six entries exist, so position 7 is past the end and yields an entry numbered 0.
    EXPECT_EQ(softwareCatalog().at(7).productNumber, 0);

    EXPECT_EQ(menuItems(*window, kRollMenu1), (Items{{gbk("六段"), 601}}));
    EXPECT_EQ(menuItems(*window, kRollMenu2), (Items{{gbk("二十二"), 2201}}));
    EXPECT_EQ(menuItems(*window, kRollMenu3), (Items{{gbk("同号"), 2201}}));
    EXPECT_EQ(menuItems(*window, kRollMenu4), (Items{{gbk("三十"), 3001}})); // the design's items are gone
    EXPECT_EQ(menuItems(*window, kRollMenu5), (Items{{gbk("负数"), -3}}));
    EXPECT_EQ(menuItems(*window, kRollMenu6), (Items{{gbk("十二点九"), 12}}));

    const auto owned = userSoftwareList().snapshot();
    std::vector<int> ownedNumbers;
    for (const UserSoftwareEntry& entry : *owned)
        ownedNumbers.push_back(entry.ownedProductNumber);
    EXPECT_EQ(ownedNumbers, (std::vector<int>{2201, 2201, 12}));

    const auto requests = stand->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].page, "/vpx/list_soft.asp");
    EXPECT_TRUE(requests[0].query.empty());
    EXPECT_EQ(requests[1].page, "/vpx/user_soft.asp");
    EXPECT_EQ(requests[1].keys(), std::vector<std::string>{"soft_user"});
    EXPECT_EQ(requests[1].value("soft_user"), "张三");
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

// An empty reply is a successful load of nothing: it returns true and shows no message box. One
// product is loaded first, since otherwise the empty catalogue afterwards would prove nothing.
TEST_F(SoftwareListsTest, AnEmptyCatalogueEmptiesEverythingAndTheMembersSoftwareIsStillAskedFor) {
    stand->setPageReply("/vpx/list_soft.asp", R::product(1, "5", "学习", "旧").bytes());
    ASSERT_TRUE(loadSoftwareLists());
    ASSERT_EQ(softwareCatalog().count(), 1);

    stand->setPageReply("/vpx/list_soft.asp", "");
    stand->setPageReply("/vpx/user_soft.asp", "");
    stand->clearRequests();
    EXPECT_TRUE(loadSoftwareLists());
    EXPECT_EQ(softwareCatalog().count(), 0);
    EXPECT_EQ(userSoftwareList().count(), 0);
    for (const char* menu : {kRollMenu1, kRollMenu2, kRollMenu3, kRollMenu4, kRollMenu5, kRollMenu6})
        EXPECT_TRUE(menuItems(*window, menu).empty()) << menu;
    EXPECT_EQ(requestsFor("/vpx/user_soft.asp").size(), 1u);
    EXPECT_TRUE(desktop.messageBoxes.empty());
}

TEST_F(SoftwareListsTest, ARefreshMovesAProductAndDropsAGoneOne) {
    stand->setPageReply("/vpx/list_soft.asp",
                        R::join({R::product(1, "100", "学习", "搬家"), R::product(2, "200", "学习", "下架")}).bytes());
    ASSERT_TRUE(loadSoftwareLists());
    EXPECT_EQ(menuItems(*window, kRollMenu1), (Items{{gbk("搬家"), 100}, {gbk("下架"), 200}}));

    // The second reply replaces the first whole: 100 has to leave the first menu as it enters the
    // second, and 200 has to leave both menu and catalogue.
    stand->setPageReply("/vpx/list_soft.asp", R::product(1, "100", "商业", "搬家").bytes());
    ASSERT_TRUE(loadSoftwareLists());
    EXPECT_TRUE(menuItems(*window, kRollMenu1).empty());
    EXPECT_EQ(menuItems(*window, kRollMenu2), (Items{{gbk("搬家"), 100}}));
    EXPECT_EQ(softwareCatalog().count(), 1);
}

TEST_F(SoftwareListsTest, ARefreshWhileAWaitedRequestIsInFlightDoesNothing) {
    stand->setPageReply("/vpx/list_soft.asp", R::product(1, "100", "学习", "慢").bytes());
    std::vector<bool> refreshes;
    // The callback runs while the reply is held back and the outer load still waits. The single
    // request per page below shows that the refused inner call sent nothing.
    stand.holdNextReply("/vpx/list_soft.asp", [&refreshes] { refreshes.push_back(loadSoftwareLists()); });
    EXPECT_TRUE(loadSoftwareLists());
    EXPECT_EQ(refreshes, std::vector<bool>{false});
    EXPECT_EQ(requestsFor("/vpx/list_soft.asp").size(), 1u);
    EXPECT_EQ(requestsFor("/vpx/user_soft.asp").size(), 1u);
    EXPECT_EQ(menuItems(*window, kRollMenu1), (Items{{gbk("慢"), 100}}));

    // Any waited request on the shared flag keeps a load out, not only another load.
    std::vector<bool> duringOther;
    // The worker blocks until the timer's call has been made, so the attempt surely falls inside
    // the wait. This relies on runWaitedRequest handling messages meanwhile; otherwise the timer
    // would not fire and the test would hang. A shared_future can be copied along with the lambda
    // that captures it.
    std::promise<void> tried;
    std::shared_future<void> triedFuture = tried.get_future().share();
    QTimer::singleShot(0, [&duringOther, &tried] {
        duringOther.push_back(loadSoftwareLists());
        tried.set_value();
    });
    service::runWaitedRequest(app::workerHandoff().workerDone, [triedFuture] { triedFuture.wait(); });
    EXPECT_EQ(duringOther, std::vector<bool>{false});
}

TEST_F(SoftwareListsTest, ARefreshWhileTheMenusFillDoesNothing) {
    constexpr int kProducts = 40;
    std::vector<Text> records;
    for (int i = 1; i <= kProducts; ++i)
        records.push_back(R::product(i, std::to_string(i), "学习", std::string("p") + std::to_string(i)));
    stand->setPageReply("/vpx/list_soft.asp", R::join(records).bytes());

    // Messages are handled after every record: a refresh can come in half-way.
    std::vector<bool> refreshes;
    // A zero interval fires whenever timers are handled. The bounds pick a moment with 1 to 39
    // items in the menu, and the empty check keeps it to one recorded attempt.
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const int items = rollMenu(*window, kRollMenu1).itemCount();
        if (items > 0 && items < kProducts && refreshes.empty())
            refreshes.push_back(loadSoftwareLists());
    });
    probe.start();
    EXPECT_TRUE(loadSoftwareLists());
    probe.stop();
    EXPECT_EQ(refreshes, std::vector<bool>{false});
    // The refused refresh neither emptied the half-filled menu nor added items twice.
    EXPECT_EQ(rollMenu(*window, kRollMenu1).itemCount(), kProducts);
    EXPECT_EQ(requestsFor("/vpx/list_soft.asp").size(), 1u);
}

} // namespace
} // namespace velmora::mainwindow
