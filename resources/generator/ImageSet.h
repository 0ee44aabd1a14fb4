#pragma once

// The fifteen window images under the file names the application loads.

#include <QImage>
#include <QString>
#include <vector>

struct NamedImage {
    QString fileName;
    QImage image;
};

std::vector<NamedImage> DrawImageSet();
