/*
 * Exercises windows and their controls from design to destruction, through both the program's
 * handles and the Qt widgets beneath them. Most tests load the same probe window, act on it by
 * mouse, typing or program call, and read the counters its handlers keep. Message boxes go to the
 * fixture's desktop double, which records them and supplies answers. Destruction has two stages:
 * the window stops existing for the program at once, while its widgets last until the event loop
 * turns, which settle() brings about. Several tests look at the state between the two.
 */
#include "platform/ui/ControlWidget.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/UserDialogs.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/EditBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/controls/TimerWidget.h"
#include "tests/support/CaseName.h"
#include "tests/support/Typing.h"
#include "tests/support/WindowTest.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

using testing::gbk;

// The tests find these controls by name and rely on their details: 标签1 alone sets a tag, 模板键
// starts hidden, both clocks start stopped, and the newline in 列表1 separates two items.
constexpr ControlDesign kProbeControls[] = {
    {.name = "外形框1", .kind = Shape::kType, .place = {0, 0, 200, 100}, .fill = 0x00fffbf7, .line = 0x00c6a487},
    {.name = "姓名框", .kind = ComboBox::kEditable, .parent = "外形框1", .place = {10, 10, 120, 20}},
    {.name = "标签1",
     .kind = Label::kType,
     .parent = "外形框1",
     .place = {10, 40, 60, 16},
     .caption = "名称：",
     .tag = 1},
    {.name = "按钮1", .kind = Button::kSkinned, .place = {10, 120, 68, 22}, .caption = "问一下"},
    {.name = "模板键", .kind = Button::kSkinned, .place = {0, 0, 21, 24}, .caption = "a", .visible = false},
    {.name = "时钟1", .kind = Timer::kType, .interval = 0},
    {.name = "时钟2", .kind = Timer::kType, .interval = 0}, // no handler
    {.name = "列表1", .kind = ComboBox::kDropDownList, .place = {10, 150, 120, 20}, .items = "甲\n乙"},
    {.name = "密码框", .kind = EditBox::kPassword, .place = {90, 120, 100, 20}},
    {.name = "和键", .kind = Button::kSkinned, .place = {200, 120, 21, 24}, .caption = "&"},
    {.name = "说明框", .kind = EditBox::kMultiLine, .place = {210, 10, 80, 60}},
};

class ProbeWindow : public Window {
public:
    ProbeWindow()
        : Window(WindowDesign{
              .caption = "探针", .width = 300, .height = 200, .back = 0x00fff6eb, .controls = kProbeControls}) {
        on("", Event::Created, &ProbeWindow::onCreated);
        on("按钮1", Event::Clicked, &ProbeWindow::onAskClicked);
        on("模板键", Event::Clicked, &ProbeWindow::onKeyClicked);
        on("时钟1", Event::Timer, &ProbeWindow::onTick);
        on("", Event::Moved, &ProbeWindow::onMoved);
        on("", Event::Resized, &ProbeWindow::onResized);
        bindCloseRequest(&ProbeWindow::onCloseRequested);
    }

    int created = 0;
    // Starts as an answer that a Yes/No box does not offer, so either real answer shows as a
    // change.
    MessageAnswer lastAnswer = MessageAnswer::Ok;
    std::vector<Text> keysClicked;
    int ticks = 0;
    int moves = 0;
    int resizes = 0;
    bool allowClose = false;
    bool destroySelfOnAsk = false;
    bool existedAfterAsk = true;

private:
    void onCreated() { ++created; }
    // With destroySelfOnAsk set, the handler goes on writing members after destroying its own
    // window. That works only as long as the object outlives the running handler.
    void onAskClicked() {
        if (destroySelfOnAsk)
            destroyWindow(this);
        lastAnswer = messageBox(gbk("是否继续？"), MessageIcon::Question, MessageButtons::YesNo);
        existedAfterAsk = windowExists(this);
    }
    // One handler serves the template and its copies, so the caption of the source control is what
    // tells them apart.
    void onKeyClicked() { keysClicked.push_back(eventSourceControl().text()); }
    void onTick() { ++ticks; }
    void onMoved() { ++moves; }
    void onResized() { ++resizes; }
    // The result decides whether the window closes: false keeps it open.
    bool onCloseRequested() { return allowClose; }
};

// A window whose design gives it no caption.
class UntitledWindow : public Window {
public:
    UntitledWindow()
        : Window(WindowDesign{.caption = "", .width = 120, .height = 80}) {}
};

using WindowLayerTest = testing::WindowTest;

