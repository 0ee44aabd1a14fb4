// Draws the window images and writes them into the folder given as the only
// argument (the repository's resources/).

#include "ImageSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <cstdio>

namespace {

bool Write(const QDir& folder, const NamedImage& named) {
    QImageWriter writer(folder.filePath(named.fileName));
    // Straight alpha keeps the TIFF slices' edges as drawn.
    const QImage image = named.image.hasAlphaChannel()
                             ? named.image.convertToFormat(QImage::Format_ARGB32)
                             : named.image;
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (const NamedImage& named : DrawImageSet())
        written = Write(folder, named) && written;
    return written ? 0 : 1;
}
