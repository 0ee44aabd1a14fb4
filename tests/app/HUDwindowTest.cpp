// The inspector window: its design, its controls, its panel and what it does
// when it opens and closes.

#include "platform/NSWindowMBS.h"
#include "platform/WindowWidget.h"
#include "tests/app/InspectorFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <vector>

using platform::String;
using platform::Window;

namespace {

// Records the report kind as the window's Open event finds it.
class ObservedInspector : public HUDwindow {
  public:
    // The sentinel tells apart an Open event that never ran from one that found an empty item.
    String activeItemBeforeOpen = U"not opened";

  protected:
    // The value is recorded before the base handler runs, so it is what Open finds rather than
    // what Open sets.
    void Event_Open() override {
        activeItemBeforeOpen = ActiveItem;
        HUDwindow::Event_Open();
    }
};

// An inspector made wider than the design, as a later change of size would.
class WideInspector : public HUDwindow {
  protected:
    // The base layout runs first and the width is then forced to 600, so the text area's width
    // must come from this window's own size and not from the design.
    void Layout() override {
        HUDwindow::Layout();
        SetWidth(600);
    }
};

// The expected name and bounds of one control.
struct Bounds {
    String name;
    int left, top, width, height;
};

} // namespace

using HUDwindowTest = InspectorTest;

TEST_F(HUDwindowTest, NewInspectorIsAHiddenHeadsUpPanelWithItsDesign) {
    auto* window = Window::Create<HUDwindow>();

    // A new inspector starts hidden, with the design's title, placeholder text, size and size
    // limits.
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Title(), U"Info");
    EXPECT_EQ(window->TextArea1().Text(), U"A transparent TextArea.\n");
    EXPECT_EQ(window->Width(), 523);
    EXPECT_EQ(window->Height(), 505);
    EXPECT_EQ(window->Widget().minimumSize(), QSize(400, 300));
    EXPECT_EQ(window->Widget().maximumSize(), QSize(1000, 32000));
    const platform::NSWindowMBS native(*window);
    EXPECT_EQ(native.StyleMask(), 8223);
    EXPECT_EQ(native.BackingType(), 2);
    EXPECT_DOUBLE_EQ(native.ContentBorderThickness(1), 4.0);
    // All three controls start in their normal look.
    EXPECT_FALSE(window->PopupPressed || window->PrintPressed || window->ExportPressed);
}

// The text area's bounds below match the isLion setting; the other case is checked in the width
// test.
TEST_F(HUDwindowTest, ControlsLieWhereTheDesignPutsThemInStackingOrder) {
    GlobalProperties::isLion = true;
    auto* window = Window::Create<HUDwindow>();
    const std::vector<Bounds> expected = {
        {U"Canvas4", 0, -19, 523, 528}, {U"TextArea1", 0, 32, 523, 473},
        {U"Canvas1", 20, 6, 120, 20},   {U"Canvas2", 262, 6, 80, 20},
        {U"Canvas3", 164, 6, 80, 20},
    };
    // The widget's children are listed bottom to top, so their names give the stacking order, and
    // Canvas4 is expected lowest.
    const QObjectList children = window->Widget().children();
    std::vector<String> stacking;
    for (const QObject* child : children)
        if (child->isWidgetType())
            stacking.push_back(child->objectName().toStdU32String());
    std::vector<String> names;
    for (const Bounds& control : expected) {
        names.push_back(control.name);
        const platform::Control* found = window->ControlNamed(control.name);
        ASSERT_NE(found, nullptr) << platform::ToUtf8(control.name);
        EXPECT_EQ(found->Left(), control.left) << platform::ToUtf8(control.name);
        EXPECT_EQ(found->Top(), control.top) << platform::ToUtf8(control.name);
        EXPECT_EQ(found->Width(), control.width) << platform::ToUtf8(control.name);
        EXPECT_EQ(found->Height(), control.height) << platform::ToUtf8(control.name);
    }
    EXPECT_EQ(stacking, names);
}

// ActiveItem is empty before the Open event and is "Basic Info" after it, so Open is what sets it.
TEST_F(HUDwindowTest, ReportKindIsBasicInfoFromTheOpeningOn) {
    auto* window = Window::Create<ObservedInspector>();
    EXPECT_EQ(window->activeItemBeforeOpen, U"");
    EXPECT_EQ(window->ActiveItem, U"Basic Info");
}

