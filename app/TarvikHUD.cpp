#include "app/TarvikHUD.h"

#include "app/SystemChecks.h"
#include "app/windows/OpeningFiles.h"
#include "engine/GlobalProperties.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/System.h"

#include <cstdint>

TarvikHUD::TarvikHUD() = default;

void TarvikHUD::Event_Open() {
    int32_t version = 0;
    const bool answered = platform::System::Gestalt(U"sysv", version);
    if (answered && version < 0x1060) {
        platform::MsgBox(U"TarvikHUD only works with Mac OS X 10.6 or later");
        platform::Quit(0);
    }
    // Decided from both tests and stored only once the probe has ended: the
    // probe turns the event loop, and no inspector may read a value on the way.
    bool lion = version >= 0x1070;
    if (!GlobalMethodes::checkScrollbarsAllways())
        lion = false;
    GlobalProperties::isLion = lion;
}

void TarvikHUD::Event_OpenDocument(const platform::FolderItem& item) {
    if (!item)
        return;
    OpeningFiles::OpenInInspector(item);
    OpeningFiles::BringApplicationToFront();
}

TarvikHUD* App() {
    return static_cast<TarvikHUD*>(platform::Application::Registered());
}
