/*
 * Checks which font a notice's title gets when the face asked for is installed and when it is not.
 * A helper shows a notice, reads the font of its title label and closes the notice again. The test
 * runs it once with a face the machine lacks and once with an installed one.
 */
#include "platform/ui/NoticePopup.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace velmora::platform {
namespace {

// The notice's title and body in the face asked for, `family`; the title label's font.
QFont titleFontAskingFor(const QString& family) {
    NoticeRequest request;
    request.title = "欢迎"_gbk;
    request.titleFont = fromQString(family);
    request.body = "body";
    request.bodyFont = fromQString(family);
    // The caller owns the popup that show returns. The font is returned by value, so it stays
    // valid after the popup is destroyed at the end of the function.
    const std::unique_ptr<NoticePopup> popup(NoticePopup::show(request));
    const QList<QLabel*> labels = popup->findChildren<QLabel*>();
    return labels.isEmpty() ? QFont() : labels.first()->font();
}

TEST(NoticePopup, TakesTheFaceAskedForWhereInstalledAndOtherwiseTheApplicationsWithoutNamingTheMissingOne) {
    const QString applicationFace = QApplication::font().family();
    // This stays empty when the application's face is the only public one installed, and the loop
    // below then skips the "installed" case.
    QString otherInstalled;
    for (const QString& family : QFontDatabase::families())
        if (family != applicationFace && !QFontDatabase::isPrivateFamily(family))
            otherInstalled = family;
    const QString missing = QStringLiteral("宋体");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing)) << "this machine has the face the test takes as missing";

    const struct {
        const char* name;
        QString asked;
        QString expectedFirst;
    } cases[] = {{"missing", missing, applicationFace}, {"installed", otherInstalled, otherInstalled}};
    for (const auto& c : cases) {
        if (c.asked.isEmpty())
            continue;
        const QFont font = titleFontAskingFor(c.asked);
        ASSERT_FALSE(font.families().isEmpty()) << c.name;
        EXPECT_EQ(font.families().first(), c.expectedFirst) << c.name;
        EXPECT_EQ(font.family(), c.expectedFirst) << c.name;
        // A missing face named at all would send the font lookup to the system's substitutes.
        EXPECT_FALSE(font.families().contains(missing)) << c.name;
    }
}

} // namespace
} // namespace velmora::platform
