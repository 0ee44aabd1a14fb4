/*
 * The drop zone: a borderless 120 by 120 window, found or created through ImplicitInstance.
 * Event_Open hides bundle items, restores the saved position, makes the window transparent, builds
 * the drawn image and only then accepts drops; any failure there quits. A hidden Buffer text area
 * serves the engine's log reads, and a small close canvas appears while the pointer is inside and
 * quits on a left click. A close request saves the position first; each dropped item opens its own
 * inspector.
 */
#include "app/windows/Window1.h"

#include "app/MenuBar1.h"
#include "app/Preferences.h"
#include "app/TarvikHUD.h"
#include "app/windows/MacWindowDragger.h"
#include "app/windows/OpeningFiles.h"
#include "app/windows/WindowImages.h"
#include "engine/FileTypes1.h"
#include "platform/CGContextMBS.h"
#include "platform/Color.h"
#include "platform/EventTracking.h"
#include "platform/FolderItem.h"
#include "platform/MaskedImage.h"
#include "platform/Runtime.h"
#include "platform/RuntimeException.h"

using platform::Canvas;
using platform::EventTracking;
using platform::FolderItem;
using platform::Graphics;
using platform::TextArea;

namespace {

// The file name of the framework's runtime library (Qt's core library here):
// a copy of it beside the executable is part of the bundle's insides.
const platform::String kFrameworkLibrary = U"libQt6Core.so.6";

const platform::Color kWhite(255, 255, 255);
const platform::Color kBlack(0, 0, 0);

void HideInFileManager(const FolderItem& item) {
    // A nil or missing item is skipped, not raised.
    if (item && item.Exists())
        item.SetVisible(false);
}

// The runtime library's copy, the Frameworks folder and the tool, each where
// it exists; the first failure leaves the rest as they are.
void HideBundleItems() {
    try {
        TarvikHUD* app = App();
        const FolderItem contents =
            platform::Need(app, "no application object")->ExecutableFile().Parent().Parent();
        HideInFileManager(contents.Child(U"MacOS").Child(kFrameworkLibrary));
        HideInFileManager(contents.Child(U"Frameworks"));
        HideInFileManager(contents.Child(U"Resources").Child(U"mediainfo"));
    } catch (...) {
        // Hiding is cosmetic: the drop zone works without it.
    }
}

} // namespace

Window1* Window1::ImplicitInstance() {
    // An open drop zone is returned first, so repeated calls never make a second one.
    if (Window1* window = Find<Window1>())
        return window;
    return Create<Window1>();
}

Canvas& Window1::Canvas1() const {
    return ControlAs<Canvas>(U"Canvas1");
}
TextArea& Window1::Buffer() const {
    return ControlAs<TextArea>(U"Buffer");
}
Canvas& Window1::closeCanvas() const {
    return ControlAs<Canvas>(U"closeCanvas");
}

platform::MenuItem& Window1::UntitledMenu() const {
    const std::shared_ptr<platform::MenuBar>& bar = MenuBar();
    // Need raises when the window has no menu bar or the menu is missing, so these accessors never
    // return null.
    platform::MenuItem* menu = platform::Need(bar, "no menu bar")->Child(U"UntitledMenu");
    return *platform::Need(menu, "no menu named UntitledMenu");
}

platform::AppleMenuItem& Window1::About() const {
    // A child named About of another item type counts as missing.
    auto* about = dynamic_cast<platform::AppleMenuItem*>(UntitledMenu().Child(U"About"));
    return *platform::Need(about, "no menu item named About");
}

void Window1::Layout() {
    // The same shared instance that _NewAppInstance gives the application object.
    SetMenuBar(MenuBar1::ImplicitInstance());
    SetPlacement(1);
    SetWidth(120);
    SetHeight(120);
    SetMinSize(64, 64);
    SetMaxSize(32000, 32000);
    // Borderless, with no title bar, which is why Event_MouseDown drags the window by hand.
    SetFrame(BorderlessFrame);
    SetHasBackColor(false);
    SetTitle(U"Tarvik Inspector");
    SetVisible(true);
    SetCloseButton(true);
    SetResizeable(true);
    SetMaximizeButton(false);
    SetMinimizeButton(true);
}

void Window1::CreateControls() {
    _CreateControls0();
}

void Window1::_CreateControls0() {
    AddControl(std::make_unique<Canvas>(), U"Canvas1");
    Canvas& canvas1 = Canvas1();
    canvas1.SetBounds(23, 58, 82, 20);
    canvas1.SetLocks(true, true, false, false);
    canvas1.Paint = [this](Graphics& g) { Canvas1_Paint(Canvas1(), g); };

    AddControl(std::make_unique<TextArea>(), U"Buffer");
    TextArea& buffer = Buffer();
    buffer.SetBounds(-51, 187, 1121, -9);
    buffer.SetLocks(true, true, true, true);
    // Never shown and left writable and unstyled: the engine reads the tool's log through it.
    buffer.SetVisible(false);
    buffer.SetBorder(false);
    buffer.SetScrollbarHorizontal(false);
    buffer.SetScrollbarVertical(true);
    buffer.SetStyled(false);
    buffer.SetTextColor(kBlack);
    buffer.SetTextFont(U"System");
    buffer.SetReadOnly(false);

    AddControl(std::make_unique<Canvas>(), U"closeCanvas");
    Canvas& close = closeCanvas();
    // A 21 by 21 square in the top-left corner, kept there by its locks.
    close.SetBounds(0, 0, 21, 21);
    close.SetLocks(true, true, false, false);
    close.Paint = [this](Graphics& g) { closeCanvas_Paint(closeCanvas(), g); };
    close.MouseDown = [this](int x, int y) { return closeCanvas_MouseDown(closeCanvas(), x, y); };
    close.MouseUp = [this](int x, int y) { closeCanvas_MouseUp(closeCanvas(), x, y); };
}

