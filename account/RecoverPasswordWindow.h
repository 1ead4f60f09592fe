#pragma once

#include "platform/ui/Window.h"

namespace velmora::account {

// Control names of the password-recovery form.
namespace RecoverPasswordControls {
inline constexpr char kFrame[] = "分组框7";
inline constexpr char kHeading[] = "标签11";
inline constexpr char kHeadingLine[] = "外形框8";
inline constexpr char kNameLabel[] = "标签1";
inline constexpr char kNameBox[] = "用户名";
inline constexpr char kKeyLabel[] = "标签12";
inline constexpr char kKeyBox[] = "密码钥匙";
inline constexpr char kEmailLabel[] = "标签14";
inline constexpr char kEmailBox[] = "邮箱";
inline constexpr char kRecoverButton[] = "按钮12";
inline constexpr char kCloseButton[] = "按钮13";
inline constexpr char kButtonLine[] = "外形框1";
inline constexpr char kPasswordLabel[] = "标签2";
inline constexpr char kPasswordBox[] = "密码框";
inline constexpr char kIcon[] = "图片框1";
} // namespace RecoverPasswordControls

// The password-recovery form: user name, password key and e-mail. No service page takes them, so 找回密码 does
// nothing.
class RecoverPasswordWindow : public platform::Window {
public:
    RecoverPasswordWindow();

private:
    void onRecoverPasswordWindowCreated();
    void onRecoverPasswordCloseClicked();
};

} // namespace velmora::account
