/*
 * Routes message boxes, notices and screen or pointer queries through one replaceable UserDialogs
 * object. The free functions at the end ask userDialogs() on every call, which gives the installed
 * object, or the Qt-backed one when none is installed, so an install takes effect from the next
 * call on. The installed pointer is not owned: whoever installs an object keeps it alive until
 * another one, or nullptr, replaces it.
 */
#include "platform/ui/UserDialogs.h"

#include "platform/ui/NoticePopup.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace velmora::platform {
namespace {

class RealDialogs final : public UserDialogs {
public:
    MessageAnswer messageBox(const MessageBoxRequest& request) override {
        QMessageBox box;
        box.setWindowTitle(request.title ? toQString(*request.title) : QString::fromUtf8(kDefaultMessageTitle));
        // Replies of the service are shown as they stand: a reply that looks like markup is not rendered.
        box.setTextFormat(Qt::PlainText);
        box.setText(toQString(request.text));
        box.setIcon(qtIcon(request.icon));
        box.setStandardButtons(qtButtons(request.buttons));
        // exec() runs its own event loop until the user answers, so timers and other events of the
        // program still fire while this call waits.
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        // Ok lands here, and so does any result without a case above.
        default:
            return MessageAnswer::Ok;
        }
    }

    // The popup deletes itself on closing, so the returned pointer needs no keeping.
    void popupNotice(const NoticeRequest& request) override { NoticePopup::show(request); }

    int screenWidth() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().width() : 0;
    }
    PointerPosition pointerPosition() override {
        const QPoint at = windowsystem::pointerPosition();
        return {at.x(), at.y()};
    }

private:
    static QMessageBox::Icon qtIcon(MessageIcon icon) {
        switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
        switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
        }
        return QMessageBox::Ok;
    }
};

// Has no data members and touches Qt only when called, so it can be built before the QApplication
// exists.
RealDialogs realDialogs;
UserDialogs* installed = nullptr;

} // namespace

UserDialogs& userDialogs() {
    return installed ? *installed : realDialogs;
}

void installUserDialogs(UserDialogs* dialogs) {
    installed = dialogs;
}

MessageAnswer messageBox(const Text& text, MessageIcon icon, MessageButtons buttons, std::optional<Text> title) {
    // An absent title travels on as none; the default is filled in by the object that shows the
    // box, so an installed one can tell that no title was given.
    return userDialogs().messageBox({text, icon, buttons, std::move(title)});
}

void popupNotice(const NoticeRequest& request) {
    userDialogs().popupNotice(request);
}

int screenWidth() {
    return userDialogs().screenWidth();
}

PointerPosition pointerPosition() {
    return userDialogs().pointerPosition();
}

} // namespace velmora::platform
