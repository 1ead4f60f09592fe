/*
 * Checks that the program start deletes the temporaries of interrupted saves and nothing else. The
 * test plants both kinds of file in the program folder, runs programEntry with a posted task that
 * closes the login window, then looks at what is left on disk.
 */
#include "login/LoginWindow.h"
#include "platform/files/FileSystem.h"
#include "platform/net/UiThread.h"
#include "platform/ui/WindowManager.h"
#include "startup/ProgramEntry.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

namespace velmora::startup {
namespace {

using StartTest = testing::WindowTest;

TEST_F(StartTest, TheStartRemovesWhatInterruptedSavesOfTheProgramsFilesLeft) {
    const char* strays[] = {"sys_vlm.xdb.velmora-save.gblAHa", "sys_temp.xdb.velmora-save.DPnkEE",
                            "color.ini.velmora-save.x1Y2z3", "db.xdb.velmora-save.j1K2l3",
                            "db_temp.xdb.velmora-save.m4N5o6"};
    // Each name meets half of the condition: the first has the save suffix on a file that is not
    // the program's, the second is a program file without that suffix.
    const char* kept[] = {"notes.txt.velmora-save.gblAHa", "sys_vlm.xdb.backup"};
    for (const char* name : strays)
        ASSERT_TRUE(platform::writeFileBytes(programPath(name), "half a save"));
    for (const char* name : kept)
        ASSERT_TRUE(platform::writeFileBytes(programPath(name), "someone else's"));

    // The start window goes as soon as the message loop runs, which then ends.
    platform::postToUiThread([] { platform::destroyWindow(platform::findWindow<login::LoginWindow>()); });
    EXPECT_EQ(programEntry(), 0);

    for (const char* name : strays)
        EXPECT_FALSE(platform::fileExists(programPath(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(platform::fileExists(programPath(name))) << name;
}

} // namespace
} // namespace velmora::startup
