#pragma once

#include "platform/ui/Color.h"

#include <span>
#include <string_view>

namespace velmora::platform {

struct ControlDesign;
struct ControlParent;
class ControlWidget;

// The kind of a design row: its name and the function that makes its control. Each control kind owns its
// descriptors (ComboBox::kEditable, Timer::kType, ...; platform/ui/controls), so a new kind adds no line here.
struct ControlType {
    std::string_view name;
    ControlWidget* (*create)(const ControlDesign& design, ControlParent& parent) = nullptr;
};

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One row of a window's design table. Texts are UTF-8 as written in the source.
struct ControlDesign {
    std::string_view name;
    ControlType kind;        // none: a label
    std::string_view parent; // "" for the window itself
    int page = 0;            // the page, when the parent is a tab control
    Place place;
    std::string_view caption;
    int tag = 0;
    Color back = kNoColor;
    Color fore = kNoColor;
    Color fill = kNoColor; // shapes
    Color line = kNoColor; // shapes
    bool visible = true;
    bool enabled = true;
    // Kind-specific contents, one entry per line: combo items, tab pages, list-view columns ("caption|width") and
    // rows (cells separated by "|"), roll-up menu groups ("[name]") and items, status bar parts ("text|width"),
    // toolbar positions ("-", "tool-tip|icon file" or "tool-tip|icon file|caption").
    std::string_view items;
    std::string_view rows;
    int interval = 0; // timers, in ms; 0 stopped
};

// A menu entry: a top-level menu when parent is empty, otherwise an item of the named menu.
struct MenuDesign {
    std::string_view name;
    std::string_view parent;
    std::string_view caption; // "-" for a separator
    bool onMenuBar = true;    // false for pop-up menus such as a tray menu
};

struct WindowDesign {
    std::string_view caption;
    int width = 0; // outer size, frame included
    int height = 0;
    int left = 50;
    int top = 50;
    Color back = kNoColor;
    std::span<const ControlDesign> controls;
    std::span<const MenuDesign> menus;
    // The frame the outer size includes: a normal caption bar, or a thin one for a tool window.
    int captionHeight = 26;
    int frameBorder = 3;
};

} // namespace velmora::platform
