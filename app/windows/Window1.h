#pragma once

// The drop zone: the application's one permanent window, a transparent,
// borderless 120 x 120 box that takes dropped media files and folders, shows
// its own close button while the pointer is over it, and quits the
// application when it closes. It also hosts the engine's hidden line buffer.

#include "platform/Canvas.h"
#include "platform/DragItem.h"
#include "platform/Graphics.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"
#include "platform/Window.h"

#include <memory>

class Window1 : public platform::Window {
  public:
    // The implicit instance: the open drop zone, made when there is none.
    static Window1* ImplicitInstance();

    platform::Canvas& Canvas1() const;
    // The hidden line buffer that the report engine reads the tool's log through.
    platform::TextArea& Buffer() const;
    platform::Canvas& closeCanvas() const;
    platform::MenuItem& UntitledMenu() const;
    platform::AppleMenuItem& About() const;

    // The artwork with its mask applied; nil until Open makes it.
    std::shared_ptr<const platform::Picture> cgimage;
    // True while the pointer is inside the window; the close button shows only then.
    bool showCloseButton = false;

  protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_DropObject(platform::DragItem& item, int action) override;
    void Event_Close() override;
    void Event_Paint(platform::Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    bool Event_DragEnter(platform::DragItem& item, int action) override;
    void Event_DragExit(platform::DragItem& item, int action) override;

  private:
    void _CreateControls0();

    void Canvas1_Paint(platform::Canvas& control, platform::Graphics& g);
    void closeCanvas_Paint(platform::Canvas& control, platform::Graphics& g);
    bool closeCanvas_MouseDown(platform::Canvas& control, int x, int y);
    void closeCanvas_MouseUp(platform::Canvas& control, int x, int y);
};