TEST_F(WindowLayerTest, BuildsTheDesignAndFindsControlsByNameAndTag) {
    auto* window = loadWindow<ProbeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->created, 1);
    EXPECT_EQ(window->caption(), gbk("探针"));
    EXPECT_EQ(window->width(), 300);
    EXPECT_EQ(window->height(), 200);
    EXPECT_EQ(window->left(), 50);
    EXPECT_EQ(window->backColor(), 0x00fff6ebu);

    const Shape panel = window->control<Shape>("外形框1");
    EXPECT_EQ(panel.fillColor(), 0x00fffbf7u);
    EXPECT_EQ(panel.lineColor(), 0x00c6a487u);
    const Control label = window->controlByTag(1);
    EXPECT_EQ(label.name(), "标签1");
    EXPECT_EQ(label.text(), gbk("名称："));
    EXPECT_EQ(label.left(), 10);
    // A control designed with a parent sits inside that parent's widget, not directly in the
    // window.
    EXPECT_EQ(qtWidget(label)->parentWidget(), qtWidget(panel));
    // An unknown name yields a handle that says it does not exist, so a lookup can be tested
    // without a null check.
    EXPECT_FALSE(window->control("没有").exists());
    EXPECT_FALSE(window->control("模板键").visible());
}

TEST_F(WindowLayerTest, TextsShowAsTheDesignWritesThem) {
    auto* window = loadWindow<ProbeWindow>();
    EditBox password = window->control<EditBox>("密码框");
    // The password is masked only on screen; the program still reads what was set.
    password.setText("abc");
    EXPECT_EQ(qtWidgetAs<QLineEdit>(password)->displayText(), QStringLiteral("***"));
    EXPECT_EQ(password.text(), Text("abc"));

    // "&" is no access key on a button: Qt shows "&&" as "&".
    const Control ampersand = window->control("和键");
    EXPECT_EQ(ampersand.text(), Text("&"));
    EXPECT_EQ(qtWidgetAs<QPushButton>(ampersand)->text(), QStringLiteral("&&"));

    // The window system puts the program's name on a window without a title; a blank shows nothing.
    auto* untitled = loadWindow<UntitledWindow>();
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->caption(), Text());
    EXPECT_FALSE(qtWidget(*untitled)->windowTitle().isEmpty());
    EXPECT_TRUE(qtWidget(*untitled)->windowTitle().trimmed().isEmpty());
}

TEST_F(WindowLayerTest, TheSkinnedButtonMarksTheKeyboardFocus) {
    auto* window = loadWindow<ProbeWindow>();
    QWidget* frame = qtWidget(*window);
    // Qt gives a widget the keyboard focus only in an active window, so the hasFocus check below
    // would fail without this wait.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    auto* button = qtWidgetAs<QPushButton>(window->control("按钮1"));
    const QImage unfocused = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_NE(button->grab().toImage(), unfocused);
    button->clearFocus();
    // The picture returns to exactly what it was, so the focus mark leaves nothing behind.
    EXPECT_EQ(button->grab().toImage(), unfocused);
}

