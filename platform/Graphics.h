#pragma once

// The framework's drawing context, handed to Paint events. Coordinates are in
// points from the top-left corner of what is drawn on, y growing downwards;
// text sizes are in the same units. A Graphics made with only a size draws
// nothing and records each draw instead, so tests can see what a paint did.
// A printer's Graphics draws on its pages, in points.

#include "platform/Color.h"
#include "platform/Strings.h"

#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QRectF;

namespace platform {

class Picture;

class Graphics {
  public:
    // One recorded draw with the state it was drawn in. For a string, x and y
    // are its left end and baseline and width its wrap width; for a rounded
    // rectangle the source size holds the corner arcs; for a text block its
    // drawn height.
    struct Draw {
        enum class Kind { Picture, String, RoundRect, CGClear, CGPicture, TextBlock, PageBreak };
        Kind kind = Kind::Picture;
        std::shared_ptr<const Picture> picture;
        double x = 0, y = 0, width = 0, height = 0;
        double sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
        String text;
        bool condense = false;
        Color color;
        int transparency = 0;
        int textSize = 0;
    };

    // A recording graphics of the given size.
    Graphics(int width, int height);
    // Draws through the painter; for the platform layer.
    Graphics(QPainter& painter, int width, int height);
    // Starts a print job on the printer: draws on its pages, in points from
    // the top-left corner of the printable area; the job ends when the
    // Graphics goes. nullptr when the printer cannot start a job.
    static std::unique_ptr<Graphics> Printing(std::unique_ptr<QPrinter> printer);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    Color ForeColor() const { return m_foreColor; }
    void SetForeColor(Color color) { m_foreColor = color; }
    // Percent: 0 opaque, 100 invisible.
    int Transparency() const { return m_transparency; }
    void SetTransparency(int percent);
    // 0 is the platform's default size.
    int TextSize() const { return m_textSize; }
    void SetTextSize(int size);

    // Draws text from x with its baseline at y. A wrap width above 0 wraps
    // the text at that width, or with condense shortens it to fit one line.
    void DrawString(const String& text, double x, double y, double wrapWidth = 0,
                    bool condense = false);
    void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight);
    // Draws the source rectangle of the picture into the destination; -1
    // stands for the picture's own width or height. No picture draws nothing.
    void DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y,
                     double destWidth = -1, double destHeight = -1, double sourceX = 0,
                     double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1);

    // Starts a new printer page.
    void NextPage();

    // The draws recorded so far; always empty when drawing through a painter.
    const std::vector<Draw>& Draws() const { return m_draws; }

  private:
    friend class CGContextMBS;
    friend class StyledTextPrinter;
    Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter);
    Draw Recorded(Draw::Kind kind, double x, double y, double width, double height) const;
    void ClearRect(const QRectF& rect);
    void DrawPictureInto(const std::shared_ptr<const Picture>& picture, const QRectF& rect);
    void ApplyFont();

    // A print job's printer and painter; the painter ends the job first.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_printerPainter;
    QPainter* m_painter = nullptr;
    int m_width;
    int m_height;
    Color m_foreColor;
    int m_transparency = 0;
    int m_textSize = 0;
    std::vector<Draw> m_draws;
};

} // namespace platform
