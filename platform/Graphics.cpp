/*
 * Implements Graphics in three modes: recording when there is no painter, drawing through a
 * borrowed painter, and printing with a printer and painter it owns. Each draw method checks
 * m_painter first. Without one, it pushes a Draw from Recorded, which captures the current colour,
 * transparency and text size. With one, it paints through QPainter. Font and opacity are pushed
 * into the painter as they are set, which is why the painting constructors call ApplyFont.
 * ClearRect and DrawPictureInto serve the friend classes.
 */
#include "platform/Graphics.h"

#include "platform/Picture.h"
#include "platform/SystemFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

QColor ToQColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

// Any negative value, not only -1, means the picture's own size: a requested -1 with an own width
// of 40 gives 40.
double OrOwn(double requested, int own) {
    return requested < 0 ? own : requested;
}

} // namespace

Graphics::Graphics(int width, int height) : m_width(width), m_height(height) {}

Graphics::Graphics(QPainter& painter, int width, int height)
    : m_painter(&painter), m_width(width), m_height(height) {
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    ApplyFont();
}

// m_painter can take m_printerPainter.get() only because m_printerPainter is declared, and so
// initialised, before it.
Graphics::Graphics(std::unique_ptr<QPrinter> printer, std::unique_ptr<QPainter> painter)
    : m_printer(std::move(printer)), m_printerPainter(std::move(painter)),
      m_painter(m_printerPainter.get()), m_width(0), m_height(0) {
    const QSizeF area = m_printer->pageLayout().paintRect(QPageLayout::Point).size();
    m_width = static_cast<int>(area.width());
    m_height = static_cast<int>(area.height());
    // Printer resolution is in dots per inch and a point is 1/72 inch: at 600 dpi the scale is
    // about 8.33, so 72 points span 600 device dots.
    const double pointScale = m_printer->resolution() / 72.0;
    m_painter->scale(pointScale, pointScale);
    m_painter->setRenderHint(QPainter::Antialiasing);
    ApplyFont();
}

std::unique_ptr<Graphics> Graphics::Printing(std::unique_ptr<QPrinter> printer) {
    auto painter = std::make_unique<QPainter>();
    // The painter must begin on the printer before a Graphics exists; on failure the printer is
    // freed with its unique_ptr.
    if (!printer || !painter->begin(printer.get()))
        return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Graphics>(new Graphics(std::move(printer), std::move(painter)));
}

// Members go in reverse order, so the painter ends the job before the printer is freed.
Graphics::~Graphics() = default;

void Graphics::SetTransparency(int percent) {
    // For example, 25 gives opacity 0.75 and 150 clamps to 100, giving opacity 0.
    m_transparency = std::clamp(percent, 0, 100);
    if (m_painter)
        m_painter->setOpacity(1.0 - m_transparency / 100.0);
}

void Graphics::SetTextSize(int size) {
    m_textSize = std::max(size, 0);
    ApplyFont();
}

void Graphics::ApplyFont() {
    if (!m_painter)
        return;
    // Starts from SystemFont each time, so a size of 0 returns to the default size.
    QFont font = SystemFont();
    if (m_textSize > 0)
        font.setPixelSize(m_textSize);
    m_painter->setFont(font);
}

Graphics::Draw Graphics::Recorded(Draw::Kind kind, double x, double y, double width,
                                  double height) const {
    Draw draw;
    draw.kind = kind;
    draw.x = x;
    draw.y = y;
    draw.width = width;
    draw.height = height;
    draw.color = m_foreColor;
    draw.transparency = m_transparency;
    draw.textSize = m_textSize;
    return draw;
}