void Window1::Canvas1_Paint(Canvas&, Graphics& g) {
    g.SetTransparency(10);
    g.SetTextSize(10);
    g.SetForeColor(kWhite);
    g.DrawString(U"Drop Media Here", 0, 10, 0, false);
}

void Window1::closeCanvas_Paint(Canvas&, Graphics& g) {
    // Nothing is drawn while the pointer is outside; Event_MouseEnter and Event_MouseExit flip the
    // flag and redraw.
    if (!showCloseButton)
        return;
    g.SetTransparency(10);
    // 22 high on a 21-high canvas: the last row falls outside.
    g.DrawPicture(closebuttonHUD(), 0, 0, 21, 22, 0, 0, 37, 38);
}

// Only the left button presses it: a right-click must not quit.
bool Window1::closeCanvas_MouseDown(Canvas&, int, int) {
    // Only a press answered true leads on to closeCanvas_MouseUp, which quits.
    return EventTracking::CurrentEventType() == EventTracking::EventType::LeftMouseDown;
}

void Window1::closeCanvas_MouseUp(Canvas&, int, int) {
    platform::Quit(0);
}

void Window1::Event_Open() {
    // Outside the try: HideBundleItems catches its own failures, so hiding never stops the
    // opening.
    HideBundleItems();
    try {
        GlobalMethodes::Load_Preferences();
        SetCloseButton(false);
        // A zero result from making the window transparent ends the application before the image
        // is built.
        if (MakeTransparentMBS() == 0) {
            platform::Quit(0);
            return;
        }
        cgimage = platform::CGCreateImageMBS(dropzone(), dropzonemask());
        // Drops are accepted last, only for the types FileTypes1::All lists, once everything
        // before has succeeded.
        AcceptFileDrop(FileTypes1::All());
    } catch (...) {
        // Whatever failed, a half-made drop zone is no use.
        platform::Quit(0);
    }
}

void Window1::Event_Close() {
    // Closing the drop zone ends the application.
    platform::Quit(0);
}

void Window1::Event_Paint(Graphics& g) {
    // With an image, the native context is cleared and the image drawn first; the rounded
    // rectangle and artwork then draw over it either way.
    if (cgimage) {
        const platform::CGRectMBS rect = platform::CGMakeRectMBS(0, 0, g.Width(), g.Height());
        platform::CGContextMBS context = CGContextMBS();
        context.ClearRect(rect);
        context.DrawPicture(cgimage, rect);
        context.Flush();
    }
    g.SetTransparency(60);
    g.SetForeColor(kBlack);
    // From 9 to 118 across and 10 to 120 down, with corners rounded by 45.
    g.FillRoundRect(9, 10, 109, 110, 45, 45);
    g.SetTransparency(0);
    // The 240 x 240 artwork at half size over the whole window.
    g.DrawPicture(dropzone(), 0, 0, 120, 120, 0, 0, 240, 240);
}

bool Window1::Event_MouseDown(int, int) {
    // True marks the press as handled; DragWindow itself returns at once for any press but the
    // left button.
    MacWindowDragger::DragWindow(this);
    return true;
}

bool Window1::Event_CancelClose(bool) {
    // Saves the position on each close request; false lets the close go on to Event_Close, which
    // quits.
    GlobalMethodes::Save_Preferences();
    return false;
}

void Window1::Event_MouseEnter() {
    showCloseButton = true;
    closeCanvas().Invalidate(true);
    // Hovering over the drop zone brings the application forward, front window only.
    OpeningFiles::BringApplicationToFront();
}

void Window1::Event_MouseExit() {
    showCloseButton = false;
    closeCanvas().Invalidate(true);
}

bool Window1::Event_DragEnter(platform::DragItem&, int) {
    return false;
}

void Window1::Event_DragExit(platform::DragItem&, int) {}

void Window1::Event_DropObject(platform::DragItem& item, int) {
    TarvikHUD* app = App();
    platform::Need(app, "no application object");
    do {
        // Turns the event loop before each item; the do-while handles the first item before
        // NextItem is asked, items without a file are skipped, and the application comes forward
        // once after all.
        app->DoEvents(-1);
        const FolderItem file = item.FolderItem();
        if (file)
            OpeningFiles::OpenInInspector(file);
    } while (item.NextItem());
    OpeningFiles::BringApplicationToFront();
}