TEST_F(WindowLayerTest, AClickRunsTheHandlerAndTheDoubleAnswersItsMessageBox) {
    auto* window = loadWindow<ProbeWindow>();
    // One answer is scripted, for the first click only. The second click below finds the script
    // used up and gets the double's own answer.
    desktop.answerMessageBoxes({MessageAnswer::Yes});
    QTest::mouseClick(qtWidget(window->control("按钮1")), Qt::LeftButton);
    EXPECT_EQ(window->lastAnswer, MessageAnswer::Yes);
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, gbk("是否继续？"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_FALSE(desktop.messageBoxes[0].title.has_value());

    window->control("按钮1").click();
    EXPECT_EQ(window->lastAnswer, MessageAnswer::No); // unscripted Yes/No box
}

TEST_F(WindowLayerTest, CopiesShareTheTemplatesHandlerAndTellTheirSource) {
    auto* window = loadWindow<ProbeWindow>();
    const Control key = window->control("模板键");
    std::vector<Control> copies;
    for (const char* caption : {"A", "b", "1"}) {
        Control copy = window->copyControl(key);
        copy.setText(caption);
        // A copy takes over the template's hidden state, and a hidden button could not be clicked
        // with the mouse.
        copy.setVisible(true);
        copies.push_back(copy);
    }
    EXPECT_TRUE(copies[1].visible());
    // 21 is the template's designed width, carried over to the copy.
    EXPECT_EQ(copies[1].width(), 21);
    for (Control& copy : copies)
        QTest::mouseClick(qtWidget(copy), Qt::LeftButton);
    // The template's caption "a" is absent: each click reported the copy it hit.
    EXPECT_EQ(window->keysClicked, (std::vector<Text>{"A", "b", "1"}));
}

TEST_F(WindowLayerTest, CombosKeepItemsAndTheTypedText) {
    auto* window = loadWindow<ProbeWindow>();
    ComboBox names = window->control<ComboBox>("姓名框");
    names.setText("typed");
    names.addItem(gbk("张三"), 7);
    // Adding an item to an editable combo leaves the typed text alone.
    EXPECT_EQ(names.text(), Text("typed"));
    EXPECT_EQ(names.itemText(0), gbk("张三"));
    EXPECT_EQ(names.itemData(0), 7);
    // Only index 0 is filled, so 3 is out of range and reads as an empty text.
    EXPECT_EQ(names.itemText(3), Text());
    names.setSelection(0);
    EXPECT_EQ(names.text(), gbk("张三"));
    names.clear();
    // Selecting in an emptied list must not fail, and the selection it leaves must still read as
    // an empty text.
    names.setSelection(0);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(names.itemText(names.selection()), Text());
}

TEST_F(WindowLayerTest, ATypedCharacterGbkCannotHoldLeavesTheTextWithoutAnExactForm) {
    auto* window = loadWindow<ProbeWindow>();
    for (const char* name : {"姓名框", "密码框", "说明框"}) {
        const Control box = window->control(name);
        // GBK has no code for the emoji. exactText() reports that by holding no value, while
        // text() puts four question marks in the emoji's place.
        testing::typeText(box, "x😀y");
        EXPECT_FALSE(box.exactText()) << name;
        EXPECT_EQ(box.text(), Text("x????y")) << name;
        // Typing here replaces the earlier text, emoji included, so an exact form exists again.
        testing::typeText(box, "张三&");
        EXPECT_EQ(box.exactText(), gbk("张三&")) << name;
    }
    // A soft key typed after the emoji leaves it unheld; a text the program sets is held whole.
    EditBox password = window->control<EditBox>("密码框");
    testing::typeText(password, "😀");
    password.appendText("a");
    EXPECT_FALSE(password.exactText());
    password.setText("abc");
    EXPECT_EQ(password.exactText(), Text("abc"));

    // Both kinds of edit box add to and take from the text as typed: the emoji stays until it is taken whole.
    for (const char* name : {"密码框", "说明框"}) {
        EditBox box = window->control<EditBox>(name);
        testing::typeText(box, "x😀");
        box.appendText("a");
        // Takes off the "a" and leaves "x😀", still without an exact form. The next call must
        // remove the emoji as one character: Qt stores it as two UTF-16 units, and dropping just
        // one would leave a broken half.
        box.removeLastCharacter();
        EXPECT_FALSE(box.exactText()) << name;
        box.removeLastCharacter();
        EXPECT_EQ(box.exactText(), Text("x")) << name;
    }
}

TEST_F(WindowLayerTest, ADropDownListChoosesOnlyWhatItIsTold) {
    auto* window = loadWindow<ProbeWindow>();
    ComboBox list = window->control<ComboBox>("列表1");
    EXPECT_EQ(list.count(), 2);
    // Nothing is chosen until the program says so, although the list already has items.
    EXPECT_EQ(list.selection(), -1);
    EXPECT_EQ(list.text(), Text());
    // On a drop-down list, setting the text selects the item that matches: 乙 is the second, so
    // index 1.
    list.setText(gbk("乙"));
    EXPECT_EQ(list.selection(), 1);
    list.clear();
    // A plain QComboBox selects the first item added to an empty list by itself. This control must
    // stay at -1.
    list.addItem(gbk("丙"));
    EXPECT_EQ(list.selection(), -1);
    EXPECT_EQ(list.text(), Text());
}

TEST_F(WindowLayerTest, TimersTickUntilStopped) {
    auto* window = loadWindow<ProbeWindow>();
    Timer timer = window->control<Timer>("时钟1");
    timer.tick(); // designed stopped
    EXPECT_EQ(window->ticks, 0);
    timer.setInterval(5);
    EXPECT_EQ(timer.interval(), 5);
    // Each call delivers a tick at once, without waiting for the 5 ms interval, so the count is
    // exact.
    for (int i = 0; i < 3; ++i)
        timer.tick();
    EXPECT_EQ(window->ticks, 3);
    timer.setInterval(0);
    EXPECT_EQ(timer.interval(), 0);
    timer.tick();
    EXPECT_EQ(window->ticks, 3);
}

TEST_F(WindowLayerTest, ATimerWhoseTicksNothingHandlesKeepsItsIntervalButStopsWaking) {
    auto* window = loadWindow<ProbeWindow>();
    Timer handled = window->control<Timer>("时钟1");
    Timer unhandled = window->control<Timer>("时钟2");
    // Lets the clock drive the timers. The switch is static and so shared by all timers, which is
    // why it is turned off again below.
    Timer::setRealTicks(true);
    handled.setInterval(1);
    unhandled.setInterval(1);
    const auto* idle = qtWidgetAs<TimerWidget>(unhandled);
    // Waits for both facts together: the clock without a handler has stopped waking, while the one
    // with a handler has gone on past its first tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !idle->wakes() && window->ticks > 1; }));
    Timer::setRealTicks(false);
    EXPECT_EQ(unhandled.interval(), 1);
    EXPECT_TRUE(qtWidgetAs<TimerWidget>(handled)->wakes());
}

TEST_F(WindowLayerTest, CloseRequestAsksTheHandler) {
    auto* window = loadWindow<ProbeWindow>();
    // allowClose is still false, so the handler refuses and the window stays.
    qtWidget(*window)->close();
    EXPECT_TRUE(windowExists<ProbeWindow>());
    window->allowClose = true;
    qtWidget(*window)->close();
    EXPECT_FALSE(windowExists<ProbeWindow>());
}

TEST_F(WindowLayerTest, AHandlerOutlivesItsDestroyedWindow) {
    auto* window = loadWindow<ProbeWindow>();
    window->destroySelfOnAsk = true;
    const Control button = window->control("按钮1");
    // The click destroys the window, then shows a message box from the same handler, and must
    // still return here normally.
    window->control("按钮1").click();
    EXPECT_FALSE(windowExists<ProbeWindow>());
    EXPECT_FALSE(button.exists());
    EXPECT_EQ(button.text(), Text()); // reading a gone control is harmless
    // Runs the deletions still waiting, after which the manager must count no window.
    settle();
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 0);
}

