#pragma once

#include "app/CatalogEntry.h"
#include "platform/ui/controls/RollMenu.h"

namespace velmora::mainwindow {

using platform::Text;

class MainWindow;

// A click on a category menu's item: starts the product's program when it is free (a price below 2) or owned,
// says where to download it when the program file is missing, and otherwise offers the product's shop page.
// Works on a copy of the entry it found, so a catalogue refresh meanwhile changes nothing of it.
void launchSoftware(MainWindow& window, const platform::RollMenu& menu);

// Asks whether to order the product and, on Yes, opens its shop page in the browser.
void offerSoftwareOrder(MainWindow& window, const app::CatalogEntry& entry);

// The program's path in the client's folder, its arguments, the member's name, the login type's key and "0",
// joined by single blanks.
Text catalogProgramCommandLine(const app::CatalogEntry& entry);

} // namespace velmora::mainwindow
