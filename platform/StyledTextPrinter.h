#pragma once

// A text area's styled text laid out at a given width for printing, drawn
// block by block: each block holds the next whole lines that fit into the
// height asked for. Paper is white, so text that shows white on screen, or
// has no colour of its own, prints in black.

#include <memory>
#include <vector>

class QTextDocument;
class QTextLayout;

namespace platform {

class Graphics;
class TextArea;

class StyledTextPrinter {
  public:
    StyledTextPrinter(TextArea& area, Graphics& g, double width);
    ~StyledTextPrinter();
    StyledTextPrinter(StyledTextPrinter&&) noexcept;
    StyledTextPrinter& operator=(StyledTextPrinter&&) noexcept;

    // True when no text is left to draw; at once for an empty text. (The
    // framework's EOF: the C library owns that name as a macro.)
    bool Eof() const;

    // Draws the next block at x, y: the lines that fit into `height`, at
    // least one, broken between lines, never inside one; then moves past it.
    void DrawBlock(double x, double y, double height);

  private:
    // A line of the laid-out text: its paragraph's layout, its number there
    // and its bottom in the document's coordinates.
    struct Line {
        const QTextLayout* layout;
        int number;
        double bottom;
    };

    // Every line of the document, in text order.
    static std::vector<Line> Lines(QTextDocument& document);
    // The top of the next block, in the document's coordinates.
    double Top() const;
    // The lines of the next block: from m_nextLine up to the returned index.
    size_t LinesFitting(double height) const;

    std::unique_ptr<QTextDocument> m_document;
    Graphics* m_g;
    double m_width;
    std::vector<Line> m_lines;
    size_t m_nextLine = 0;
};

} // namespace platform
