/*
 * Runs the Qt print dialog on a high-resolution printer and, on acceptance, hands that printer to
 * a printing Graphics; a function set through SubstitutePrinterDialog answers instead.
 */
#include "platform/PrinterDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace platform {

namespace {

PrinterDialogStandIn& StandIn() {
    static PrinterDialogStandIn standIn;
    return standIn;
}

} // namespace

std::unique_ptr<Graphics> OpenPrinterDialog() {
    if (StandIn())
        return StandIn()();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    // On cancel the printer is destroyed with its unique_ptr.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return Graphics::Printing(std::move(printer));
}

void SubstitutePrinterDialog(PrinterDialogStandIn standIn) {
    StandIn() = std::move(standIn);
}

} // namespace platform
