/*
 * Builds the inspector panel: the constructor sets the native panel look, Layout sizes a hidden
 * floating window, and CreateControls adds five named controls. Every accessor looks its control
 * up by name, so each works only after _CreateControls0 has added it. Handlers are lambdas
 * capturing this. GlobalProperties::isLion chooses the text area's width and whether the window's
 * animation behaviour is set on open and close.
 */
#include "app/windows/HUDwindow.h"

#include "engine/GlobalProperties.h"
#include "platform/Color.h"

#include <memory>

using platform::Canvas;
using platform::Color;
using platform::TextArea;

namespace {

const Color kWhite(255, 255, 255);
const Color kBlack(0, 0, 0);

} // namespace

HUDwindow::HUDwindow() {
    // Titled, closable, miniaturizable, resizable, utility panel, HUD look.
    NSWindowMBS().SetStyleMask(8223);
    NSWindowMBS().SetBackingType(2);
    NSWindowMBS().SetContentBorderThickness(4.0, 1);
}

Canvas& HUDwindow::Canvas4() const {
    // Looked up by name on each call, so no control pointer is stored in the window.
    return ControlAs<Canvas>(U"Canvas4");
}
TextArea& HUDwindow::TextArea1() const {
    return ControlAs<TextArea>(U"TextArea1");
}
Canvas& HUDwindow::Canvas1() const {
    return ControlAs<Canvas>(U"Canvas1");
}
Canvas& HUDwindow::Canvas2() const {
    return ControlAs<Canvas>(U"Canvas2");
}
Canvas& HUDwindow::Canvas3() const {
    return ControlAs<Canvas>(U"Canvas3");
}

void HUDwindow::Layout() {
    SetPlacement(4);
    SetWidth(523);
    SetHeight(505);
    SetMinSize(400, 300);
    SetMaxSize(1000, 32000);
    SetFrame(FloatingFrame);
    SetHasBackColor(false);
    SetTitle(U"Info");
    SetVisible(false);
    SetCloseButton(true);
    SetResizeable(false);
    SetMaximizeButton(false);
    SetMinimizeButton(true);
}

void HUDwindow::CreateControls() {
    _CreateControls0();
}

void HUDwindow::_CreateControls0() {
    // The black background canvas is added before every other control.
    AddControl(std::make_unique<Canvas>(), U"Canvas4");
    Canvas& canvas4 = Canvas4();
    // Starts 19 above the content's top and is 528 high, so it ends at 509, 4 past the 505-high
    // window.
    canvas4.SetBounds(0, -19, 523, 528);
    canvas4.SetLocks(true, true, true, true);
    // Each lambda fetches the control again by name instead of capturing the local reference.
    canvas4.Paint = [this](platform::Graphics& g) { Canvas4_Paint(Canvas4(), g); };
    canvas4.Open = [this] { Canvas4_Open(Canvas4()); };

    AddControl(std::make_unique<TextArea>(), U"TextArea1");
    TextArea& textArea1 = TextArea1();
    // From 32 down, 473 high, it ends at 505, the window's height, leaving the top row to the
    // three controls.
    textArea1.SetBounds(0, 32, 523, 473);
    textArea1.SetLocks(true, true, true, true);
    textArea1.SetTextSize(12);
    textArea1.SetBorder(false);
    textArea1.SetScrollbarHorizontal(false);
    textArea1.SetScrollbarVertical(true);
    textArea1.SetStyled(true);
    textArea1.SetTextColor(kWhite);
    textArea1.SetTextFont(U"System");
    textArea1.SetText(U"A transparent TextArea." + platform::Chr(13));
    textArea1.SetReadOnly(true);
    textArea1.Open = [this] { TextArea1_Open(TextArea1()); };

    AddControl(std::make_unique<Canvas>(), U"Canvas1");
    Canvas& canvas1 = Canvas1();
    // Left to right: the popup at 20 to 140, Export at 164 to 244, Print at 262 to 342.
    canvas1.SetBounds(20, 6, 120, 20);
    // Locked to left and top only, so the controls keep their place when the panel's size changes.
    canvas1.SetLocks(true, true, false, false);
    canvas1.Paint = [this](platform::Graphics& g) { Canvas1_Paint(Canvas1(), g); };
    canvas1.MouseDown = [this](int x, int y) { return Canvas1_MouseDown(Canvas1(), x, y); };

    AddControl(std::make_unique<Canvas>(), U"Canvas2");
    Canvas& canvas2 = Canvas2();
    canvas2.SetBounds(262, 6, 80, 20);
    canvas2.SetLocks(true, true, false, false);
    canvas2.Paint = [this](platform::Graphics& g) { Canvas2_Paint(Canvas2(), g); };
    canvas2.MouseDown = [this](int x, int y) { return Canvas2_MouseDown(Canvas2(), x, y); };

    AddControl(std::make_unique<Canvas>(), U"Canvas3");
    Canvas& canvas3 = Canvas3();
    canvas3.SetBounds(164, 6, 80, 20);
    canvas3.SetLocks(true, true, false, false);
    canvas3.Paint = [this](platform::Graphics& g) { Canvas3_Paint(Canvas3(), g); };
    canvas3.MouseDown = [this](int x, int y) { return Canvas3_MouseDown(Canvas3(), x, y); };
}

void HUDwindow::Canvas4_Paint(Canvas&, platform::Graphics& g) {
    g.SetForeColor(kBlack);
    // Fills the whole canvas, whatever its size, with corners rounded by 18.
    g.FillRoundRect(0, 0, g.Width(), g.Height(), 18, 18);
}

void HUDwindow::Canvas4_Open(Canvas& control) {
    // Without overlay scroll bars the text area reaches past the window's
    // right edge, so its scroll bar lies outside the panel.
    TextArea1().SetWidth(GlobalProperties::isLion ? Width() : Width() + 16);
    // Only the background canvas's view gets alpha 0.3, which makes the black fill translucent.
    control.NSViewMBS().SetAlphaValue(0.3);
}

void HUDwindow::TextArea1_Open(TextArea& control) {
    // Both the text view and its scroll view stop drawing backgrounds, so the white text lies
    // directly over the translucent canvas.
    control.NSTextViewMBS().SetDrawsBackground(false);
    control.NSScrollViewMBS().SetDrawsBackground(false);
}

void HUDwindow::Event_Open() {
    if (GlobalProperties::isLion)
        platform::NSWindowMBS(*this).SetAnimationBehavior(3);
    // Every inspector opens on Basic Info, the kind OpenInInspector fills in by calling
    // ReadMediaFile with false.
    ActiveItem = U"Basic Info";
}

bool HUDwindow::Event_CancelClose(bool) {
    // Returning false lets the close go on; on isLion systems the animation behaviour is reset
    // before it.
    if (GlobalProperties::isLion)
        platform::NSWindowMBS(*this).SetAnimationBehavior(0);
    return false;
}
