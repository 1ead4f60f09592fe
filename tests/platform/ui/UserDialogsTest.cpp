/*
 * Checks the message box and the notice that users really see, by reading the Qt widgets they put
 * up. The fixture switches the test double off for the length of a test and back on afterwards. A
 * message box blocks its caller, so each test queues a zero timer first; it fires in the box's own
 * event loop, reads the box and clicks a button to let the call return. The notice does not block
 * and is looked up afterwards by its object name.
 */
#include "platform/ui/UserDialogs.h"
#include "tests/support/CaseName.h"
#include "tests/support/WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

namespace velmora::platform {
namespace {

struct ButtonsCase {
    const char* name;
    MessageButtons buttons;
    // A set, because the order of the buttons is not part of the check.
    std::set<QString> shown;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ButtonsCase& c, std::ostream* out) {
    *out << c.name;
}

// The real dialogs, not the test's double.
class RealDialogsTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        installUserDialogs(nullptr);
    }
    void TearDown() override {
        // The double goes back before the base class tears down, in the reverse order of SetUp.
        installUserDialogs(&desktop);
        WindowTest::TearDown();
    }
};

class RealMessageBoxTest : public RealDialogsTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(RealMessageBoxTest, ShowsQtsOwnChineseButtonTexts) {
    std::set<QString> shown;
    QString title;
    // Has to be queued before the call to messageBox, which does not return until a button is
    // clicked.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                shown.insert(button->text());
            // The texts are copied out before this click, since the box closes with it.
            box->buttons().front()->click();
        }
    });
    messageBox(testing::gbk("是否继续？"), MessageIcon::Question, GetParam().buttons);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(title, QStringLiteral("Velmora")); // no title passed
}

// The ampersand in 是(&Y) marks the access key, and text() returns it unprocessed, so the expected
// strings contain it too.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RealMessageBoxTest,
    ::testing::Values(ButtonsCase{"Ok", MessageButtons::Ok, {"确定"}},
                      ButtonsCase{"OkCancel", MessageButtons::OkCancel, {"确定", "取消"}},
                      ButtonsCase{"YesNo", MessageButtons::YesNo, {"是(&Y)", "否(&N)"}},
                      ButtonsCase{"YesNoCancel", MessageButtons::YesNoCancel, {"是(&Y)", "否(&N)", "取消"}},
                      ButtonsCase{"RetryCancel", MessageButtons::RetryCancel, {"重试", "取消"}}),
    testing::caseName<ButtonsCase>);

// What a broken server script sends in place of a reply, and a reply with a tag in its first line.
const char* const kMarkupReplies[] = {
    "<html><head><title></title></head><body><h1>Microsoft VBScript 运行时错误 '800a000d'</h1><p>类型不匹配<br>"
    "/vpx/add_soft_dd.asp，行 27</p></body></html>",
    "订购<b>成功</b>！&amp; <i>打字练习</i>",
};

TEST_F(RealDialogsTest, AMessageBoxShowsAReplyThatLooksLikeMarkupWholeAndUnrendered) {
    for (const char* reply : kMarkupReplies) {
        // Starts as a value the test rejects, so a box or label that was never found fails the
        // check.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible())
                    continue;
                // QMessageBox gives its text label this object name internally.
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                format = label ? label->textFormat() : Qt::AutoText;
                shown = label ? label->text() : QString();
                box->buttons().front()->click();
            }
        });
        messageBox(testing::gbk(reply), MessageIcon::Information, MessageButtons::Ok);
        EXPECT_EQ(format, Qt::PlainText) << reply;
        EXPECT_EQ(shown, QString::fromUtf8(reply));
    }
}

TEST_F(RealDialogsTest, TheNoticeShowsTheMembersDetailsUnrendered) {
    const char* title = "欢迎<b>张三</b>登陆Velmora";
    const char* body = "用户名称：<i>张三</i>";
    NoticeRequest request;
    request.title = testing::gbk(title);
    request.body = testing::gbk(body);
    request.linkAddress = "http://127.0.0.1/";
    popupNotice(request);
    QWidget* notice = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("velmoraNotice"))
            notice = window;
    ASSERT_NE(notice, nullptr);
    // Only labels set to plain text are collected. A title or body left to Qt's format detection
    // would be missing here and fail the comparison.
    std::set<QString> plain;
    for (const QLabel* label : notice->findChildren<QLabel*>())
        if (label->textFormat() == Qt::PlainText)
            plain.insert(label->text());
    EXPECT_EQ(plain, (std::set<QString>{QString::fromUtf8(title), QString::fromUtf8(body)}));
    // Removed by hand, so that no later search of the top-level widgets comes upon it.
    delete notice;
}

} // namespace
} // namespace velmora::platform
