#pragma once

// The inspector: one dark heads-up-display panel per inspected file. Its
// report lies in a read-only text area over a translucent black background;
// along its top edge three owner-drawn controls switch the report kind,
// export the report and print it. The window title holds the inspected
// file's path, the only record of which file the inspector shows.

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/TextArea.h"
#include "platform/Window.h"

class HUDwindow : public platform::Window {
  public:
    // A new, hidden inspector with the native panel style.
    HUDwindow();

    // True while the report-kind menu is up.
    bool PopupPressed = false;
    // The current report kind: "Basic Info" from the opening on, then the
    // entry last chosen in the popup menu.
    platform::String ActiveItem;
    // True during the pressed-look flash of Print and of Export.
    bool PrintPressed = false;
    bool ExportPressed = false;

    platform::Canvas& Canvas4() const;
    platform::TextArea& TextArea1() const;
    platform::Canvas& Canvas1() const;
    platform::Canvas& Canvas2() const;
    platform::Canvas& Canvas3() const;

  protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

  private:
    void _CreateControls0();

    void Canvas4_Paint(platform::Canvas& control, platform::Graphics& g);
    void Canvas4_Open(platform::Canvas& control);
    void TextArea1_Open(platform::TextArea& control);
    void Canvas1_Paint(platform::Canvas& control, platform::Graphics& g);
    bool Canvas1_MouseDown(platform::Canvas& control, int x, int y);
    void Canvas2_Paint(platform::Canvas& control, platform::Graphics& g);
    bool Canvas2_MouseDown(platform::Canvas& control, int x, int y);
    void Canvas3_Paint(platform::Canvas& control, platform::Graphics& g);
    bool Canvas3_MouseDown(platform::Canvas& control, int x, int y);

    // Shows the control pressed for one 50 ms turn of the event loop, then
    // normal again for one 5 ms turn; false when the inspector closed
    // meanwhile.
    bool Flash(platform::Canvas& control, bool& pressed);

    // The popup presses so far: a report reaches the text only while its
    // press is the latest, so an older run that ends later changes nothing.
    int m_reportRequests = 0;
};
