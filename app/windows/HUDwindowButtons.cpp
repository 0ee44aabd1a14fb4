// The inspector's three owner-drawn controls: a left cap, one narrow middle
// slice stamped at every point between, a right cap, and the label on top.

#include "app/windows/HUDwindow.h"
#include "app/windows/WindowImages.h"
#include "platform/Color.h"

using platform::Canvas;
using platform::Graphics;
using platform::String;

namespace {

using ImageAccessor = WindowImage (*)();

struct Slices {
    ImageAccessor left;
    ImageAccessor middle;
    ImageAccessor right;
};

constexpr Slices kPopupActive{hudpopupleftactive, hudpopupmiddleactive, hudpopuprightactive};
constexpr Slices kPopupPush{hudpopupleftpush, hudpopupmiddlepush, hudpopuprightpush};
constexpr Slices kButtonActive{butleftactive, butmiddleactive, butrightactive};
constexpr Slices kButtonPush{butleftpush, butmiddlepush, butrightpush};

const platform::Color kLabelColor = platform::Color::Hex(0xF0F0F0);
constexpr int kLabelBaseline = 13;

// The middle slice is fetched before each draw: after the first load that is
// a look into the image's cache.
void DrawThreeSlice(Graphics& g, const Slices& slices, int firstMiddle, int lastMiddle,
                    const String& label, int labelX) {
    g.DrawPicture(slices.left(), 0, 0);
    for (int x = firstMiddle; x <= lastMiddle; ++x)
        g.DrawPicture(slices.middle(), x, 0);
    g.DrawPicture(slices.right(), lastMiddle + 1, 0);
    g.SetForeColor(kLabelColor);
    g.DrawString(label, labelX, kLabelBaseline);
}

} // namespace

void HUDwindow::Canvas1_Paint(Canvas&, Graphics& g) {
    DrawThreeSlice(g, PopupPressed ? kPopupPush : kPopupActive, 6, 100, ActiveItem, 10);
}

void HUDwindow::Canvas2_Paint(Canvas&, Graphics& g) {
    DrawThreeSlice(g, PrintPressed ? kButtonPush : kButtonActive, 10, 70, U"Print", 26);
}

void HUDwindow::Canvas3_Paint(Canvas&, Graphics& g) {
    DrawThreeSlice(g, ExportPressed ? kButtonPush : kButtonActive, 10, 70, U"Export", 20);
}
