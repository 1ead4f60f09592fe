#pragma once

#include "platform/text/Text.h"
#include "platform/ui/Color.h"
#include "platform/ui/ControlWidget.h"

#include <QPointer>
#include <QWidget>

namespace velmora::platform {

// A reference to a control of a window. It outlives the control safely: once the control or its window is gone it
// no longer exists, reads give empty values and writes do nothing.
class Control {
public:
    Control() = default;
    explicit Control(QWidget* widget)
        : m_widget(widget) {}

    bool exists() const;
    QWidget* widget() const { return exists() ? m_widget.data() : nullptr; }
    ControlWidget* controlWidget() const;
    template <class Kind> Kind* as() const { return dynamic_cast<Kind*>(widget()); }

    std::string name() const;
    int tag() const;

    // The caption or the text, whichever the kind shows.
    Text text() const;
    void setText(const Text& text);
    void appendText(const Text& more);

    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    Color backColor() const;
    void setBackColor(Color color);
    Color textColor() const;
    void setTextColor(Color color);
    Color fillColor() const;
    void setFillColor(Color color);
    Color lineColor() const;
    void setLineColor(Color color);

    bool checked() const;
    void setChecked(bool checked);
    // 0-based; -1 for none.
    int selection() const;
    void setSelection(int index);
    void setPicture(const Bytes& bytes);

    // Timers: the interval in ms, 0 stopped.
    int interval() const;
    void setInterval(int milliseconds);

    // Combo boxes.
    void comboClear();
    void comboAddItem(const Text& text, int data = 0);
    Text comboItemText(int index) const;
    int comboItemData(int index) const;
    int comboCount() const;

    // Roll-up menus: items numbered from 0 across the menu.
    // -1 removes every item.
    void rollMenuRemoveItems(int group);
    void rollMenuAddItem(const Text& caption, int group, int picture, int enabled, int value);
    // The item the user clicked last; -1 for none.
    int rollMenuClickedItem() const;
    int rollMenuItemValue(int index) const;
    Text rollMenuItemCaption(int index) const;
    int rollMenuItemCount() const;

    // Advanced tabs: the row of page headers.
    bool tabHeadersShown() const;
    void setTabHeadersShown(bool shown);

    // Status bars: parts numbered from 0.
    Text statusBarPartText(int part) const;
    void setStatusBarPartText(int part, const Text& text);

    // Toolbars: the tool-tip of the button at a position (separators counted); empty for a separator.
    Text toolBarButtonTip(int position) const;

    // Hyperlinks: the address the link opens.
    Text linkAddress() const;
    void setLinkAddress(const Text& address);

    // Gives the control the keyboard focus.
    void focus();

    // What a user's click does: the same events, through the same handlers.
    void click();

    friend bool operator==(const Control& a, const Control& b) { return a.m_widget == b.m_widget; }

private:
    QPointer<QWidget> m_widget;
};

} // namespace velmora::platform