TEST_F(WindowLayerTest, TypedHandlesOfAGoneWindowReadEmptyAndWriteNothing) {
    auto* window = loadWindow<ProbeWindow>();
    ComboBox names = window->control<ComboBox>("姓名框");
    Timer timer = window->control<Timer>("时钟1");
    names.addItem(gbk("张三"), 7);
    destroyWindow(window);
    for (int pass = 0; pass < 2; ++pass) { // before and after the widgets are deleted
        // The handles were taken while the window lived. Writing through them now must neither
        // fail nor store anything, so the count stays 0 even though an item had been added before.
        names.addItem(gbk("李四"), 8);
        names.setSelection(0);
        timer.setInterval(5);
        EXPECT_FALSE(names.exists());
        EXPECT_EQ(names.count(), 0);
        EXPECT_EQ(names.itemText(0), Text());
        EXPECT_EQ(names.selection(), -1);
        EXPECT_EQ(timer.interval(), 0);
        settle();
    }
}

TEST_F(WindowLayerTest, AControlAskedForAsAnotherKindIsAFaultAndItsHandleDoesNothing) {
    // This style runs the death test in a freshly started process instead of carrying on from a
    // bare fork, which matters once Qt has threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* window = loadWindow<ProbeWindow>();
    // In a debug build the block must die with this message. In a release build it runs in place,
    // so the checks inside it show that the mismatched handle does nothing.
    EXPECT_DEBUG_DEATH(
        {
            ComboBox wrong = window->control<ComboBox>("按钮1");
            wrong.addItem("x");
            wrong.setText("y");
            EXPECT_FALSE(wrong.exists());
            EXPECT_EQ(wrong.count(), 0);
        },
        "a kind it is not");
    // The "y" written through the wrong handle did not reach the button.
    EXPECT_EQ(window->control("按钮1").text(), gbk("问一下"));
    EXPECT_FALSE(window->control<Timer>("没有").exists()); // a missing control is no fault
}

TEST_F(WindowLayerTest, ADestroyedWindowsWidgetsRaiseNothingBeforeTheyAreDeleted) {
    auto* window = loadWindow<ProbeWindow>();
    window->control<Timer>("时钟1").setInterval(5);
    // The raw widgets are fetched before the window is destroyed, because its handles no longer
    // lead to them afterwards.
    auto* timer = qtWidgetAs<TimerWidget>(window->control("时钟1"));
    QWidget* button = qtWidget(window->control("按钮1"));
    destroyWindow(window); // released now; its widgets go at the next turn of the event loop
    ASSERT_NE(timer, nullptr);
    timer->tick(); // a tick that was already due
    // Had the click reached the window's handler, a message box would have been recorded.
    controlWidgetOf(button)->click();
    EXPECT_TRUE(desktop.messageBoxes.empty());
    settle();
}

