#pragma once

// Printing into a PDF file, and reading the file back with poppler's tools.

#include "tests/support/PdfPrinter.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// Runs a poppler tool and gives its standard output.
inline QByteArray Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}
