// A window's own drawing: its transparent background and the Core Graphics
// context that draws under its paint.

#include "platform/CGContextMBS.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"
#include "tests/support/FilledPicture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using Kind = Graphics::Draw::Kind;

namespace {

// A 100 x 100 borderless window like the drop zone: it clears its surface
// through the Core Graphics context, draws a green picture into the top half
// that way, then a red square at 60, 60 with its own graphics.
class ClearingWindow : public Window {
  public:
    int transparency = -1;

  protected:
    void Layout() override {
        SetFrame(BorderlessFrame);
        SetWidth(100);
        SetHeight(100);
        SetHasBackColor(false);
    }
    void Event_Open() override { transparency = MakeTransparentMBS(); }
    void Event_Paint(Graphics& g) override {
        platform::CGContextMBS context = CGContextMBS();
        context.ClearRect(CGMakeRectMBS(0, 0, g.Width(), g.Height()));
        context.DrawPicture(Filled(2, 2, Qt::green), CGMakeRectMBS(0, 0, 100, 50));
        context.Flush();
        g.SetForeColor(Color(255, 0, 0));
        g.FillRoundRect(60, 60, 30, 30, 0, 0);
    }
};

class WindowPaint : public testing::Test {
  protected:
    void TearDown() override {
        Window::DestroyAll();
        Window::OverrideTransparencySupport(std::nullopt);
    }

    static QImage Grab(Window& window) {
        return window.Widget().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(WindowPaint, TranslucentWindowShowsThroughWhereItWasCleared) {
    Window::OverrideTransparencySupport(true);
    auto* window = Window::Create<ClearingWindow>();
    EXPECT_NE(window->transparency, 0);
    const QImage image = Grab(*window);
    EXPECT_EQ(image.pixel(50, 20), qRgb(0, 255, 0)); // the context's picture, scaled
    EXPECT_EQ(qAlpha(image.pixel(20, 80)), 0);       // cleared and left so
    EXPECT_EQ(image.pixel(75, 75), qRgb(255, 0, 0)); // the paint, over the context
}

TEST_F(WindowPaint, WithoutTransparencyTheWindowStaysOpaque) {
    Window::OverrideTransparencySupport(false);
    auto* window = Window::Create<ClearingWindow>();
    EXPECT_EQ(window->transparency, 0);
    EXPECT_FALSE(window->Widget().testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(WindowPaint, ContextDrawsIntoARecordingGraphicsInPaintOrder) {
    auto* window = Window::Create<ClearingWindow>();
    Graphics g(100, 100);
    window->RaisePaint(g);
    ASSERT_EQ(g.Draws().size(), 3u);
    EXPECT_EQ(g.Draws()[0].kind, Kind::CGClear);
    EXPECT_EQ(g.Draws()[0].width, 100);
    EXPECT_EQ(g.Draws()[1].kind, Kind::CGPicture);
    EXPECT_EQ(g.Draws()[1].height, 50);
    EXPECT_EQ(g.Draws()[2].kind, Kind::RoundRect);
}

TEST_F(WindowPaint, ContextExistsOnlyWhileTheWindowPaints) {
    auto* window = Window::Create<ClearingWindow>();
    EXPECT_THROW(window->CGContextMBS(), NilObjectException);
    Graphics g(100, 100);
    window->RaisePaint(g);
    EXPECT_THROW(window->CGContextMBS(), NilObjectException);
}

// A paint that fails leaves no context behind it.
class FailingPaintWindow : public Window {
  protected:
    void Event_Paint(Graphics&) override { throw NilObjectException("no picture"); }
};

TEST_F(WindowPaint, PaintThatThrowsLeavesNoContextBehind) {
    auto* window = Window::Create<FailingPaintWindow>();
    Graphics g(10, 10);
    EXPECT_THROW(window->RaisePaint(g), NilObjectException);
    EXPECT_THROW(window->CGContextMBS(), NilObjectException);
}

// A translucent window with one canvas that draws only a small square: the
// window's drawing shows around it through the canvas.
class CanvasOverWindow : public Window {
  protected:
    void Layout() override {
        SetFrame(BorderlessFrame);
        SetWidth(100);
        SetHeight(100);
    }
    void CreateControls() override {
        auto canvas = std::make_unique<Canvas>();
        canvas->SetBounds(0, 0, 100, 100);
        canvas->Paint = [](Graphics& g) {
            g.SetForeColor(Color(0, 0, 255));
            g.FillRoundRect(0, 0, 10, 10, 0, 0);
        };
        AddControl(std::move(canvas), U"Canvas1");
    }
    void Event_Open() override { MakeTransparentMBS(); }
    void Event_Paint(Graphics& g) override {
        g.SetForeColor(Color(255, 0, 0));
        g.FillRoundRect(50, 50, 50, 50, 0, 0);
    }
};

TEST_F(WindowPaint, CanvasHasNoBackgroundOfItsOwn) {
    Window::OverrideTransparencySupport(true);
    auto* window = Window::Create<CanvasOverWindow>();
    const QImage image = Grab(*window);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(75, 75), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(25, 75)), 0);
}

TEST_F(WindowPaint, ViewOpacityAppliesToAllTheControlDraws) {
    Window::OverrideTransparencySupport(true);
    auto* window = Window::Create<CanvasOverWindow>();
    Control& canvas = *window->ControlNamed(U"Canvas1");
    canvas.NSViewMBS().SetAlphaValue(0.3);
    EXPECT_DOUBLE_EQ(canvas.NSViewMBS().AlphaValue(), 0.3);
    const QImage image = Grab(*window);
    EXPECT_NEAR(qAlpha(image.pixel(5, 5)), 77, 2);
    EXPECT_EQ(image.pixel(75, 75), qRgb(255, 0, 0)); // the window's own drawing is untouched
}

} // namespace
