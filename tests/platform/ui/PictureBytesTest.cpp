/*
 * Checks that decoding picture bytes gives the same image as Qt's own format detection, for
 * bundled artwork and for a small sample encoded in several formats. It also checks that bytes
 * without a usable picture give a null image instead of a failure.
 */
#include "platform/ui/PictureBytes.h"

#include "platform/files/Resources.h"
#include "tests/support/PngBytes.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora::platform {
namespace {

QImage sample() {
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    // One differing pixel in the last corner makes a flipped or shifted result unequal to the
    // right one.
    picture.setPixel(4, 2, qRgb(0, 90, 200));
    return picture;
}

TEST(PictureBytes, EveryFormatTheArtworkAndTheServiceUseDecodesAsQtWouldRecogniseIt) {
    std::vector<std::pair<std::string, Bytes>> files = {{"about.gif", resourceBytes("about.gif")},
                                                        {"tray.ico", resourceBytes("tray.ico")},
                                                        {"busy.bmp", resourceBytes("busy.bmp")},
                                                        {"banner.png", resourceBytes("banner.png")}};
    for (const char* format : {"PNG", "JPEG", "BMP", "ICO", "PPM"})
        files.emplace_back(format, testing::pictureFileBytes(sample(), format));
    for (const auto& [name, bytes] : files) {
        const QImage recognised = QImage::fromData(QByteArray::fromStdString(bytes));
        // Without this check, two null images would compare equal and a format that neither side
        // can decode would pass.
        ASSERT_FALSE(recognised.isNull()) << name;
        EXPECT_EQ(pictureImage(bytes), recognised) << name;
        EXPECT_EQ(picturePixmap(bytes).toImage(), QPixmap::fromImage(recognised).toImage()) << name;
    }
}

TEST(PictureBytes, BytesThatHoldNoPictureGiveANullPicture) {
    // Several of these begin like a real PNG, JPEG or BMP file, so recognising the first bytes is
    // not enough: the decoding itself has to fail cleanly.
    for (const Bytes& bytes : {Bytes(), Bytes("\x89PNG\r\n\x1A\n broken", 16), Bytes("\xFF\xD8\xFF", 3),
                               Bytes("BM, but no bitmap"), Bytes("text")})
        EXPECT_TRUE(pictureImage(bytes).isNull()) << bytes;
}

} // namespace
} // namespace velmora::platform
