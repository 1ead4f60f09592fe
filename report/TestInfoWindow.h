#pragma once

#include "platform/ui/Window.h"

namespace velmora::report {

// Control names of the report form. Several do not describe their fields: the label beside a field says what it
// holds (`kReportType` is 身高, `kPhone` is MSN, `kHomeZip` is 地址).
namespace TestInfoControls {
inline constexpr char kPageButtonPanel[] = "外形框1";
inline constexpr char kBasicPageButton[] = "超级按钮1";
inline constexpr char kContactPageButton[] = "超级按钮2";
inline constexpr char kDetailsPageButton[] = "超级按钮3";
inline constexpr char kPages[] = "高级选择夹1";
inline constexpr char kItemNumber[] = "Velmora号码";
inline constexpr char kUserName[] = "用户名称";
inline constexpr char kItemName[] = "真实名称";
inline constexpr char kItemVersion[] = "真实名称1";
inline constexpr char kReportType[] = "身高";
inline constexpr char kItemState[] = "身高1";
inline constexpr char kProblemPlace[] = "报告位置";
inline constexpr char kSummary[] = "项目简介";
inline constexpr char kReporterName[] = "个人网站";
inline constexpr char kProvince[] = "省份";
inline constexpr char kCity[] = "城市";
inline constexpr char kIdentityNumber[] = "身份证号";
inline constexpr char kHomeAddress[] = "籍贯";
inline constexpr char kHomeZip[] = "地址";
inline constexpr char kMailingAddress[] = "现住址";
inline constexpr char kMailingZip[] = "地址1";
inline constexpr char kPhone[] = "MSN";
inline constexpr char kMobilePhone[] = "电话";
inline constexpr char kEmail[] = "邮件";
inline constexpr char kDetails[] = "项目详细说明";
inline constexpr char kStatusLine[] = "标签8";
inline constexpr char kSaveButton[] = "超级按钮10";
inline constexpr char kReloadButton[] = "超级按钮6";
inline constexpr char kCloseButton[] = "超级按钮7";
} // namespace TestInfoControls

// The pages of the form, as the page buttons choose them.
enum TestInfoPage { kBasicPage = 0, kContactPage = 1, kDetailsPage = 2 };

// The form for a test report or a suggestion about one project of the service: the project and the report, the
// reporter's contact details, and a full description, on three pages. It loads the project's details when it
// opens and sends the report on 保存.
class TestInfoWindow : public platform::Window {
public:
    TestInfoWindow();

private:
    void onTestInfoWindowCreated();
    void onTestInfoBasicPageClicked();
    void onTestInfoContactPageClicked();
    void onTestInfoDetailsPageClicked();
    void onTestInfoProvinceSelected();
    void onTestInfoSaveClicked();
    void onTestInfoReloadClicked();
    void onTestInfoCloseClicked();

    // Fetches the project's details on a waited worker and shows them. False when nothing was fetched (a load was
    // in flight already) or the form was closed while it waited.
    bool loadTestInfo();
    void fillProvinces();
    void fillCities(const platform::Text& province);
    // Once per opening: a region file could not be written, so `lists` stay empty.
    void tellUnwritableRegionFile(const platform::Text& file, const platform::Text& lists);
    void showPage(TestInfoPage page);

    bool m_regionTroubleTold = false;
};

// Opens the form for the project with that number, modal and with no owner; returns when the form is closed.
void openTestInfoForm(const platform::Text& itemNumber);

} // namespace velmora::report