void Graphics::DrawString(const String& text, double x, double y, double wrapWidth, bool condense) {
    if (!m_painter) {
        // For a string the width field carries the wrap width, and the height is 0.
        Draw draw = Recorded(Draw::Kind::String, x, y, wrapWidth, 0);
        draw.text = text;
        draw.condense = condense;
        m_draws.push_back(std::move(draw));
        return;
    }
    m_painter->setPen(ToQColor(m_foreColor));
    QString line = QString::fromStdU32String(text);
    const QFontMetricsF metrics(m_painter->font());
    // Without wrapping the text is one line at the baseline; it is elided only when a positive
    // width is given.
    if (wrapWidth <= 0 || condense) {
        if (wrapWidth > 0)
            line = metrics.elidedText(line, Qt::ElideRight, wrapWidth);
        m_painter->drawText(QPointF(x, y), line);
        return;
    }
    // The box starts one ascent above y, so the first line's baseline falls at y. Its height of
    // the full drawing height plus a line leaves room for the wrapped lines.
    const QRectF box(x, y - metrics.ascent(), wrapWidth, m_height + metrics.height());
    m_painter->drawText(box, Qt::TextWordWrap, line);
}

void Graphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                             double arcHeight) {
    if (!m_painter) {
        Draw draw = Recorded(Draw::Kind::RoundRect, x, y, width, height);
        draw.sourceWidth = arcWidth;
        draw.sourceHeight = arcHeight;
        m_draws.push_back(std::move(draw));
        return;
    }
    // No pen, so the fill covers exactly the rectangle with no outline around it.
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(ToQColor(m_foreColor));
    // The arcs are the corner ellipse's diameters; Qt takes its radii.
    m_painter->drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void Graphics::DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y,
                           double destWidth, double destHeight, double sourceX, double sourceY,
                           double sourceWidth, double sourceHeight) {
    if (!m_painter) {
        Draw draw = Recorded(Draw::Kind::Picture, x, y, destWidth, destHeight);
        draw.picture = picture;
        draw.sourceX = sourceX;
        draw.sourceY = sourceY;
        draw.sourceWidth = sourceWidth;
        draw.sourceHeight = sourceHeight;
        m_draws.push_back(std::move(draw));
        return;
    }
    // Painting skips a missing picture, whereas recording keeps the draw with its null picture.
    if (!picture)
        return;
    // For a 100×50 picture drawn with the default sizes, both target and source are 100×50 at
    // their origins.
    const QRectF target(x, y, OrOwn(destWidth, picture->Width()),
                        OrOwn(destHeight, picture->Height()));
    const QRectF source(sourceX, sourceY, OrOwn(sourceWidth, picture->Width()),
                        OrOwn(sourceHeight, picture->Height()));
    m_painter->drawImage(target, picture->Image(), source);
}

void Graphics::NextPage() {
    if (!m_painter) {
        m_draws.push_back(Recorded(Draw::Kind::PageBreak, 0, 0, 0, 0));
        return;
    }
    // A painter with no printer has no pages, so this does nothing.
    if (m_printer)
        m_printer->newPage();
}

void Graphics::ClearRect(const QRectF& rect) {
    if (!m_painter) {
        m_draws.push_back(
            Recorded(Draw::Kind::CGClear, rect.x(), rect.y(), rect.width(), rect.height()));
        return;
    }
    m_painter->save();
    // Clear mode makes the pixels transparent whatever the opacity; save and restore keep the mode
    // from reaching later draws.
    m_painter->setCompositionMode(QPainter::CompositionMode_Clear);
    m_painter->fillRect(rect, Qt::transparent);
    m_painter->restore();
}

void Graphics::DrawPictureInto(const std::shared_ptr<const Picture>& picture, const QRectF& rect) {
    if (!m_painter) {
        Draw draw =
            Recorded(Draw::Kind::CGPicture, rect.x(), rect.y(), rect.width(), rect.height());
        draw.picture = picture;
        m_draws.push_back(std::move(draw));
        return;
    }
    if (!picture)
        return;
    // The window's context has its own state: the paint's transparency does not apply.
    m_painter->save();
    m_painter->setOpacity(1.0);
    // The whole picture is stretched to fill the rectangle.
    m_painter->drawImage(rect, picture->Image());
    m_painter->restore();
}

} // namespace platform
