#pragma once

#include "platform/ui/Window.h"

namespace velmora::mainwindow {

// Control names of the about box.
namespace AboutControls {
inline constexpr char kPicture[] = "图片框1";
inline constexpr char kTitle[] = "标签1";
inline constexpr char kSystems[] = "标签9";
inline constexpr char kBuildCaption[] = "标签11";
inline constexpr char kBuild[] = "标签12";
inline constexpr char kDatabaseCaption[] = "标签8";
inline constexpr char kDatabase[] = "标签14";
inline constexpr char kSeparator[] = "分隔条1";
inline constexpr char kOkButton[] = "确定按钮";
inline constexpr char kSystemInfoButton[] = "系统信息按钮";
} // namespace AboutControls

// The product's about box: its title, the systems it runs on, its build number and its database version, and a
// button that starts the system-information tool the registry names.
class AboutWindow : public platform::Window {
public:
    AboutWindow();

private:
    void onAboutOkClicked();
    void onAboutSystemInfoClicked();
};

// Opens an about box, with no owner and not modal, for the product's title, its supported systems, its build
// number and its database version. Each call opens one more.
void showAboutBox(const platform::Text& title, const platform::Text& systems, const platform::Text& build,
                  const platform::Text& dbVersion);

} // namespace velmora::mainwindow
