/*
 * Shows that a new kind of control needs no more than a widget, a handle class and a descriptor
 * with a create function. The design names the descriptor, the window calls create through it, and
 * the typed handle then reaches the widget behind the name. A click runs from the handle to the
 * widget, which counts it and raises an event that the window's handler records.
 */
#include "platform/ui/ControlWidget.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "tests/support/WindowTest.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A control kind of its own, made the way every kind is: a widget and a handle with its descriptor. Nothing of
// the window layer knows it.
class CounterWidget : public QLabel, public ControlWidget {
public:
    explicit CounterWidget(QWidget* parent)
        : QLabel(parent) {}
    QWidget* widget() override { return this; }
    void click() override {
        // Counting comes before the event, so the handler receives the new total: a counter that
        // starts at 5 reports 6 on its first click.
        ++count;
        raiseEvent(Event::Clicked, {count});
    }
    int count = 0;
};

class Counter : public Control {
    static ControlWidget* create(const ControlDesign& design, ControlParent& parent) {
        auto* counter = new CounterWidget(parent.widget);
        // The design's interval field serves here as the starting count.
        counter->count = design.interval;
        return counter;
    }

public:
    static constexpr ControlType kType{"counter", &create};

    Counter() = default;
    explicit Counter(const Control& control)
        : Control(ofKind<CounterWidget>(control)) {}
    int count() const {
        // The cast is unchecked and relies on the handle holding nothing but a CounterWidget; a
        // handle without a widget counts as 0.
        const auto* counter = static_cast<CounterWidget*>(controlWidget());
        return counter ? counter->count : 0;
    }
};

constexpr ControlDesign kCounterControls[] = {
    {.name = "计数1", .kind = Counter::kType, .place = {10, 10, 40, 20}, .interval = 5},
};

class CounterWindow : public Window {
public:
    CounterWindow()
        : Window(WindowDesign{.caption = "计数", .width = 120, .height = 80, .controls = kCounterControls}) {
        on("计数1", Event::Clicked, &CounterWindow::onCounted);
    }
    std::vector<int> counted;

private:
    void onCounted(const EventArgs& args) { counted.push_back(args.a); }
};

using ControlKindTest = testing::WindowTest;

TEST_F(ControlKindTest, AKindOfItsOwnIsBuiltFromTheDesignAndAskedForByName) {
    auto* window = loadWindow<CounterWindow>();
    ASSERT_NE(window, nullptr);
    Counter counter = window->control<Counter>("计数1");
    EXPECT_EQ(counter.count(), 5);
    EXPECT_EQ(counter.left(), 10);
    ASSERT_NE(qtWidgetAs<CounterWidget>(counter), nullptr);
    counter.click();
    EXPECT_EQ(counter.count(), 6);
    EXPECT_EQ(window->counted, std::vector<int>{6});
}

} // namespace
} // namespace velmora::platform
