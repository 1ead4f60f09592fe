/*
 * Checks the colour file: its exact text, that it is put in place in one go, and what is read when
 * it is oversized or cannot be written. Each test works in the fixture's own folder, and what goes
 * in through ColorScheme::write is read back by key.
 */
#include "app/ColorScheme.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "tests/support/FileModes.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace velmora::app {
namespace {

using ColorSchemeTest = testing::WindowTest;

// How often a file of the folder was put in place (linked in or renamed over) while `change` ran.
int timesPutInPlace(const std::string& folder, const std::string& name, const std::function<void()>& change) {
    // Non-blocking, so the read loop ends once the queued events are used up and does not wait for
    // more. The watch is set before `change` runs, as earlier events are not reported.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        return -1;
    change();
    int count = 0;
    // Aligned because the bytes are read in place as inotify_event structures.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(watch, buffer, sizeof(buffer))) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && name == event->name)
                ++count;
            // `len` includes the zero bytes that pad the name, so this lands on the next event.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return count;
}

TEST_F(ColorSchemeTest, TheThreeColoursGoInOneWriteAndReadBack) {
    const int writes = timesPutInPlace(folder.path().toStdString(), "color.ini",
                                       [] { ColorScheme::write(0x00fff6eb, 0x00fffbf7, 0x00c6a487); });
    EXPECT_EQ(writes, 1);
    // The colours are stored as decimal numbers: 0x00fff6eb is 16774891.
    EXPECT_EQ(platform::readFileBytes(ColorScheme::filePath()),
              "[face]\r\nbg=16774891\r\nfg=16776183\r\nln=13018247\r\n");
    EXPECT_EQ(ColorScheme::read("bg"), 16774891u);
    EXPECT_EQ(ColorScheme::read("ln"), 13018247u);
}

TEST_F(ColorSchemeTest, AHugeFileReadsAsNoColourAndTheNextStartWritesItAnew) {
    ASSERT_TRUE(platform::writeFileBytes(ColorScheme::filePath(),
                                         "[face]\r\nbg=123\r\n" + std::string(1024 * 1024, ';') + "\r\n"));
    // The bg=123 near the top is not used either: a file beyond the size limit counts as having no
    // colours at all.
    EXPECT_EQ(ColorScheme::read("bg"), 0u);
    ColorScheme::write(0x00fff6eb, 0x00fffbf7, 0x00c6a487);
    EXPECT_EQ(ColorScheme::read("bg"), 16774891u);
    EXPECT_LT(platform::readFileBytes(ColorScheme::filePath())->size(), 100u);
}

TEST_F(ColorSchemeTest, ColoursTheFileCouldNotTakeAreReadAsMeantUntilItTakesSome) {
    {
        testing::UnwritableFolder readOnly(folder.path().toStdString());
        // Some accounts, such as root, can write regardless of folder modes, and then there is no
        // failure to test.
        if (!readOnly.writesFail())
            GTEST_SKIP() << "this process can write in any folder";
        EXPECT_FALSE(ColorScheme::write(0x00fff6eb, 0x00fffbf7, 0x00c6a487));
        EXPECT_EQ(ColorScheme::read("bg"), 0x00fff6ebu);
        EXPECT_EQ(ColorScheme::read("fg"), 0x00fffbf7u);
        EXPECT_EQ(ColorScheme::read("ln"), 0x00c6a487u);
    }
    // The folder is writable again once the block has ended. A successful write must replace the
    // colours remembered from the failed one, so fg reads as 2.
    EXPECT_TRUE(ColorScheme::write(1, 2, 3));
    EXPECT_EQ(ColorScheme::read("fg"), 2u);
}

} // namespace
} // namespace velmora::app
