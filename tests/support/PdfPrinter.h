#pragma once

// A printer that prints into a PDF file, as the print dialog would give it.

#include "platform/Graphics.h"

#include <QPrinter>
#include <filesystem>
#include <memory>

inline std::unique_ptr<platform::Graphics> PdfPrinter(const std::filesystem::path& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(file.string()));
    return platform::Graphics::Printing(std::move(printer));
}