TEST_F(HUDwindowTest, TextAreaWidthFollowsOverlayScrollBarsAndThisWindowsWidth) {
    struct Case {
        bool lion;
        int expectedWidth;
    };
    // With isLion the text area matches the window width of 523; without it, the text area is 16
    // wider, at 539.
    for (const Case& test : {Case{true, 523}, Case{false, 539}}) {
        GlobalProperties::isLion = test.lion;
        EXPECT_EQ(Window::Create<HUDwindow>()->TextArea1().Width(), test.expectedWidth);
    }
    // Taken from the window being opened, with others of other sizes open.
    GlobalProperties::isLion = false;
    // The wide window of 600 gives 600 + 16 = 616. The plain window opened next gets 539 even
    // though the wide one is still open.
    EXPECT_EQ(Window::Create<WideInspector>()->TextArea1().Width(), 616);
    EXPECT_EQ(Window::Create<HUDwindow>()->TextArea1().Width(), 539);
}

TEST_F(HUDwindowTest, ClosingIsNeverRefusedAndResetsTheAnimationOnlyWithOverlayScrollBars) {
    struct Case {
        bool lion;
        bool appQuitting;
        int animationWhenOpen;
        int animationAfterClose;
    };
    // Without overlay scroll bars a value set from outside stays as it was.
    for (const Case& test : {Case{true, false, 3, 0}, Case{true, true, 3, 0},
                             Case{false, false, 5, 5}, Case{false, true, 5, 5}}) {
        GlobalProperties::isLion = test.lion;
        auto* window = Window::Create<HUDwindow>();
        // Without isLion the animation starts at 0, and the test sets 5 from outside to see
        // whether Close changes it.
        if (!test.lion) {
            EXPECT_EQ(window->NSWindowMBS().AnimationBehavior(), 0);
            window->NSWindowMBS().SetAnimationBehavior(5);
        }
        EXPECT_EQ(window->NSWindowMBS().AnimationBehavior(), test.animationWhenOpen);

        window->Close(test.appQuitting);

        EXPECT_TRUE(window->IsClosed());
        EXPECT_EQ(window->NSWindowMBS().AnimationBehavior(), test.animationAfterClose);
        // A closed window is destroyed by the event loop, not by the fixture.
        QCoreApplication::sendPostedEvents();
    }
}

TEST_F(HUDwindowTest, PanelIsTranslucentDarkWithWhiteReportTextOnIt) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    // The panel canvas is drawn at 0.3 opacity.
    EXPECT_DOUBLE_EQ(window->Canvas4().NSViewMBS().AlphaValue(), 0.3);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));

    const QImage image = window->Widget().grab().toImage().convertToFormat(QImage::Format_ARGB32);

    // Below the text: the panel alone, dark and see-through.
    const QRgb panel = image.pixel(260, 495);
    EXPECT_GT(qAlpha(panel), 0);
    EXPECT_LT(qAlpha(panel), 255);
    EXPECT_LT(qGray(panel), 40);
    int whitePixels = 0;
    // The text area starts at y 32. More than 100 bright, nearly opaque pixels in its top rows
    // mean the report text is drawn in white.
    for (int y = 32; y < 200; ++y)
        for (int x = 0; x < 523; ++x)
            whitePixels += qGray(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200;
    EXPECT_GT(whitePixels, 100);
}

TEST_F(HUDwindowTest, ReportValuesLineUpInOneColumn) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    window->Show();
    QTextEdit& editor = window->TextArea1().Editor();
    std::vector<int> colons;
    for (const QString label :
         {"Complete name", "Format\t", "File size", "Duration", "Bit rate\t"}) {
        // Each label is found first, and the search for ":" starts from it, so each colon belongs
        // to its own line.
        QTextCursor cursor = editor.document()->find(label);
        ASSERT_FALSE(cursor.isNull()) << label.toStdString();
        cursor = editor.document()->find(":", cursor);
        cursor.setPosition(cursor.selectionStart());
        // Records the on-screen x of the colon's left edge.
        colons.push_back(editor.cursorRect(cursor).left());
    }
    // When the count of the first x equals the number of labels, every colon is at that same x.
    EXPECT_EQ(std::ranges::count(colons, colons.front()), std::ssize(colons));
}
