/*
 * Tests Picture::Open, which loads an image from a FolderItem and returns a shared Picture, or
 * null when the file holds no image. A temporary folder owned by the fixture holds the files: File
 * names a file in it and WriteBytes writes raw contents. The cases cover PNG and TIFF with partial
 * alpha, content whose format differs from the extension, files that hold no image, and a nil
 * FolderItem that throws.
 */
#include "platform/Picture.h"

#include "platform/RuntimeException.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::FolderItem;
using platform::Picture;

namespace {

class PictureTest : public testing::Test {
  protected:
    FolderItem File(const QString& name) const {
        return FolderItem(m_dir.filePath(name).toStdString());
    }

    void WriteBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(PictureTest, OpensPngAndTiffWithTheirSizeAndTranslucentPixels) {
    const QColor translucent(200, 100, 50, 128);
    // Both formats get the same 7 by 3 image with alpha 128 in every pixel, so reading the corner
    // pixel at (6, 2) checks both the size and the alpha.
    for (const QString name : {"slice.tiff", "art.png"}) {
        SCOPED_TRACE(name.toStdString());
        QImage image(7, 3, QImage::Format_ARGB32);
        image.fill(translucent);
        ASSERT_TRUE(image.save(m_dir.filePath(name)));

        const std::shared_ptr<Picture> picture = Picture::Open(File(name));

        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 7);
        EXPECT_EQ(picture->Height(), 3);
        // TIFF stores premultiplied colour, so a channel may round by one.
        const QColor pixel = picture->Image().pixelColor(6, 2);
        EXPECT_EQ(pixel.alpha(), translucent.alpha());
        EXPECT_NEAR(pixel.red(), translucent.red(), 1);
        EXPECT_NEAR(pixel.green(), translucent.green(), 1);
        EXPECT_NEAR(pixel.blue(), translucent.blue(), 1);
    }
}

TEST_F(PictureTest, OpensAnImageWhoseExtensionNamesAnotherFormat) {
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // PNG content is saved under a .tiff name, so Open has to detect the format from the bytes,
    // not from the extension.
    ASSERT_TRUE(image.save(m_dir.filePath("art.tiff"), "PNG"));

    const std::shared_ptr<Picture> picture = Picture::Open(File("art.tiff"));

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 5);
    EXPECT_EQ(picture->Height(), 4);
}

TEST_F(PictureTest, FileThatHoldsNoImageGivesNoPicture) {
    WriteBytes("empty.png", {});
    WriteBytes("garbage.tiff", QByteArray(64, '\x5a'));
    WriteBytes("truncated.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A folder with an image name covers a path that exists but is not a regular file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.png"));

    for (const QString name :
         {"missing.png", "empty.png", "garbage.tiff", "truncated.png", "folder.png"}) {
        SCOPED_TRACE(name.toStdString());
        // Every name, including one that does not exist, gives null rather than an exception.
        EXPECT_EQ(Picture::Open(File(name)), nullptr);
    }
}

TEST_F(PictureTest, NilFileRaisesNilObjectException) {
    // Only a nil FolderItem throws; an unreadable path gives null instead.
    EXPECT_THROW(Picture::Open(FolderItem()), platform::NilObjectException);
}

} // namespace
