// The drop zone as the user meets it: a borderless, see-through 120 x 120 box
// with its label, a close button that shows while the pointer is over it,
// its position kept between runs, and the application ending with it.

#include "app/windows/Window1.h"

#include "app/MenuBar1.h"
#include "platform/Graphics.h"
#include "platform/ProcessMBS.h"
#include "platform/WindowWidget.h"
#include "tests/app/DropZoneFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using Kind = platform::Graphics::Draw::Kind;

namespace {

// Fixture for the drop zone tests. Its helpers open the window, read back rendered pixels, and
// read the preferences file and each folder's .hidden list, so each test can check what the user
// would see or what was left on disk.
class DropZone : public DropZoneTest {
  protected:
    // Waits until the window system has exposed the widget, so the grabs and mouse events that
    // follow reach a mapped window. A failed wait is only recorded, and the window is still
    // returned.
    Window1* Open() {
        Window1* window = Window1::ImplicitInstance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
        return window;
    }

    // Converting to ARGB32 gives qAlpha on pixel() a real alpha channel, whatever format the grab
    // came back in.
    static QImage Grab(QWidget& widget) {
        return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Both bounds are inclusive, because QRect's bottom() and right() are the last row and column.
    // QRect(0, 0, 8, 8) checks x and y from 0 to 7, which is 64 pixels. The first pixel with any
    // alpha makes the result false.
    static bool AllClear(const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }

    // Resolved under the fixture's home folder, so a test sees only the preferences that this run
    // wrote.
    fs::path PreferencesFile() const {
        return Home() / ".qttest/config/org.tarvik.TarvikHUD.plist";
    }

    // Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, the
    // same as a file that is empty.
    std::string Saved() const {
        std::ifstream in(PreferencesFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Gives the folder's .hidden list as text, one name per line. It is empty when the list was
    // never written.
    static std::string Hidden(const fs::path& folder) {
        std::ifstream in(folder / ".hidden");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Checks the setup that the user meets on first sight. The label canvas sits at (23, 58), 82 x 20.
// The close canvas takes the 21 x 21 top-left corner, where the corner grab test expects clear
// pixels.
TEST_F(DropZone, OpensAsABorderlessShownBoxThatTakesDrops) {
    Window1* window = Open();
    QWidget& widget = window->Widget();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(widget.size(), QSize(120, 120));
    EXPECT_TRUE(widget.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(widget.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(widget.acceptDrops());
    EXPECT_NE(window->cgimage, nullptr);
    EXPECT_EQ(window->Title(), U"Tarvik Inspector");
    EXPECT_EQ(window->MenuBar(), MenuBar1::ImplicitInstance());
    EXPECT_EQ(window->About().Text(), U"About");
    EXPECT_FALSE(window->Buffer().Visible());
    EXPECT_EQ(window->Canvas1().Widget().geometry(), QRect(23, 58, 82, 20));
    EXPECT_EQ(window->closeCanvas().Widget().geometry(), QRect(0, 0, 21, 21));
}

// The top-left corner is checked over 8 x 8 rather than 6 x 6 because the close canvas lies there.
// With the pointer away, it must draw nothing.
TEST_F(DropZone, GrabIsClearOutsideTheRoundedSquareAndShowsTheWhiteLabel) {
    Window1* window = Open();
    const QImage image = Grab(window->Widget());
    // The corners outside the rounded square, the close button's corner included.
    EXPECT_TRUE(AllClear(image, QRect(0, 0, 8, 8)));
    EXPECT_TRUE(AllClear(image, QRect(114, 0, 6, 6)));
    EXPECT_TRUE(AllClear(image, QRect(0, 114, 6, 6)));
    EXPECT_TRUE(AllClear(image, QRect(114, 114, 6, 6)));
    EXPECT_GT(qAlpha(image.pixel(60, 40)), 0) << "the square is there, translucent";
    EXPECT_LT(qAlpha(image.pixel(60, 40)), 255);
    // Counts near-white, mostly opaque pixels inside the label canvas rectangle, x from 23 to 104
    // and y from 58 to 77. More than 20 means text was drawn, not just the dark square.
    int white = 0;
    for (int y = 58; y < 78; ++y)
        for (int x = 23; x < 105; ++x)
            if (qGray(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200)
                ++white;
    EXPECT_GT(white, 20) << "the label \"Drop Media Here\"";
}

// Where no compositing manager blends its see-through pixels, the drop zone
// is cut to its rounded square, and to the close button while that shows.
TEST_F(DropZone, WithoutACompositorItIsCutToWhatItDraws) {
    // Forced before the window opens, so the no-compositor path is taken from the first paint.
    platform::Window::OverrideCompositing(false);
    Window1* window = Open();
    QWidget& widget = window->Widget();
    // The paint, the shape that follows it and the paint of what the shape
    // gains each take a turn of the event loop.
    const auto settled = [] {
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    };
    settled();
    // Taken with the pointer away, so this region is the rounded square alone.
    const QRegion square = widget.mask();
    // Each corner outside the square's arcs, and points just inside its four edges.
    for (QPoint outside : {QPoint(3, 3), QPoint(116, 4), QPoint(4, 117), QPoint(115, 117)})
        EXPECT_FALSE(square.contains(outside)) << outside.x() << "," << outside.y();
    for (QPoint inside :
         {QPoint(60, 60), QPoint(10, 65), QPoint(116, 65), QPoint(60, 11), QPoint(60, 119)})
        EXPECT_TRUE(square.contains(inside)) << inside.x() << "," << inside.y();
    // (10, 10) lies inside the close canvas (0, 0, 21, 21) but outside the square's corner arc, so
    // whether the mask contains it tells whether the button was added.
    const QPoint button(10, 10);
    EXPECT_FALSE(square.contains(button));

    // Local (60, 100) is inside the window, which makes the close button show. The mask must then
    // grow to take in the button.
    QTest::mouseMove(&widget, QPoint(60, 100));
    settled();
    EXPECT_TRUE(widget.mask().contains(button));

    // A point far outside the widget hides the button again. The mask must return to exactly the
    // region taken before the hover, not just something smaller.
    QTest::mouseMove(&widget, QPoint(400, 400));
    settled();
    EXPECT_EQ(widget.mask(), square) << "the shape stays where it was";
}

TEST_F(DropZone, WithACompositorItIsNotCut) {
    // With compositing, the see-through pixels are blended by the system. An empty QRegion here
    // means no mask was set.
    platform::Window::OverrideCompositing(true);
    Window1* window = Open();
    QApplication::processEvents();
    EXPECT_TRUE(window->Widget().testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window->Widget().mask().isEmpty());
}

TEST_F(DropZone, LabelFitsItsCanvasWithoutBeingCut) {
    Window1* window = Open();
    // The label is cut out of the whole window grab rather than grabbed on its own canvas, so the
    // dark square behind it is part of the pixels tested.
    const QImage label = Grab(window->Widget()).copy(window->Canvas1().Widget().geometry());
    // The label's white ink, over the dark square that shows through.
    const auto inked = [&](int x) {
        for (int y = 0; y < label.height(); ++y)
            if (qGray(label.pixel(x, y)) > 150 && qAlpha(label.pixel(x, y)) > 150)
                return true;
        return false;
    };
    // Column 1 must be inked and the last column must not. The text therefore starts at the
    // canvas's left and ends before its right edge.
    EXPECT_TRUE(inked(1)) << "the label starts at the canvas's left edge";
    EXPECT_FALSE(inked(label.width() - 1)) << "the label's end is cut off";
}

TEST_F(DropZone, CloseButtonShowsOnlyWhileThePointerIsInside) {
    Window1* window = Open();
    const QRect button = window->closeCanvas().Widget().geometry();
    // Grabs the window afresh on each call and crops to the button rectangle in window
    // coordinates. This makes before and after comparable.
    const auto buttonArea = [&] { return Grab(window->Widget()).copy(button); };
    const QImage without = buttonArea();
    // The count before hovering. Entering the window must bring the application forward exactly
    // once, checked by the +1 below.
    const int broughtForward = platform::ProcessMBS::TimesBroughtForward();

    QTest::mouseMove(&window->Widget(), QPoint(60, 100));
    QApplication::processEvents();
    EXPECT_TRUE(window->showCloseButton);
    EXPECT_NE(buttonArea(), without);
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward + 1);

    QTest::mouseMove(&window->Widget(), QPoint(400, 400));
    QApplication::processEvents();
    EXPECT_FALSE(window->showCloseButton);
    // Leaving restores the button area's pixels exactly, so the hidden button leaves no trace.
    EXPECT_EQ(buttonArea(), without);
}

// Records the paint into a Graphics of the window's size. With cgimage set, the draws start with
// CGClear and CGPicture. With it null, only RoundRect and Picture remain. The case with the image
// runs first because setting cgimage to null is not undone inside the loop.
TEST_F(DropZone, PaintClearsThroughTheContextOnlyOnceTheImageIsMade) {
    Window1* window = Open();
    for (bool withImage : {true, false}) {
        SCOPED_TRACE(withImage);
        if (!withImage)
            window->cgimage = nullptr;
        platform::Graphics g(120, 120);
        window->RaisePaint(g);
        std::vector<Kind> kinds;
        for (const auto& draw : g.Draws())
            kinds.push_back(draw.kind);
        const std::vector<Kind> expected =
            withImage
                ? std::vector<Kind>{Kind::CGClear, Kind::CGPicture, Kind::RoundRect, Kind::Picture}
                : std::vector<Kind>{Kind::RoundRect, Kind::Picture};
        ASSERT_EQ(kinds, expected);
        // The square is second from the end in both expected lists, so the same index finds it.
        const auto& square = g.Draws()[kinds.size() - 2];
        EXPECT_EQ(square.transparency, 60);
        EXPECT_EQ(square.color, platform::Color(0, 0, 0));
        // The artwork is drawn 120 wide from a 240-pixel-wide source, which is half its size, and
        // with transparency 0, unlike the square's 60.
        const auto& artwork = g.Draws().back();
        EXPECT_EQ(artwork.transparency, 0);
        EXPECT_EQ(artwork.width, 120);
        EXPECT_EQ(artwork.sourceWidth, 240);
    }
}

// The release at (90, 95) in the close canvas's coordinates is outside its 21 x 21 area. It still
// quits with code 0 and closes the window.
TEST_F(DropZone, PressOnTheCloseButtonReleasedAwayFromItQuitsWithZero) {
    Window1* window = Open();
    QWidget& close = window->closeCanvas().Widget();
    QTest::mousePress(&close, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(window->Visible()) << "the press alone neither quits nor drags";
    QTest::mouseRelease(&close, Qt::LeftButton, {}, QPoint(90, 95));
    EXPECT_EQ(SpentQuitCode(), 0);
    EXPECT_TRUE(window->IsClosed());
}

// The window is placed at (200, 150), so the press at screen (260, 250) is local (60, 100), and
// the move to (275, 240) is a change of +15, -10. The expected result is (215, 140). The checks
// come right after the press returns, so the move and the release must run in an event loop inside
// the press's handling, which is why they are queued on zero-delay timers.
TEST_F(DropZone, PressOnTheArtworkDragsTheDropZoneUntilTheRelease) {
    Window1* window = Open();
    window->SetLeft(200);
    window->SetTop(150);
    // Sent to the native window, as the window system's events come.
    const auto send = [window](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                               QPointF screen) {
        // Local is the screen point minus the window's position. The event goes to the QWindow,
        // the way real input arrives.
        const QPointF local = screen - QPointF(window->Widget().pos());
        QMouseEvent event(type, local, local, screen, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window->Widget().windowHandle(), &event);
    };
    // The window as the timers' context: they go with it, should the drag end early.
    QWidget* context = &window->Widget();
    QTimer::singleShot(0, context, [send, context] {
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(275, 240));
        // Queued from inside the move's timer, so the release comes on a later turn than the move.
        QTimer::singleShot(0, context, [send] {
            send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(275, 240));
        });
    });
    // Below the label, away from the close button.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(260, 250));
    EXPECT_EQ(window->Left(), 215);
    EXPECT_EQ(window->Top(), 140);
}

// A press of the right or the middle button, on the artwork or on the close
// button, and the left click on another window that follows.
class DropZoneOtherButton : public DropZone, public testing::WithParamInterface<Qt::MouseButton> {};

// Each point is tried with the parameter button. (260, 250) is local (60, 100) on the artwork, and
// (205, 155) is local (5, 5) inside the close canvas. The left click at (650, 420) falls inside
// the Export button's 600 to 700 by 400 to 440 geometry. Whether or not a drag loop runs it, each
// point must produce one click, for 2 in all.
TEST_P(DropZoneOtherButton, NeitherDragsNorClosesAndTheNextClickElsewhereIsItsOwn) {
    Window1* window = Open();
    window->SetLeft(200);
    window->SetTop(150);
    QPushButton elsewhere("Export");
    elsewhere.setGeometry(600, 400, 100, 40);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    int clicked = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&clicked] { ++clicked; });
    // Sent to the native windows, as the window system's events come.
    const auto send = [](QWidget& to, QEvent::Type type, Qt::MouseButton button,
                         Qt::MouseButtons buttons, QPointF screen) {
        // For a top-level widget, pos() is its screen position, so subtracting it gives local
        // coordinates.
        const QPointF local = screen - QPointF(to.pos());
        QMouseEvent event(type, local, local, screen, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(to.windowHandle(), &event);
    };
    const Qt::MouseButton button = GetParam();
    for (const QPointF at : {QPointF(260, 250), QPointF(205, 155)}) {
        SCOPED_TRACE(at.x());
        // Should the press start a drag, the click comes while it lasts.
        QTimer::singleShot(0, &elsewhere, [&] {
            send(elsewhere, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {650, 420});
            send(elsewhere, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {650, 420});
        });
        // The press and release go to the drop zone synchronously. The click queued on the timer
        // then runs either inside a drag loop or in the processEvents below.
        send(window->Widget(), QEvent::MouseButtonPress, button, button, at);
        send(window->Widget(), QEvent::MouseButtonRelease, button, Qt::NoButton, at);
        QApplication::processEvents();

        // ASSERT stops this point's checks at once if the application has begun to quit.
        ASSERT_FALSE(platform::Quitting()) << "the drop zone is going";
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(window->Left(), 200);
        EXPECT_EQ(window->Top(), 150);
    }
    EXPECT_EQ(clicked, 2);
}

// Names the two instances Right and Middle instead of numeric indices.
INSTANTIATE_TEST_SUITE_P(Buttons, DropZoneOtherButton,
                         testing::Values(Qt::RightButton, Qt::MiddleButton),
                         [](const testing::TestParamInfo<Qt::MouseButton>& info) {
                             return info.param == Qt::RightButton ? "Right" : "Middle";
                         });

// With no preferences file, the window's centre equals the primary screen's available-geometry
// centre, and opening alone must not create the file.
TEST_F(DropZone, WithoutPreferencesItOpensCentredOnTheScreen) {
    Window1* window = Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->Widget().geometry().center(), screen.center());
    EXPECT_FALSE(fs::exists(PreferencesFile()));
}

// The plist is searched as text for each key, including the sign of -12. _ReleaseFrameworkState
// lets the next ImplicitInstance build a new window, which must read back the saved position.
TEST_F(DropZone, ClosingSavesThePositionQuitsAndTheNextDropZoneOpensThere) {
    Window1* window = Open();
    window->SetLeft(321);
    window->SetTop(-12);
    window->Close();
    EXPECT_EQ(SpentQuitCode(), 0);
    EXPECT_NE(Saved().find("Window_Pos_Left 321</key>"), std::string::npos) << Saved();
    EXPECT_NE(Saved().find("Window_Pos_Top -12</key>"), std::string::npos) << Saved();

    platform::_ReleaseFrameworkState();
    Window1* next = Open();
    EXPECT_EQ(next->Left(), 321);
    EXPECT_EQ(next->Top(), -12);
}

// Uses ImplicitInstance directly instead of Open, because the window never shows and could not be
// waited on. Quitting comes before the image is made and before drops are enabled.
TEST_F(DropZone, RefusedTransparencyQuitsBeforeTheImageAndTheDropTypes) {
    platform::Window::OverrideTransparencySupport(false);
    Window1* window = Window1::ImplicitInstance();
    EXPECT_EQ(SpentQuitCode(), 0);
    EXPECT_EQ(window->cgimage, nullptr);
    EXPECT_FALSE(window->Widget().acceptDrops());
    EXPECT_FALSE(window->Visible());
}

// The library file is written first so that it exists to be listed. Each .hidden list holds one
// name per line with a trailing newline, and the listed items stay in place.
TEST_F(DropZone, HidesTheBundleItemsThatExistWithoutTouchingThem) {
    std::ofstream(m_bundle.Contents() / "MacOS" / "libQt6Core.so.6") << "";
    Open();
    EXPECT_EQ(Hidden(m_bundle.Contents() / "MacOS"), "libQt6Core.so.6\n");
    EXPECT_EQ(Hidden(m_bundle.Contents()), "Frameworks\n");
    EXPECT_EQ(Hidden(m_bundle.Contents() / "Resources"), "mediainfo\n");
    EXPECT_TRUE(fs::exists(m_bundle.Contents() / "MacOS" / "libQt6Core.so.6"));
    EXPECT_TRUE(fs::is_directory(m_bundle.Contents() / "Frameworks"));
    EXPECT_TRUE(fs::exists(m_bundle.Tool()));
}

// One bundle change applied before opening. toolHidden is whether the tool's name is still
// expected in Resources/.hidden.
struct BundleCase {
    const char* what;
    void (*change)(const TestBundle& bundle);
    bool toolHidden;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BundleCase& bundleCase, std::ostream* out) {
    *out << bundleCase.what;
}

class DropZoneInBundle : public DropZone, public testing::WithParamInterface<BundleCase> {};

// None of the bundle changes may stop the window from opening, taking drops or making its image.
// Only the tool's hidden entry varies.
TEST_P(DropZoneInBundle, OpensNormally) {
    GetParam().change(m_bundle);
    Window1* window = Open();
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Widget().acceptDrops());
    EXPECT_NE(window->cgimage, nullptr);
    EXPECT_EQ(Hidden(m_bundle.Contents() / "Resources") == "mediainfo\n", GetParam().toolHidden);
}

// Each case's what also names the test instance. A directory put at Contents/.hidden makes that
// list unwritable, and the expected false shows that the Resources entry is then not written
// either.
INSTANTIATE_TEST_SUITE_P(
    MissingOrUnreachableItems, DropZoneInBundle,
    testing::Values(
        BundleCase{"without_Frameworks",
                   [](const TestBundle& b) { fs::remove(b.Contents() / "Frameworks"); }, true},
        BundleCase{"without_the_tool", [](const TestBundle& b) { fs::remove(b.Tool()); }, false},
        // The hidden list of Contents cannot be written: hiding stops there.
        BundleCase{"with_an_unwritable_hidden_list",
                   [](const TestBundle& b) { fs::create_directory(b.Contents() / ".hidden"); },
                   false}),
    [](const testing::TestParamInfo<BundleCase>& info) { return std::string(info.param.what); });

} // namespace
