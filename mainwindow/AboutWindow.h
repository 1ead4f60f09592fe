#pragma once

#include "platform/ui/Window.h"

namespace velmora::mainwindow {

// The product's about box.
class AboutWindow : public platform::Window {
public:
    AboutWindow();
};

// Opens the about box, with no owner and not modal, for the product's title, its supported systems, its build
// number and its database version.
void showAboutBox(const platform::Text& title, const platform::Text& systems, const platform::Text& build,
                  const platform::Text& dbVersion);

} // namespace velmora::mainwindow
