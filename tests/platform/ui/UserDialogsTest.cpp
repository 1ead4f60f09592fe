#include "platform/ui/UserDialogs.h"
#include "tests/support/CaseName.h"
#include "tests/support/WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

namespace velmora::platform {
namespace {

struct ButtonsCase {
    const char* name;
    MessageButtons buttons;
    std::set<QString> shown;
};

void PrintTo(const ButtonsCase& c, std::ostream* out) {
    *out << c.name;
}

// The real message box, not the test's double.
class RealMessageBoxTest : public testing::WindowTest, public ::testing::WithParamInterface<ButtonsCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        installUserDialogs(nullptr);
    }
    void TearDown() override {
        installUserDialogs(&desktop);
        WindowTest::TearDown();
    }
};

TEST_P(RealMessageBoxTest, ShowsQtsOwnChineseButtonTexts) {
    std::set<QString> shown;
    QString title;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                shown.insert(button->text());
            box->buttons().front()->click();
        }
    });
    messageBox(testing::gbk("是否继续？"), MessageIcon::Question, GetParam().buttons);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(title, QStringLiteral("Velmora")); // no title passed
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RealMessageBoxTest,
    ::testing::Values(ButtonsCase{"Ok", MessageButtons::Ok, {"确定"}},
                      ButtonsCase{"OkCancel", MessageButtons::OkCancel, {"确定", "取消"}},
                      ButtonsCase{"YesNo", MessageButtons::YesNo, {"是(&Y)", "否(&N)"}},
                      ButtonsCase{"YesNoCancel", MessageButtons::YesNoCancel, {"是(&Y)", "否(&N)", "取消"}},
                      ButtonsCase{"RetryCancel", MessageButtons::RetryCancel, {"重试", "取消"}}),
    testing::caseName<ButtonsCase>);

} // namespace
} // namespace velmora::platform
