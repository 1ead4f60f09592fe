/*
 * Drives the login window's on-screen keyboard and checks its layout, its place beside the window,
 * its lifetime and what its keys do to the password box. Every test starts from a freshly loaded
 * login window, and toggle() clicks the button that opens or closes the keyboard. Keys are reached
 * through softKeyboardState() or pressed by caption, so the keyboard must be open first. The
 * password is read as shown text through text(), and as sendable text through exactText(), which
 * can hold nothing.
 */
#include "login/LoginWindow.h"
#include "login/SoftKeyboardState.h"
#include "login/SoftKeyboardWindow.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "tests/login/LoginWindowSteps.h"
#include "tests/support/Typing.h"
#include "tests/support/WindowTest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>

namespace velmora::login {
namespace {

using namespace platform;
using namespace LoginControls;
using testing::gbk;
using testing::pressKeyboardKey;

class SoftKeyboardTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        loginWindow = loadWindow<LoginWindow>();
        ASSERT_NE(loginWindow, nullptr);
    }
    // Returns the keyboard after the click, so null means that this click closed it. The pointer
    // from an earlier call must not be used after that.
    SoftKeyboardWindow* toggle() {
        loginWindow->control(kSoftKeyboardButton).click();
        return findWindow<SoftKeyboardWindow>();
    }
    Text password() const { return loginWindow->control(kPasswordBox).text(); }

    LoginWindow* loginWindow = nullptr;
};

TEST_F(SoftKeyboardTest, MakesNinetySixKeysBesideTheLoginWindow) {
    SoftKeyboardWindow* keyboard = toggle();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->width(), 344);
    EXPECT_EQ(keyboard->height(), 168);
    EXPECT_EQ(keyboard->left(), loginWindow->left() + loginWindow->width());
    EXPECT_EQ(keyboard->top(), loginWindow->top() + 109);

    const auto& keys = softKeyboardState().keyButtons;
    ASSERT_EQ(keys.size(), 96u);
    // Only one-byte captions are gathered: 96 keys less 93 such captions leaves three with longer
    // names, among them "et" at the end.
    std::string captions;
    for (const Control& key : keys)
        if (key.text().size() == 1)
            captions += key.text().bytes();
    EXPECT_EQ(captions.size(), 93u);
    EXPECT_EQ(captions.find('"'), std::string::npos);
    EXPECT_EQ(keys[0].text(), Text("!"));
    EXPECT_EQ(keys[15].text(), Text("1"));
    EXPECT_EQ(keys[16].text(), Text("2"));
    EXPECT_EQ(keys[95].text(), Text("et"));
    // The keys stand in a grid 16 wide with cells of 21 by 24. Key 17 is column 1 of row 1, and
    // key 95 is 5 * 16 + 15, so column 15 of row 5.
    EXPECT_EQ(keys[17].left(), 21);
    EXPECT_EQ(keys[17].top(), 24);
    EXPECT_EQ(keys[95].left(), 15 * 21);
    EXPECT_EQ(keys[95].top(), 5 * 24);
    EXPECT_TRUE(keys[95].visible());
    EXPECT_EQ(keyboard->caption(), Text());
}

TEST_F(SoftKeyboardTest, FollowsMovesAndReopensFresh) {
    SoftKeyboardWindow* keyboard = toggle();
    loginWindow->setLeft(200);
    loginWindow->setTop(120);
    // 358 is the login window's width, as the keyboard starts at its right edge; 109 is the fixed
    // drop below its top.
    EXPECT_EQ(keyboard->left(), 200 + 358);
    EXPECT_EQ(keyboard->top(), 120 + 109);

    EXPECT_EQ(toggle(), nullptr);
    loginWindow->setLeft(10); // nothing to follow
    // This copy of the handle outlives the list entry, which holds a new key after reopening. The
    // old key is checked only after settle(), once pending events have run.
    const Control oldKey = softKeyboardState().keyButtons[0];
    settle();
    EXPECT_FALSE(oldKey.exists());
    keyboard = toggle();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->left(), 10 + 358);
    EXPECT_TRUE(softKeyboardState().keyButtons[0].exists());
    EXPECT_EQ(loginWindow->control(kSoftKeyboardButton).text(), gbk("软键盘"));
}

TEST_F(SoftKeyboardTest, KeysTypeIntoThePasswordBox) {
    toggle();
    loginWindow->control(kPasswordBox).setText("x");
    for (const char* key : {"A", "b", "1", "sp", "~"})
        pressKeyboardKey(key);
    EXPECT_EQ(password(), Text("xAb1 ~"));
    pressKeyboardKey("&");
    EXPECT_EQ(password(), Text("xAb1 ~&"));
    // The first press takes "&", the second "~"; the blank typed by "sp" stays at the end.
    pressKeyboardKey("bs");
    pressKeyboardKey("bs");
    EXPECT_EQ(password(), Text("xAb1 "));

    // A two-byte character typed on the real keyboard goes whole.
    loginWindow->control(kPasswordBox).setText(gbk("ab登"));
    pressKeyboardKey("bs");
    EXPECT_EQ(password(), Text("ab"));
    loginWindow->control(kPasswordBox).setText({});
    pressKeyboardKey("bs");
    EXPECT_EQ(password(), Text());
}

TEST_F(SoftKeyboardTest, KeysAfterAnEmojiKeepThePasswordUnsendableUntilTheEmojiIsGone) {
    const struct {
        const char* typed;
        std::initializer_list<const char*> keys;
        const char* typedAfter;
        const char* exact; // null: the box cannot be sent
    } cases[] = {
        {"x😀", {"a"}, "b", nullptr},      // a soft key, then the real keyboard
        {"x😀", {"a", "bs"}, "", nullptr}, // "bs" takes the soft key only
        {"x😀", {"bs"}, "", "x"},          // the emoji goes whole
        {"x👍🏽", {"bs"}, "", "x"},   // even one of two code points
        {"😀", {"bs", "A"}, "", "A"},      // then the box is exact again
        {"ab登", {"bs"}, "", "ab"},       // plain text: one character
    };
    toggle();
    const Control box = loginWindow->control(kPasswordBox);
    for (const auto& c : cases) {
        // The cases share one box, so their results hold only if typing replaces what the case
        // before left there.
        testing::typeText(box, c.typed);
        for (const char* key : c.keys)
            pressKeyboardKey(key);
        QTest::keyClicks(qtWidget(box), c.typedAfter);
        // A null exact means exactText() must come back empty even though the box shows text. In
        // the first case "x😀" plus "a" plus "b" still contains the emoji, so it stays unsendable.
        if (c.exact)
            EXPECT_EQ(box.exactText(), gbk(c.exact)) << c.typed;
        else
            EXPECT_FALSE(box.exactText()) << c.typed << " " << box.text().bytes();
    }
}

TEST_F(SoftKeyboardTest, GoesWithTheLoginWindow) {
    toggle();
    destroyWindow(loginWindow);
    EXPECT_FALSE(windowExists<SoftKeyboardWindow>());
}

} // namespace
} // namespace velmora::login
