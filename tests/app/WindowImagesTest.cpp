// The image caches live for the whole process. A test that needs an accessor
// not loaded yet has that accessor to itself, and every image that a test
// lets load is the file of the accessor's name, so the tests pass in any order.

#include "app/windows/WindowImages.h"

#include "app/TarvikHUD.h"
#include "platform/RuntimeException.h"
#include "tests/support/TestApplication.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

using platform::FolderItem;
using platform::NilObjectException;

namespace {

// One row per image accessor: the function to call and the file in Resources that it must read.
struct Accessor {
    WindowImage (*load)();
    const char* fileName;
    // A test of its own needs it not loaded yet, and checks what it loads.
    bool testedAlone = false;
};

// Row order fixes each file's test width: row i, counted from 0, gets width i + 1. Rows marked
// true are loaded first by their own tests, because the caches last for the whole process.
const Accessor kAccessors[] = {
    {butleftactive, "but-left-active.tiff"},
    {butleftpush, "but-left-push.tiff"},
    {butmiddleactive, "but-middle-active.tiff"},
    {butmiddlepush, "but-middle-push.tiff", true},
    {butrightactive, "but-right-active.tiff"},
    {butrightpush, "but-right-push.tiff"},
    {hudpopupleftactive, "hud-popup-left-active.tiff"},
    {hudpopupleftpush, "hud-popup-left-push.tiff"},
    {hudpopupmiddleactive, "hud-popup-middle-active.tiff"},
    {hudpopupmiddlepush, "hud-popup-middle-push.tiff", true},
    {hudpopuprightactive, "hud-popup-right-active.tiff"},
    {hudpopuprightpush, "hud-popup-right-push.tiff"},
    {closebuttonHUD, "closebuttonHUD.png"},
    {dropzonemask, "dropzonemask.png", true},
    {dropzone, "dropzone.png", true},
};

// Each file gets an image as wide as its place in the table, so a width tells
// which file an accessor read.
int WidthFor(const QString& fileName) {
    // A linear search over the table. Adding 1 keeps every width above 0, so the 0 returned for an
    // unknown name matches no image written here.
    for (std::size_t index = 0; index < std::size(kAccessors); ++index)
        if (fileName == kAccessors[index].fileName)
            return static_cast<int>(index) + 1;
    ADD_FAILURE() << "no accessor for " << fileName.toStdString();
    return 0;
}

// The image of the file that the accessor is named for.
void ExpectImageOf(const WindowImage& image, const QString& fileName) {
    // The ASSERT returns only from this helper. The calling test goes on after a null image.
    ASSERT_NE(image, nullptr) << fileName.toStdString();
    EXPECT_EQ(image->Width(), WidthFor(fileName)) << fileName.toStdString();
}

// X.app/Contents/MacOS/TarvikHUD in a temporary folder, with or without
// Contents/Resources.
class Bundle {
  public:
    // The temporary folder and everything in it go away with the Bundle. Leaving out Resources
    // lets a test add it after a first load.
    explicit Bundle(bool withResources = true) {
        QDir(m_root.path()).mkpath("X.app/Contents/MacOS");
        if (withResources)
            AddResources();
    }

    FolderItem Executable() const { return Item("X.app/Contents/MacOS/TarvikHUD"); }

    void AddResources() const { QDir(m_root.path()).mkpath("X.app/Contents/Resources"); }

    // Writes a gray image two pixels high, as PNG or TIFF chosen by the name's extension. The
    // one-argument form takes its width from the table.
    void PutImage(const QString& fileName, int width) const {
        QImage image(width, 2, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(Path(fileName), fileName.endsWith(".png") ? "PNG" : "TIFF"));
    }
    void PutImage(const QString& fileName) const { PutImage(fileName, WidthFor(fileName)); }

