// The inspector's three commands: the report kind, Print and Export. Each
// runs to its end within the one press of its control; what the inspector
// closed meanwhile or a later press replaced is dropped.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "engine/GlobalProperties.h"
#include "engine/ReportRun.h"
#include "platform/FolderItem.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/PrinterDialog.h"
#include "platform/RuntimeException.h"
#include "platform/SaveAsDialog.h"
#include "platform/TextOutputStream.h"

#include <memory>

using platform::Canvas;
using platform::EqualsIgnoringCase;
using platform::MenuItem;
using platform::String;

namespace {

const String kBasicInfo = U"Basic Info";
const String kExtendedInfo = U"Extended Info";

// Writes the text in one piece. The stream writes beside the file and puts
// the text in place only on a good close, so a failure leaves an earlier
// file at that place whole.
bool WrittenWhole(const platform::FolderItem& file, const String& text) {
    const std::unique_ptr<platform::TextOutputStream> stream =
        platform::TextOutputStream::Create(file);
    if (!stream)
        return false;
    try {
        stream->Write(text);
        stream->Close();
    } catch (const platform::IOException&) {
        return false;
    }
    return true;
}

} // namespace

bool HUDwindow::Flash(Canvas& control, bool& pressed) {
    TarvikHUD* app = App();
    platform::Need(app, "no application object");
    pressed = true;
    control.Invalidate(true);
    app->DoEvents(50);
    pressed = false;
    control.Invalidate(true);
    app->DoEvents(5);
    return !IsClosed();
}

bool HUDwindow::Canvas1_MouseDown(Canvas& control, int, int) {
    PopupPressed = true;
    control.Invalidate(true);
    MenuItem base;
    base.Append(std::make_unique<MenuItem>(kBasicInfo));
    base.Append(std::make_unique<MenuItem>(kExtendedInfo));
    base.Item(EqualsIgnoringCase(ActiveItem, kBasicInfo) ? 0 : 1)->SetChecked(true);
    const MenuItem* chosen = base.PopUp(Left() + 20, Top() + 12);
    PopupPressed = false;
    control.Invalidate(true);
    if (chosen)
        ActiveItem = chosen->Text();
    const int request = ++m_reportRequests;
    GlobalMethodes::ReadMediaFile(Title(), !EqualsIgnoringCase(ActiveItem, kBasicInfo));
    // A later press, or a close, while the tool ran.
    if (request != m_reportRequests || IsClosed())
        return false;
    TextArea1().SetText(GlobalProperties::DataTekst);
    return false;
}

bool HUDwindow::Canvas2_MouseDown(Canvas& control, int, int) {
    if (!Flash(control, PrintPressed))
        return false;
    const std::unique_ptr<platform::Graphics> g = platform::OpenPrinterDialog();
    if (!g)
        return false;
    platform::StyledTextPrinter printer = TextArea1().StyledTextPrinter(*g, 540);
    while (!printer.Eof()) {
        printer.DrawBlock(0, 0, 720);
        if (!printer.Eof())
            g->NextPage();
    }
    return false;
}

bool HUDwindow::Canvas3_MouseDown(Canvas& control, int, int) {
    if (!Flash(control, ExportPressed))
        return false;
    platform::SaveAsDialog dialog;
    const platform::FolderItem file = dialog.ShowModalWithin(*this);
    if (!file)
        return false;
    if (!WrittenWhole(file, TextArea1().Text()))
        platform::MsgBox(U"Could not export to txt file.");
    return false;
}
