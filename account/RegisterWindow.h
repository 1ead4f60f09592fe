#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

// Control names of the registration form.
namespace RegisterControls {
inline constexpr char kFrame[] = "分组框7";
inline constexpr char kHeading[] = "标签11";
inline constexpr char kHeadingLine[] = "外形框8";
inline constexpr char kNameLabel[] = "标签1";
inline constexpr char kNameBox[] = "用户名";
inline constexpr char kPasswordLabel[] = "标签2";
inline constexpr char kPasswordBox[] = "密码框";
inline constexpr char kConfirmLabel[] = "标签3";
inline constexpr char kConfirmBox[] = "确认框";
inline constexpr char kKeyLabel[] = "标签12";
inline constexpr char kKeyBox[] = "密码钥匙";
inline constexpr char kGenderLabel[] = "标签13";
inline constexpr char kGenderList[] = "组合框1";
inline constexpr char kEmailLabel[] = "标签14";
inline constexpr char kEmailBox[] = "邮箱";
inline constexpr char kCodeCanvas[] = "画板1";
inline constexpr char kCodeLabel[] = "标签4";
// Named like an e-mail box, it holds the verification code the user types.
inline constexpr char kCodeBox[] = "邮箱1";
inline constexpr char kSubmitButton[] = "按钮12";
inline constexpr char kCloseButton[] = "按钮13";
inline constexpr char kIcon[] = "图片框1";
inline constexpr char kDigitStrip[] = "画板10";
} // namespace RegisterControls

// The account registration form. It fetches a verification code as digits and draws it itself from a strip of digit
// pictures; the service checks the code the user types before it takes the registration.
class RegisterWindow : public platform::Window {
public:
    RegisterWindow();

private:
    void onRegisterWindowCreated();
    void onRegisterSubmitClicked();
    void onRegisterCloseClicked();

    // Fetches a new code and draws it with the window disabled meanwhile.
    void loadNewCode();
};

} // namespace velmora::account
