/*
 * Runs the form in which a user reports on a registered item. openTestInfoForm stores the item
 * number and service address in the shared form state and then loads the window, whose creation
 * handler fills the provinces and waits for the item's data before enabling the form. Choosing a
 * province fills the cities, and saving checks the fields, copies them into a TestInfoReport and
 * sends it in the background. Waiting and message boxes can outlast the window, so the creation
 * and loading code asks exists() before it touches controls again.
 */
#include "report/TestInfoWindow.h"

#include "app/SendableFields.h"
#include "app/SiteAddresses.h"
#include "app/WindowTable.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/AdvancedTab.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Shape.h"
#include "report/RegionTable.h"
#include "report/TestInfoFormState.h"
#include "report/TestInfoReport.h"
#include "report/TestItemInfo.h"
#include "service/DetachedRequest.h"
#include "service/WaitedRequest.h"

namespace velmora::report {
namespace {

using namespace platform;
using namespace TestInfoControls;

// Put on the window when it is created and copied from there to the status line.
constexpr Color kFormBack = 0x00fff6eb;
constexpr Color kPanelFill = 0x00fffbf7;
constexpr Color kPanelLine = 0x00c6a487;

// Rows in Tab order: the page buttons, the fields page by page, then the buttons below the pages. A label stands
// before its field.
constexpr ControlDesign kControls[] = {
    {.name = kPageButtonPanel, .kind = Shape::kType, .place = {0, 4, 96, 324}, .fill = kPanelFill, .line = kPanelLine},
    {.name = kBasicPageButton,
     .kind = Button::kSkinned,
     .parent = kPageButtonPanel,
     .place = {2, 2, 91, 18},
     .caption = "基本信息"},
    {.name = kContactPageButton,
     .kind = Button::kSkinned,
     .parent = kPageButtonPanel,
     .place = {2, 21, 91, 18},
     .caption = "联系方式"},
    {.name = kDetailsPageButton,
     .kind = Button::kSkinned,
     .parent = kPageButtonPanel,
     .place = {2, 40, 91, 18},
     .caption = "项目说明"},
    {.name = kPages, .kind = AdvancedTab::kType, .place = {96, 5, 408, 299}, .items = "基本信息\n联系方式\n项目说明"},

    {.name = "标签1", .parent = kPages, .page = kBasicPage, .place = {8, 10, 52, 16}, .caption = "项目编号"},
    {.name = kItemNumber, .kind = EditBox::kReadOnly, .parent = kPages, .page = kBasicPage, .place = {64, 10, 120, 16}},
    {.name = "标签2", .parent = kPages, .page = kBasicPage, .place = {8, 33, 52, 16}, .caption = "用户名称"},
    {.name = kUserName,
     .kind = EditBox::kReadOnly,
     .parent = kPages,
     .page = kBasicPage,
     .place = {64, 33, 120, 16},
     .enabled = false},
    {.name = "标签3", .parent = kPages, .page = kBasicPage, .place = {8, 55, 52, 16}, .caption = "项目名称"},
    {.name = kItemName, .kind = EditBox::kType, .parent = kPages, .page = kBasicPage, .place = {64, 55, 264, 16}},
    {.name = "标签4", .parent = kPages, .page = kBasicPage, .place = {8, 77, 52, 16}, .caption = "项目版本"},
    {.name = kItemVersion, .kind = EditBox::kType, .parent = kPages, .page = kBasicPage, .place = {64, 77, 120, 16}},
    {.name = "标签5", .parent = kPages, .page = kBasicPage, .place = {8, 101, 52, 16}, .caption = "报告类型"},
    {.name = kReportType,
     .kind = ComboBox::kDropDownList,
     .parent = kPages,
     .page = kBasicPage,
     .place = {64, 99, 120, 20},
     .items = "建议\n错误\n疑问\n其它"},
    {.name = "标签6", .parent = kPages, .page = kBasicPage, .place = {200, 101, 52, 16}, .caption = "处理情况"},
    {.name = kItemState,
     .kind = ComboBox::kDropDownList,
     .parent = kPages,
     .page = kBasicPage,
     .place = {256, 99, 120, 20},
     .items = "未处理\n正在处理\n已处理\n其它"},
    {.name = "标签7", .parent = kPages, .page = kBasicPage, .place = {8, 128, 60, 16}, .caption = "报告位置"},
    {.name = kProblemPlace,
     .kind = EditBox::kMultiLine,
     .parent = kPages,
     .page = kBasicPage,
     .place = {8, 149, 392, 51}},
    {.name = "标签9", .parent = kPages, .page = kBasicPage, .place = {8, 201, 60, 16}, .caption = "报告简介"},
    {.name = kSummary, .kind = EditBox::kMultiLine, .parent = kPages, .page = kBasicPage, .place = {8, 218, 392, 72}},

    {.name = "标签10", .parent = kPages, .page = kContactPage, .place = {8, 8, 52, 16}, .caption = "用户名"},
    {.name = kReporterName, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {64, 8, 168, 16}},
    {.name = "标签11", .parent = kPages, .page = kContactPage, .place = {8, 39, 52, 16}, .caption = "省份"},
    {.name = kProvince,
     .kind = ComboBox::kDropDownList,
     .parent = kPages,
     .page = kContactPage,
     .place = {64, 37, 168, 20}},
    {.name = "标签12", .parent = kPages, .page = kContactPage, .place = {8, 72, 52, 16}, .caption = "城市"},
    {.name = kCity,
     .kind = ComboBox::kDropDownList,
     .parent = kPages,
     .page = kContactPage,
     .place = {64, 70, 168, 20}},
    {.name = "标签13", .parent = kPages, .page = kContactPage, .place = {8, 104, 52, 16}, .caption = "身份证号"},
    {.name = kIdentityNumber,
     .kind = EditBox::kType,
     .parent = kPages,
     .page = kContactPage,
     .place = {64, 103, 168, 19}},
    {.name = "标签14", .parent = kPages, .page = kContactPage, .place = {8, 136, 52, 16}, .caption = "家庭住址"},
    {.name = kHomeAddress, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {64, 135, 168, 19}},
    {.name = "标签15", .parent = kPages, .page = kContactPage, .place = {241, 136, 52, 16}, .caption = "邮编"},
    {.name = kHomeZip, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {297, 136, 79, 16}},
    {.name = "标签16", .parent = kPages, .page = kContactPage, .place = {8, 168, 52, 16}, .caption = "通信地址"},
    {.name = kMailingAddress,
     .kind = EditBox::kType,
     .parent = kPages,
     .page = kContactPage,
     .place = {64, 167, 168, 19}},
    {.name = "标签17", .parent = kPages, .page = kContactPage, .place = {241, 169, 52, 16}, .caption = "邮编"},
    {.name = kMailingZip, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {297, 169, 79, 16}},
    {.name = "标签18", .parent = kPages, .page = kContactPage, .place = {8, 199, 52, 16}, .caption = "固定电话"},
    {.name = kPhone, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {64, 199, 168, 16}},
    {.name = "标签19", .parent = kPages, .page = kContactPage, .place = {8, 228, 52, 16}, .caption = "移动电话"},
    {.name = kMobilePhone, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {64, 228, 168, 16}},
    {.name = "标签20", .parent = kPages, .page = kContactPage, .place = {8, 258, 52, 16}, .caption = "邮件"},
    {.name = kEmail, .kind = EditBox::kType, .parent = kPages, .page = kContactPage, .place = {64, 258, 168, 16}},

    {.name = "标签21", .parent = kPages, .page = kDetailsPage, .place = {8, 3, 96, 16}, .caption = "报告详细说明"},
    {.name = kDetails, .kind = EditBox::kMultiLine, .parent = kPages, .page = kDetailsPage, .place = {8, 23, 392, 260}},

    {.name = kStatusLine, .kind = Label::kType, .place = {104, 310, 168, 16}},
    {.name = kSaveButton, .kind = Button::kSkinned, .place = {296, 307, 68, 22}, .caption = "保存"},
    {.name = kReloadButton, .kind = Button::kSkinned, .place = {364, 307, 68, 22}, .caption = "刷新信息"},
    {.name = kCloseButton, .kind = Button::kSkinned, .place = {432, 307, 68, 22}, .caption = "关闭"},
};

// Title, size and the like come from the shared window table; only the controls are added here.
// kControls is a namespace constant, so it outlasts every window built from it.
WindowDesign design() {
    WindowDesign design = app::windowDesign(app::WindowId::TestInfo);
    design.controls = kControls;
    return design;
}

} // namespace

// Handlers are tied to controls by name, so a name used here has to be one that kControls gives to
// a control. Only the province box reports its changes; the other fields are read when the report
// is saved.
TestInfoWindow::TestInfoWindow()
    : Window(design()) {
    on("", Event::Created, &TestInfoWindow::onTestInfoWindowCreated);
    on(kBasicPageButton, Event::Clicked, &TestInfoWindow::onTestInfoBasicPageClicked);
    on(kContactPageButton, Event::Clicked, &TestInfoWindow::onTestInfoContactPageClicked);
    on(kDetailsPageButton, Event::Clicked, &TestInfoWindow::onTestInfoDetailsPageClicked);
    on(kProvince, Event::SelectionChanged, &TestInfoWindow::onTestInfoProvinceSelected);
    on(kSaveButton, Event::Clicked, &TestInfoWindow::onTestInfoSaveClicked);
    on(kReloadButton, Event::Clicked, &TestInfoWindow::onTestInfoReloadClicked);
    on(kCloseButton, Event::Clicked, &TestInfoWindow::onTestInfoCloseClicked);
}

void TestInfoWindow::onTestInfoWindowCreated() {
    setVisible(true);
    // Shown first and then disabled, so the user sees the checking message but cannot edit or save
    // until the load has ended.
    setEnabled(false);
    Control status = control(kStatusLine);
    status.setText("正在验证数据..."_gbk);
    // The buttons in the left panel switch the pages, so the tab's own headers would be a second
    // set of the same choices.
    control<AdvancedTab>(kPages).setHeadersShown(false);
    showPage(kBasicPage);
    setBackColor(kFormBack);
    // Has to follow setBackColor, because it copies the colour the window has at that moment.
    status.setBackColor(backColor());
    // Filled before the wait for the service, so the provinces do not depend on the item's data
    // arriving. A region file that cannot be written is reported at this point, while the form is
    // still disabled.
    fillProvinces();
    control(kItemNumber).setText(testInfoFormState().testItemId);
    // A new report starts with the first state, 未处理. The box is disabled so the user cannot change
    // it, yet its text is still sent with the report.
    ComboBox itemState = control<ComboBox>(kItemState);
    itemState.setSelection(0);
    itemState.setEnabled(false);

    // Waits here until the request ends or the form is closed, so the window may be gone when the
    // call returns.
    const bool loaded = loadTestInfo();
    // Closed while it loaded: the load ends here, without a word.
    if (!exists())
        return;
    // The loaded test comes first because testInfoReply may still hold the reply of an earlier
    // form when this load brought none. A load that failed with the form open falls through, and
    // the form is enabled with the user and item names still unfilled.
    if (loaded && isUnknownItemReply(testInfoFormState().testInfoReply)) {
        messageBox("您输入的项目编号不存在，请先在项目管理系统中注册项目！"_gbk, MessageIcon::Error,
                   MessageButtons::Ok);
        // The form may have been closed while the message was up, and then there is nothing left
        // to destroy.
        if (exists())
            destroyWindow(this);
        return;
    }
    setEnabled(true);
    status.setText("等待提交"_gbk);
}

// Asks the service about the item and copies its names and version into the form. The result is
// true when the wait finished with the form still open, even if the reply could not be read as
// item data; callers look into testInfoReply to learn more.
bool TestInfoWindow::loadTestInfo() {
    TestInfoFormState& state = testInfoFormState();
    // Built before the request starts and captured by value in the fetching step, which therefore
    // does not read the shared state.
    const Text address = testItemInfoAddress(state.testInfoBaseUrl, state.testItemId);
    Text reply;
    // A form closed while it loads lets the next form's load go ahead at once.
    const auto outcome = service::runWaitedRequest(
        state.testInfoDone, [&state, &address] { state.testInfoUrl = address; },
        [address, &reply] { reply = fetchTestInfoReply(address); }, [this] { return exists(); });
    // The request can finish just as the form is closed, so both are tested. On this path the
    // stored reply and the fields stay as they were.
    if (outcome != service::WaitOutcome::Finished || !exists())
        return false;
    // Stored before it is parsed, since the creation handler checks the same text for the
    // unknown-item answer.
    state.testInfoReply = std::move(reply);
    // A reply without readable item data leaves the three boxes unchanged instead of blanking
    // them.
    if (const auto info = readTestItemInfo(state.testInfoReply)) {
        control(kUserName).setText(info->userName);
        control(kItemName).setText(info->itemName);
        control(kItemVersion).setText(info->itemVersion);
    }
    return true;
}

// Rebuilds the province list from the region file. When db.xdb cannot be written the names are
// empty, so the list ends up cleared and the user is told why.
void TestInfoWindow::fillProvinces() {
    ComboBox provinces = control<ComboBox>(kProvince);
    provinces.clear();
    const RegionList listed = listProvinces();
    for (const Text& province : listed.names)
        provinces.addItem(province);
    // The text names both lists, because without a province no city can be looked up either.
    if (listed.unwritableFile)
        tellUnwritableRegionFile(*listed.unwritableFile, "省份和城市"_gbk);
}

// Clears the old cities before reading the new ones, so a failed read cannot leave the cities of
// the province chosen before.
void TestInfoWindow::fillCities(const Text& province) {
    ComboBox cities = control<ComboBox>(kCity);
    cities.clear();
    const RegionList listed = listCities(province);
    for (const Text& city : listed.names)
        cities.addItem(city);
    // Only the cities are named here: the provinces were listed already, or no province could have
    // been chosen.
    if (listed.unwritableFile)
        tellUnwritableRegionFile(*listed.unwritableFile, "城市"_gbk);
}

void TestInfoWindow::tellUnwritableRegionFile(const Text& file, const Text& lists) {
    // Once per opening: without the file the lists stay empty, and 保存 asks for a region that cannot be chosen.
    if (m_regionTroubleTold)
        return;
    // Set before the message box opens, so an event handled while it is up cannot bring a second
    // one. One flag serves both files: after a warning about the provinces, trouble with the
    // cities is not told separately.
    m_regionTroubleTold = true;
    messageBox("地区文件 "_gbk + file + " 无法写入程序所在的文件夹（文件夹只读，或有同名的文件夹），"_gbk + lists +
                   "列表因此为空，报告也就无法保存。"_gbk,
               MessageIcon::Warning, MessageButtons::Ok);
}

// Each choice makes listCities write both region files anew and close every open database, so no
// other code may count on a database staying open across it.
void TestInfoWindow::onTestInfoProvinceSelected() {
    const ComboBox provinces = control<ComboBox>(kProvince);
    fillCities(provinces.itemText(provinces.selection()));
}

// The enumerator is handed to the tab as its page, so TestInfoPage has to keep the order of the
// names in the items of kPages.
void TestInfoWindow::showPage(TestInfoPage page) {
    control<AdvancedTab>(kPages).setPage(page);
}

void TestInfoWindow::onTestInfoBasicPageClicked() {
    showPage(kBasicPage);
}

void TestInfoWindow::onTestInfoContactPageClicked() {
    showPage(kContactPage);
}

void TestInfoWindow::onTestInfoDetailsPageClicked() {
    showPage(kDetailsPage);
}

// Checks the region, then the fields, and only then sends. The background request owns copies of
// the base address and the report, so it needs neither this window nor the form state once it has
// started. The form stays open, and its fields are not cleared.
void TestInfoWindow::onTestInfoSaveClicked() {
    // Tested before the general field check, so a missing region gets its own message and brings
    // the user to the right page.
    if (control(kProvince).text().empty() || control(kCity).text().empty()) {
        messageBox("请选择您所在的区域！"_gbk, MessageIcon::Error, MessageButtons::Ok);
        // The page is switched first because the province box lies on the contact page and has to
        // be showing to take the focus.
        showPage(kContactPage);
        control(kProvince).focus();
        return;
    }
    // Pairs a field with the label that stands before it in kControls. Labels are given by their
    // literal names, so renaming one in the table means renaming it here too.
    const auto field = [this](const char* box, const char* label) {
        return app::SendableField{control(box), control(label)};
    };
    // Covers the same twenty fields that go into the report below, so a field added to one belongs
    // in the other. The label numbers skip 标签8, which the table does not have.
    if (!app::fieldsSendable(
            {field(kItemNumber, "标签1"),   field(kUserName, "标签2"),   field(kItemName, "标签3"),
             field(kItemVersion, "标签4"),  field(kReportType, "标签5"), field(kItemState, "标签6"),
             field(kProblemPlace, "标签7"), field(kSummary, "标签9"),    field(kReporterName, "标签10"),
             field(kProvince, "标签11"),    field(kCity, "标签12"),      field(kIdentityNumber, "标签13"),
             field(kHomeAddress, "标签14"), field(kHomeZip, "标签15"),   field(kMailingAddress, "标签16"),
             field(kMailingZip, "标签17"),  field(kPhone, "标签18"),     field(kMobilePhone, "标签19"),
             field(kEmail, "标签20"),       field(kDetails, "标签21")}))
        return;
    // The fields are read here, on the user-interface thread; the worker only sends them.
    const TestInfoReport report{.userName = control(kUserName).text(),
                                .itemName = control(kItemName).text(),
                                .itemVersion = control(kItemVersion).text(),
                                .itemType = control(kReportType).text(),
                                .problemPlace = control(kProblemPlace).text(),
                                .summary = control(kSummary).text(),
                                .reporterName = control(kReporterName).text(),
                                .province = control(kProvince).text(),
                                .city = control(kCity).text(),
                                .identityNumber = control(kIdentityNumber).text(),
                                .homeAddress = control(kHomeAddress).text(),
                                .homeZip = control(kHomeZip).text(),
                                .mailingAddress = control(kMailingAddress).text(),
                                .mailingZip = control(kMailingZip).text(),
                                .email = control(kEmail).text(),
                                .mobilePhone = control(kMobilePhone).text(),
                                .phone = control(kPhone).text(),
                                .details = control(kDetails).text(),
                                .itemState = control(kItemState).text(),
                                .itemId = control(kItemNumber).text()};
    // The reply is shown whether or not the form is still open.
    service::runDetachedRequest(
        [base = testInfoFormState().testInfoBaseUrl, report] { return submitTestInfo(base, report); },
        [](const std::optional<Text>& reply) {
            // Tests whether a reply came, not what it says: a refusal from the service is shown as
            // information in its own words, and an empty reply also takes this branch.
            if (reply)
                messageBox(*reply, MessageIcon::Information, MessageButtons::Ok);
            else
                messageBox("报告没有提交：服务器没有正常回应，请检查网络连接后重试。"_gbk, MessageIcon::Error,
                           MessageButtons::Ok);
        });
}

// A readable reply overwrites whatever was typed as item name and version. The result is not
// looked at, so an unknown item does not close the form here as it does on opening.
void TestInfoWindow::onTestInfoReloadClicked() {
    loadTestInfo();
}

// Ends a load in progress, since its wait asks whether this window exists. A report already being
// sent goes on, and its reply is still shown.
void TestInfoWindow::onTestInfoCloseClicked() {
    destroyWindow(this);
}

// The state has to be filled before loadWindow, because the creation handler reads the item number
// and the load reads the base address. The reply of an earlier form is left in place until a load
// replaces it.
void openTestInfoForm(const Text& itemNumber) {
    TestInfoFormState& state = testInfoFormState();
    state.testItemId = itemNumber;
    state.testInfoMode = "add";
    state.testInfoBaseUrl = app::serviceSiteAddress();
    loadWindow<TestInfoWindow>(nullptr, true);
}

} // namespace velmora::report
