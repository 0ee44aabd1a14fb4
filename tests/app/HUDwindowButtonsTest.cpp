// The inspector's owner-drawn popup, Export and Print controls, recorded
// through a recording Graphics: which slice is drawn where, and the label.

#include "app/windows/WindowImages.h"
#include "platform/Graphics.h"
#include "tests/app/InspectorFixture.h"

#include <functional>
#include <vector>

using platform::Graphics;
using platform::String;
using Kind = Graphics::Draw::Kind;

namespace {

// The three slices that make up one look of a control: a left cap, a middle slice repeated once
// per x position, and a right cap.
struct Look {
    WindowImage left, middle, right;
};

// One control's expected drawing: how to reach its canvas and its pressed flag, its two looks, the
// first and last x of the tiled middle slice, and where its label goes.
struct ButtonCase {
    const char* control;
    std::function<platform::Canvas&(HUDwindow&)> canvas;
    std::function<bool&(HUDwindow&)> pressedFlag;
    Look active, push;
    int firstMiddle, lastMiddle;
    String label;
    int labelX;
};

// Print and Export share the button images and differ only in label and label x. The popup tiles
// its middle over x 6 to 100, which is 95 draws, and the buttons over x 10 to 70, which is 61
// draws.
std::vector<ButtonCase> Cases() {
    const Look popupActive{hudpopupleftactive(), hudpopupmiddleactive(), hudpopuprightactive()};
    const Look popupPush{hudpopupleftpush(), hudpopupmiddlepush(), hudpopuprightpush()};
    const Look buttonActive{butleftactive(), butmiddleactive(), butrightactive()};
    const Look buttonPush{butleftpush(), butmiddlepush(), butrightpush()};
    return {
        {"popup", &HUDwindow::Canvas1, [](HUDwindow& w) -> bool& { return w.PopupPressed; },
         popupActive, popupPush, 6, 100, U"Basic Info", 10},
        {"Print", &HUDwindow::Canvas2, [](HUDwindow& w) -> bool& { return w.PrintPressed; },
         buttonActive, buttonPush, 10, 70, U"Print", 26},
        {"Export", &HUDwindow::Canvas3, [](HUDwindow& w) -> bool& { return w.ExportPressed; },
         buttonActive, buttonPush, 10, 70, U"Export", 20},
    };
}

// Checks that one recorded draw is the given image, placed at (x, 0).
void ExpectPicture(const Graphics::Draw& draw, const WindowImage& image, int x) {
    EXPECT_EQ(draw.kind, Kind::Picture);
    EXPECT_EQ(draw.picture, image);
    EXPECT_EQ(draw.x, x);
    EXPECT_EQ(draw.y, 0);
    // Unscaled and whole: sizes left at the image's own.
    EXPECT_EQ(draw.width, -1);
    EXPECT_EQ(draw.height, -1);
    EXPECT_EQ(draw.sourceX, 0);
    EXPECT_EQ(draw.sourceY, 0);
    EXPECT_EQ(draw.sourceWidth, -1);
    EXPECT_EQ(draw.sourceHeight, -1);
}

} // namespace

using HUDwindowButtons = InspectorTest;

// The one window is reused for every case, so each case sets its flag before painting and clears
// it afterwards. The label must be the last draw, after the picture slices.
TEST_F(HUDwindowButtons, EachControlDrawsItsThreeSlicesAndLabelInBothLooks) {
    auto* window = platform::Window::Create<HUDwindow>();
    for (const ButtonCase& test : Cases()) {
        for (const bool pressed : {false, true}) {
            SCOPED_TRACE(std::string(test.control) + (pressed ? " pressed" : " normal"));
            const Look& look = pressed ? test.push : test.active;
            // A null middle means the images failed to load; stopping here avoids a cascade of
            // draws compared against null.
            ASSERT_NE(look.middle, nullptr) << "the bundle's images must load";
            // The flag is written through the returned reference, so Paint reads it when it picks
            // the look.
            test.pressedFlag(*window) = pressed;
            platform::Canvas& canvas = test.canvas(*window);
            // The recording Graphics is sized to the control's canvas and only keeps the draws, in
            // the order they were made.
            Graphics g(canvas.Width(), canvas.Height());

            canvas.Paint(g);

            // For the popup, 100 - 6 + 1 = 95 middles, so with the two caps and the label there
            // are 98 draws.
            const int middles = test.lastMiddle - test.firstMiddle + 1;
            const std::vector<Graphics::Draw>& draws = g.Draws();
            ASSERT_EQ(std::ssize(draws), middles + 3);
            ExpectPicture(draws[0], look.left, 0);
            for (int i = 0; i < middles; ++i)
                ExpectPicture(draws[1 + i], look.middle, test.firstMiddle + i);
            // The right cap sits just after the last middle: x 101 for the popup and 71 for the
            // buttons.
            ExpectPicture(draws[middles + 1], look.right, test.lastMiddle + 1);
            const Graphics::Draw& label = draws.back();
            EXPECT_EQ(label.kind, Kind::String);
            EXPECT_EQ(label.text, test.label);
            EXPECT_EQ(label.x, test.labelX);
            EXPECT_EQ(label.y, 13);
            EXPECT_EQ(label.width, 0);
            EXPECT_FALSE(label.condense);
            EXPECT_EQ(label.color, platform::Color(0xF0, 0xF0, 0xF0));
            // The paint sets no transparency and no font of its own.
            EXPECT_EQ(label.transparency, 0);
            EXPECT_EQ(label.textSize, 0);
            // Clears the flag so the next control's normal pass does not inherit a pressed look.
            test.pressedFlag(*window) = false;
        }
    }
}

// Changing the report kind only changes the label text. The popup still makes 98 draws, with the
// right cap at index 96 and x 101.
TEST_F(HUDwindowButtons, PopupShowsTheCurrentReportKindWithTheSameSlices) {
    auto* window = platform::Window::Create<HUDwindow>();
    window->ActiveItem = U"Extended Info";
    Graphics g(120, 20);

    window->Canvas1().Paint(g);

    ASSERT_EQ(g.Draws().size(), 98u);
    EXPECT_EQ(g.Draws()[96].x, 101);
    EXPECT_EQ(g.Draws()[96].picture, hudpopuprightactive());
    EXPECT_EQ(g.Draws().back().text, U"Extended Info");
    EXPECT_EQ(g.Draws().back().x, 10);
}