    // Writes raw bytes in place of an image, for files that exist but cannot be read as one.
    void PutBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(Path(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The result of the removal is ignored, so removing a file that is not there is not an error.
    void Remove(const QString& fileName) const { QFile::remove(Path(fileName)); }

  private:
    QString Path(const QString& fileName) const {
        return m_root.filePath("X.app/Contents/Resources/" + fileName);
    }
    FolderItem Item(const QString& relative) const {
        return FolderItem(m_root.filePath(relative).toStdString());
    }

    QTemporaryDir m_root;
};

// The Resources folder of the bundle that the build made.
QDir BuiltResources() {
    // With no bundle named, this returns a default QDir after recording the failure, so the checks
    // that follow fail instead of the test stopping here.
    const std::filesystem::path contents = BuiltBundleContents();
    if (contents.empty()) {
        ADD_FAILURE() << "the build names no bundle";
        return QDir();
    }
    return QDir(QString::fromStdString((contents / "Resources").string()));
}

// The first load caches the image. Rewriting the file at width 40 and then removing it both leave
// the accessor returning the same pointer, with the original width of 1.
TEST(WindowImages, LoadedImageIsKeptForTheProcessAndItsFileNotReadAgain) {
    Bundle bundle;
    TestApplication<TarvikHUD> app(bundle.Executable());
    bundle.PutImage("but-left-active.tiff");

    const WindowImage first = butleftactive();
    ASSERT_NE(first, nullptr);
    bundle.PutImage("but-left-active.tiff", 40);
    EXPECT_EQ(butleftactive(), first);
    bundle.Remove("but-left-active.tiff");
    EXPECT_EQ(butleftactive(), first);
    EXPECT_EQ(first->Width(), WidthFor("but-left-active.tiff"));
}

// A miss is not cached. Two calls give null, and once the file appears the next call loads it and
// then keeps it.
TEST(WindowImages, MissingFileGivesNoImageUntilItIsPutBack) {
    Bundle bundle;
    TestApplication<TarvikHUD> app(bundle.Executable());

    EXPECT_EQ(dropzone(), nullptr);
    EXPECT_EQ(dropzone(), nullptr);
    bundle.PutImage("dropzone.png");
    const WindowImage loaded = dropzone();
    ExpectImageOf(loaded, "dropzone.png");
    bundle.Remove("dropzone.png");
    EXPECT_EQ(dropzone(), loaded);
}

// Three unreadable contents: empty, 300 repeats of one byte, and an 11-byte string. Each gives
// null, and the next call reads the file again.
TEST(WindowImages, FileWithoutReadableImageGivesNoImageAndIsTriedAgain) {
    Bundle bundle;
    TestApplication<TarvikHUD> app(bundle.Executable());
    const QByteArray unreadable[] = {{}, QByteArray(300, '\x7f'), QByteArray("II*\0garbage", 11)};

    for (const QByteArray& bytes : unreadable) {
        bundle.PutBytes("hud-popup-middle-push.tiff", bytes);
        EXPECT_EQ(hudpopupmiddlepush(), nullptr) << bytes.size() << " bytes";
    }
    bundle.PutImage("hud-popup-middle-push.tiff");
    ExpectImageOf(hudpopupmiddlepush(), "hud-popup-middle-push.tiff");
}

// The bundle starts without Resources. The later successful load shows that the folder is looked
// up again at each load, not kept from the first miss.
TEST(WindowImages, ResourcesFolderIsLookedUpAtEveryLoad) {
    Bundle bundle(false);
    TestApplication<TarvikHUD> app(bundle.Executable());

    EXPECT_EQ(dropzonemask(), nullptr);
    bundle.AddResources();
    bundle.PutImage("dropzonemask.png");
    ExpectImageOf(dropzonemask(), "dropzonemask.png");
}

// Three setups without a usable path: no application object, an empty FolderItem, and an
// executable at the root with no parent above its folder. Each throws, and the last load still
// reads the file, so nothing was cached by the throws.
TEST(WindowImages, ApplicationWithoutBundlePathRaisesNilObjectAndCachesNothing) {
    ASSERT_EQ(App(), nullptr);
    EXPECT_THROW(butmiddlepush(), NilObjectException) << "no application object";
    {
        TestApplication<TarvikHUD> app{FolderItem()};
        EXPECT_THROW(butmiddlepush(), NilObjectException) << "no executable file";
    }
    {
        TestApplication<TarvikHUD> app{FolderItem("/TarvikHUD")};
        EXPECT_THROW(butmiddlepush(), NilObjectException) << "no parent of the MacOS folder";
    }

    Bundle bundle;
    TestApplication<TarvikHUD> app(bundle.Executable());
    bundle.PutImage("but-middle-push.tiff");
    ExpectImageOf(butmiddlepush(), "but-middle-push.tiff");
}

// Reads the real resources from the build, not a test bundle. The drop zone images are 240 square.
TEST(WindowImages, ImagesInTheBuiltBundleHaveTheSizesTheWindowsDrawThemAt) {
    const QDir resources = BuiltResources();
    struct Size {
        const char* fileName;
        int width;
        int height;
    };
    const Size sizes[] = {
        {"but-left-active.tiff", 10, 20},
        {"but-left-push.tiff", 10, 20},
        {"but-middle-active.tiff", 1, 20},
        {"but-middle-push.tiff", 1, 20},
        {"but-right-active.tiff", 9, 20},
        {"but-right-push.tiff", 9, 20},
        {"hud-popup-left-active.tiff", 6, 20},
        {"hud-popup-left-push.tiff", 6, 20},
        {"hud-popup-middle-active.tiff", 1, 20},
        {"hud-popup-middle-push.tiff", 1, 20},
        {"hud-popup-right-active.tiff", 19, 20},
        {"hud-popup-right-push.tiff", 19, 20},
        {"closebuttonHUD.png", 37, 38},
        {"dropzonemask.png", 240, 240},
        {"dropzone.png", 240, 240},
    };

    for (const Size& size : sizes) {
        const QImage image(resources.filePath(size.fileName));
        EXPECT_EQ(image.size(), QSize(size.width, size.height)) << size.fileName;
    }
}

// The mask shows the artwork inside the window's dark rounded square only,
// and the artwork, drawn a second time without its mask, keeps to it too and
// leaves the label's band free.
TEST(WindowImages, DropZoneArtworkStaysInsideItsMaskAndClearOfTheLabel) {
    // Treats mask pixels as gray values from 0 to 255. The label band checked here, x from 46 to
    // 209 and y from 116 to 155, is the label canvas rectangle (23, 58, 82, 20) doubled for the
    // 240-pixel image.
    const QDir resources = BuiltResources();
    const QImage art =
        QImage(resources.filePath("dropzone.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage mask =
        QImage(resources.filePath("dropzonemask.png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(art.isNull());
    ASSERT_FALSE(mask.isNull());

    EXPECT_EQ(qGray(mask.pixel(127, 130)), 255) << "centre of the square";
    for (const QPoint corner : {QPoint(0, 0), QPoint(20, 22), QPoint(239, 239), QPoint(17, 130)})
        EXPECT_EQ(qGray(mask.pixel(corner)), 0) << corner.x() << "," << corner.y();

    int strayPixels = 0;
    int labelBandAlpha = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const int alpha = qAlpha(art.pixel(x, y));
            // Any artwork pixel with alpha where the mask is black counts as stray.
            if (qGray(mask.pixel(x, y)) == 0 && alpha != 0)
                ++strayPixels;
            if (x >= 46 && x < 210 && y >= 116 && y < 156)
                labelBandAlpha = std::max(labelBandAlpha, alpha);
        }
    EXPECT_EQ(strayPixels, 0);
    EXPECT_LT(labelBandAlpha, 80) << "line work under the label";
}

// Every file is written, but accessors marked testedAlone are not called, so their own tests still
// find them unloaded.
TEST(WindowImages, EachAccessorLoadsTheFileOfItsName) {
    Bundle bundle;
    TestApplication<TarvikHUD> app(bundle.Executable());
    for (const Accessor& accessor : kAccessors)
        bundle.PutImage(accessor.fileName);

    for (const Accessor& accessor : kAccessors)
        if (!accessor.testedAlone)
            ExpectImageOf(accessor.load(), accessor.fileName);
}

} // namespace