TEST_F(WindowLayerTest, OwnedWindowsGoWithTheirOwnerAndModalLoadsReturnOnClose) {
    auto* owner = loadWindow<ProbeWindow>();
    auto* owned = WindowManager::instance().load<ProbeWindow>(owner, false);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 2);
    // Takes the count from 2 to 0 at once, with no turn of the event loop between.
    destroyWindow(owner);
    EXPECT_EQ(WindowManager::instance().liveWindowCount(), 0);

    // A modal load blocks until its window closes, so the closing is queued beforehand. Without
    // allowClose the request would be refused and the load would not return.
    QTimer::singleShot(0, [] {
        if (auto* modal = findWindow<ProbeWindow>()) {
            modal->allowClose = true;
            qtWidget(*modal)->close();
        }
    });
    EXPECT_EQ(loadWindow<ProbeWindow>(nullptr, true), nullptr); // returned after it was closed
}

TEST_F(WindowLayerTest, ProgramMovesAndResizesRaiseTheirEvents) {
    auto* window = loadWindow<ProbeWindow>();
    EXPECT_EQ(window->resizes, 1) << "a window is told its size once it is built";
    window->setLeft(120);
    window->setTop(0);
    window->setHeight(402);
    EXPECT_EQ(window->left(), 120);
    EXPECT_EQ(window->top(), 0);
    EXPECT_EQ(window->height(), 402);
    // One for setLeft and one for setTop. The change of height adds only to the resizes, from 1 to
    // 2.
    EXPECT_EQ(window->moves, 2);
    EXPECT_EQ(window->resizes, 2);
}

// Counts the times a widget is hidden: a native window hidden and shown again is made anew under X11.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ++hides;
        // The base class returns false, so the watched widget still receives the event.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(WindowLayerTest, AlwaysOnTopChangesInPlaceWhereverTheWindowStands) {
    auto* window = loadWindow<ProbeWindow>();
    QWidget* widget = qtWidget(*window);
    // Kept across the changes: the flag has to change on this same native window, not on a
    // replacement.
    const QWindow* native = widget->windowHandle();
    ASSERT_NE(native, nullptr);
    HideCounter counter;
    widget->installEventFilter(&counter);
    // The window is 200 high, so its top goes to 5 - 200 = -195.
    window->setTop(5 - window->height()); // all but 5 rows above the screen
    for (const bool onTop : {true, false, true}) {
        window->setAlwaysOnTop(onTop);
        EXPECT_EQ(window->alwaysOnTop(), onTop);
        EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(window->visible());
        EXPECT_EQ(window->top(), -195);
    }
    EXPECT_EQ(counter.hides, 0);
    // The single move is the setTop above; switching the flag three times added none.
    EXPECT_EQ(window->moves, 1);
}

struct StandingCase {
    const char* name;
    int left;
    int top;
};

void PrintTo(const StandingCase& c, std::ostream* out) {
    *out << c.name;
}

// The probe window is 300 × 200: beyond the top edge 5 rows show, beyond the left edge 5 columns.
const StandingCase kStandingCases[] = {
    {"OnTheScreen", 50, 100},
    {"BeyondTheTopEdge", 50, -195},
    {"BeyondTheLeftEdge", -295, 100},
};

class WindowAtRestTest : public testing::WindowTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(WindowAtRestTest, WritingWhatAlreadyHoldsAsksTheWindowSystemNothing) {
    const StandingCase& c = GetParam();
    auto* window = loadWindow<ProbeWindow>();
    window->setLeft(c.left);
    window->setTop(c.top);
    window->setAlwaysOnTop(true);
    // Both counts are taken after the first round of writes, so only the repeated writes are
    // measured.
    const int moves = window->moves;
    const long requests = windowsystem::requestCount();

    window->setLeft(c.left);
    window->setTop(c.top);
    window->setAlwaysOnTop(true);
    EXPECT_EQ(window->moves, moves);
    EXPECT_EQ(windowsystem::requestCount(), requests);
    EXPECT_EQ(window->left(), c.left);
    EXPECT_EQ(window->top(), c.top);
    EXPECT_TRUE(window->alwaysOnTop());

    // A real change of one row must raise both counts, which shows that the equal counts above
    // mean something.
    window->setTop(c.top + 1);
    EXPECT_EQ(window->moves, moves + 1);
    EXPECT_GT(windowsystem::requestCount(), requests);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowAtRestTest, ::testing::ValuesIn(kStandingCases), testing::caseName<StandingCase>);

} // namespace
} // namespace velmora::platform
