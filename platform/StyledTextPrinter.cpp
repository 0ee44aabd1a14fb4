/*
 * Prints a text area's styled text page by page. The constructor copies the editor's document,
 * recolours its white runs to black, lays the copy out at the printing width and records each
 * laid-out line with its bottom edge. Each DrawBlock call then moves m_nextLine forward over as
 * many whole lines as fit the requested height, always at least one. With a painter it draws those
 * lines; without one it records a TextBlock draw of the same size in the Graphics. Each Line
 * points into a layout of m_document, so that document must outlive m_lines and stay unedited.
 */
#include "platform/StyledTextPrinter.h"

#include "platform/Graphics.h"
#include "platform/TextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <utility>

namespace platform {

namespace {

const QColor kPaperWhite(Qt::white);
const QColor kInk(Qt::black);

// White text would not show on paper.
void InkWhiteText(QTextDocument& document) {
    // Runs are collected first and recoloured in a second pass, so the fragments are not changed
    // while they are being walked.
    std::vector<std::pair<int, int>> whiteRuns;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QBrush foreground = piece.charFormat().foreground();
            // A NoBrush foreground has no colour of its own and is left alone; the pen set in
            // DrawBlock inks it.
            if (foreground.style() != Qt::NoBrush && foreground.color() == kPaperWhite)
                whiteRuns.emplace_back(piece.position(), piece.length());
        }
    }
    QTextCharFormat ink;
    ink.setForeground(kInk);
    for (const auto& [start, length] : whiteRuns) {
        QTextCursor cursor(&document);
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(ink);
    }
}

} // namespace

std::vector<StyledTextPrinter::Line> StyledTextPrinter::Lines(QTextDocument& document) {
    std::vector<Line> lines;
    // An empty document yields no lines, so Eof is true at once and DrawBlock draws nothing.
    if (document.isEmpty())
        return lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's top is in document coordinates and line.y() is relative to its block. For
        // example, top 40, y 15 and height 15 give a bottom of 70.
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* paragraph = block.layout();
        for (int i = 0; i < paragraph->lineCount(); ++i) {
            const QTextLine line = paragraph->lineAt(i);
            lines.push_back({paragraph, i, top + line.y() + line.height()});
        }
    }
    return lines;
}

StyledTextPrinter::StyledTextPrinter(TextArea& area, Graphics& g, double width)
    : m_g(&g), m_width(width) {
    const QTextDocument& shown = *area.Editor().document();
    // Editor() first pushes any pending text, so the copy holds the current text. Margins and
    // width change only on the copy, never on the shown editor.
    m_document.reset(shown.clone());
    m_document->setDefaultFont(shown.defaultFont());
    m_document->setDefaultTextOption(shown.defaultTextOption());
    // With no margin the first line starts at 0, which matches Top() for the first block.
    m_document->setDocumentMargin(0);
    InkWhiteText(*m_document);
    // The width is set before Lines, so the collected lines wrap at the printing width.
    m_document->setTextWidth(width);
    m_lines = Lines(*m_document);
}

StyledTextPrinter::~StyledTextPrinter() = default;
// A move hands over the unique_ptr, so the document keeps its address and the layout pointers stay
// valid.
StyledTextPrinter::StyledTextPrinter(StyledTextPrinter&&) noexcept = default;
StyledTextPrinter& StyledTextPrinter::operator=(StyledTextPrinter&&) noexcept = default;

bool StyledTextPrinter::Eof() const {
    return m_nextLine >= m_lines.size();
}

size_t StyledTextPrinter::LinesFitting(double height) const {
    // Starting one past m_nextLine takes the first line even when it is taller than `height`. For
    // example, with Top 100, bottoms 115, 130 and 145 and height 30, it takes 115 and 130 (30 ≤
    // 30) but not 145.
    size_t end = m_nextLine + 1;
    while (end < m_lines.size() && m_lines[end].bottom - Top() <= height)
        ++end;
    return end;
}

double StyledTextPrinter::Top() const {
    // The next block begins where the last drawn line ended.
    return m_nextLine == 0 ? 0 : m_lines[m_nextLine - 1].bottom;
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
    if (Eof())
        return;
    const double top = Top();
    const size_t first = m_nextLine;
    // First keeps the block's start before the index moves past it.
    m_nextLine = LinesFitting(height);
    // With no painter, the block is only recorded, with its true height from its top to its last
    // line's bottom.
    if (!m_g->m_painter) {
        Graphics::Draw draw = m_g->Recorded(Graphics::Draw::Kind::TextBlock, x, y, m_width,
                                            m_lines[m_nextLine - 1].bottom - top);
        m_g->m_draws.push_back(std::move(draw));
        return;
    }
    QPainter& painter = *m_g->m_painter;
    painter.save();
    // The shift puts the document's `top` at y, so the block's first line lands at the top of the
    // block.
    painter.translate(x, y - top);
    // Text without a colour of its own.
    painter.setPen(kInk);
    // Only the block's own lines: a line beside the block, drawn and clipped
    // away, would still reach a PDF's text.
    for (size_t i = first; i < m_nextLine; ++i)
        m_lines[i].layout->lineAt(m_lines[i].number).draw(&painter, m_lines[i].layout->position());
    painter.restore();
}

} // namespace platform
