#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Color.h"

#include <optional>

namespace velmora::platform {

enum class MessageIcon { None, Error, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageBoxRequest {
    Text text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<Text> title; // none: the default title "Velmora"
};

// The pop-up notice: a small window with a title, a body and a link.
struct NoticeRequest {
    Text title;
    Text titleFont;
    int titleFontSize = 9;
    Text body;
    Text bodyFont;
    int bodyFontSize = 10;
    Text linkAddress;
    int layout[4] = {0, 0, 0, 0};
    Color firstColor = kNoColor;
    Color secondColor = kNoColor;
};

// Where the pointer is on the screen, both coordinates from one reading.
struct PointerPosition {
    int x = 0;
    int y = 0;
};

// What the program shows the user outside its windows, and where the pointer and the screen are. Tests install a
// recording double with scripted answers in place of the real one.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual MessageAnswer messageBox(const MessageBoxRequest& request) = 0;
    // Shows the notice for a few seconds and returns at once.
    virtual void popupNotice(const NoticeRequest& request) = 0;
    virtual int screenWidth() = 0;
    virtual PointerPosition pointerPosition() = 0;
};

UserDialogs& userDialogs();
// nullptr puts the real dialogs back.
void installUserDialogs(UserDialogs* dialogs);

inline constexpr const char* kDefaultMessageTitle = "Velmora";

MessageAnswer messageBox(const Text& text, MessageIcon icon, MessageButtons buttons,
                         std::optional<Text> title = std::nullopt);
void popupNotice(const NoticeRequest& request);
int screenWidth();
PointerPosition pointerPosition();

} // namespace velmora::platform
