#pragma once

// The framework's print dialog. It offers the system's printers (through
// CUPS) and printing to a PDF file.

#include "platform/Graphics.h"

#include <functional>
#include <memory>

namespace platform {

// Shows the print dialog, with no page setup and no parent window, and
// gives the chosen printer's Graphics, or nullptr when the user cancels.
// The print job ends when the Graphics goes.
std::unique_ptr<Graphics> OpenPrinterDialog();

// Tests answer the dialog in place of the user, for example with a PDF
// printer or nullptr; an empty function restores the real dialog.
using PrinterDialogStandIn = std::function<std::unique_ptr<Graphics>()>;
void SubstitutePrinterDialog(PrinterDialogStandIn standIn);

} // namespace platform
