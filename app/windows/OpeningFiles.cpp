/*
 * Opens a file in a new inspector: the engine makes the basic report into global strings, which
 * are copied into a freshly created HUDwindow's text and title. Every call makes its own
 * inspector.
 */
#include "app/windows/OpeningFiles.h"

#include "app/windows/HUDwindow.h"
#include "engine/GlobalProperties.h"
#include "engine/ReportRun.h"
#include "platform/Color.h"
#include "platform/ProcessMBS.h"
#include "platform/Runtime.h"

namespace OpeningFiles {

void OpenInInspector(const platform::FolderItem& item) {
    const platform::String path = item.UnixpathMBS();
    // False asks for the basic report, the kind each inspector opens on.
    GlobalMethodes::ReadMediaFile(path, false);
    // A run that ended on the way out made no report.
    if (platform::Quitting())
        return;
    HUDwindow* w = platform::Window::Create<HUDwindow>();
    w->TextArea1().SetText(GlobalProperties::DataTekst);
    w->SetTitle(GlobalProperties::DataTitle);
    const platform::String shown = w->TextArea1().Text();
    // The colour is applied over the whole text only after it is set, from 0 to its length.
    w->TextArea1().StyledText().TextColor(0, platform::Len(shown), platform::Color(255, 255, 255));
    w->Show();
}

void BringApplicationToFront() {
    platform::ProcessMBS process;
    process.GetCurrentProcess();
    process.SetFrontProcessWithOptions(platform::ProcessMBS::kFrontWindowOnly);
}

} // namespace OpeningFiles
