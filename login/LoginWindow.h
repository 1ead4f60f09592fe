#pragma once

#include "platform/ui/Window.h"

namespace velmora::login {

// Control names of the login window, also used by the soft keyboard and the login.
namespace LoginControls {
inline constexpr char kBanner[] = "图片框1";
inline constexpr char kNumberTab[] = "标签1";
inline constexpr char kNicknameTab[] = "标签2";
inline constexpr char kEmailTab[] = "标签3";
inline constexpr char kTabControl[] = "选择夹1";
inline constexpr char kPanel[] = "外形框1";
inline constexpr char kNameCaption[] = "标签4";
inline constexpr char kNameBox[] = "登陆姓名框";
inline constexpr char kPasswordCaption[] = "标签5";
inline constexpr char kPasswordBox[] = "登陆密码框";
inline constexpr char kModeCaption[] = "标签7";
inline constexpr char kModeList[] = "组合框1";
inline constexpr char kRememberPasswordBox[] = "保存密码选择框";
inline constexpr char kRememberPasswordLabel[] = "标签11";
inline constexpr char kVerifyUserBox[] = "选择框2";
inline constexpr char kVerifyUserLabel[] = "标签12";
inline constexpr char kClearRecordsButton[] = "超级按钮5";
inline constexpr char kSoftKeyboardButton[] = "超级按钮6";
inline constexpr char kForgotPasswordButton[] = "超级按钮9";
inline constexpr char kPasswordProtectLink[] = "超级链接框2";
inline constexpr char kSitesButton[] = "超级按钮1";
inline constexpr char kLoginButton[] = "超级按钮2";
inline constexpr char kCancelButton[] = "超级按钮3";
inline constexpr char kRegisterButton[] = "超级按钮4";
inline constexpr char kSiteList[] = "超级列表框1";
} // namespace LoginControls

// The start window: the member picks a login type, a remembered name or a new one, and the password.
class LoginWindow : public platform::Window {
public:
    LoginWindow();

    void onLoginButtonClicked();

private:
    void onLoginWindowCreated();
    void onLoginNumberTabClicked();
    void onLoginNicknameTabClicked();
    void onLoginEmailTabClicked();
    void selectLoginType(int type);
    void onLoginNameSelected();
    void onLoginClearRecordsClicked();
    void onLoginShowSitesClicked();
    void onLoginSavePasswordClicked();
    void onLoginCancelClicked();
    void onLoginRegisterClicked();
    void onLoginForgotPasswordClicked();
    void onLoginPasswordProtectClicked();
    void onLoginSoftKeyboardClicked();
    void onLoginWindowMoved();

    void showTabLook(int activeType);
    // Once per window: why the record file does not open.
    void tellRecordFileTrouble();

    bool m_recordTroubleTold = false;
};

} // namespace velmora::login
