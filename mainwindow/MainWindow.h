#pragma once

#include "platform/ui/Window.h"

namespace velmora::mainwindow {

// Control names of the main window.
namespace MainControls {
inline constexpr char kToolBar[] = "工具条1";
inline constexpr char kStatusBar[] = "状态条1";
inline constexpr char kCategoryTab[] = "高级选择夹1";
inline constexpr char kRollMenu1[] = "卷帘式菜单1";
inline constexpr char kRollMenu2[] = "卷帘式菜单2";
inline constexpr char kRollMenu3[] = "卷帘式菜单3";
inline constexpr char kRollMenu4[] = "卷帘式菜单4";
inline constexpr char kRollMenu5[] = "卷帘式菜单5";
inline constexpr char kRollMenu6[] = "卷帘式菜单6";
inline constexpr char kShopLink[] = "超级链接框1";
inline constexpr char kMenuSkin[] = "超级菜单1";
inline constexpr char kBusyPicture[] = "图片框1";
inline constexpr char kBusyCaption[] = "透明标签4";
inline constexpr char kMarqueeFrame[] = "外形框2";
inline constexpr char kMarquee[] = "透明标签3";
inline constexpr char kDockTimer[] = "时钟1";
inline constexpr char kIdleTimer[] = "时钟2";
inline constexpr char kMarqueeTimer[] = "时钟3";
} // namespace MainControls

// Menu items of the main window: the tray menu's and the menu bar's.
namespace MainMenuItems {
inline constexpr char kTrayMenu[] = "TrayMenu";
inline constexpr char kTrayShow[] = "TrayShow";
inline constexpr char kTrayHide[] = "TrayHide";
inline constexpr char kTrayExit[] = "TrayExit";
inline constexpr char kLogin[] = "MenuLogin";
inline constexpr char kSwitchUser[] = "MenuSwitchUser";
inline constexpr char kRefreshServices[] = "MenuRefreshServices";
inline constexpr char kExit[] = "MenuExit";
inline constexpr char kOrderProducts[] = "MenuOrderProducts";
inline constexpr char kApplyLoan[] = "MenuApplyLoan";
inline constexpr char kPersonalBank[] = "MenuPersonalBank";
inline constexpr char kSuggestions[] = "MenuSuggestions";
inline constexpr char kCheckUpdate[] = "MenuCheckUpdate";
inline constexpr char kHelp[] = "MenuHelp";
inline constexpr char kAbout[] = "MenuAbout";
} // namespace MainMenuItems

// Status bar parts, from 0.
inline constexpr int kTotalCountPart = 1;
inline constexpr int kOnlineCountPart = 3;

// The member's working window: menus, toolbar, status bar with the service's counts, and the category tab whose six
// pages hold the catalogue's roll-up menus. It opens in its busy view while the login runs, docks at the screen's
// left, right and top edges, and keeps an icon with a menu in the notification area.
class MainWindow : public platform::Window {
public:
    MainWindow();

    // The busy view's marquee moves.
    void startBusyMarquee();
    // From the busy view to the logged-in view: the marquee stops and the category tab shows its first page.
    void showLoggedInView();

private:
    void onMainWindowCreated();
    void onMainMarqueeTimerTick();
    bool onMainWindowCloseRequested();
    void onMainRollMenu1ItemClicked();
    void onMainRollMenu2ItemClicked();
    void onMainRollMenu3ItemClicked();
    void onMainRollMenu4ItemClicked();
    void onMainRollMenu5ItemClicked();
    void onMainRollMenu6ItemClicked();

    void onMainWindowMoved();
    void onMainDockTimerTick();
    void onMainWindowMouseMoved();
    void onMainWindowResized();

    void onMainWindowTrayIconEvent(const platform::EventArgs& args);
    void onTrayMenuShow();
    void onTrayMenuHide();
    void onTrayMenuExit();
    void onMenuLogin();
    void onMenuSwitchUser();
    void onMenuRefreshServices();
    void onMenuExit();
    void onMenuOrderProducts();
    void onMenuApplyLoan();
    void onMenuPersonalBank();
    void onMenuSuggestions();
    void onMenuAbout();
    void onMainToolbarClicked(const platform::EventArgs& args);

    // Fetches one count on a waited worker and shows it in a part of the status bar; false when the window went
    // meanwhile.
    bool showCount(const char* page, int part);
};

} // namespace velmora::mainwindow
