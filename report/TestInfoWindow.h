#pragma once

#include "platform/ui/Window.h"

namespace velmora::report {

// The form for a test report or a suggestion about one project of the service.
class TestInfoWindow : public platform::Window {
public:
    TestInfoWindow();
};

// Opens the form for the project with that number, modal and with no owner; returns when the form is closed.
void openTestInfoForm(const platform::Text& itemNumber);

} // namespace velmora::report
