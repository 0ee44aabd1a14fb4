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
    std::vector<std::pair<int, int>> whiteRuns;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QBrush foreground = piece.charFormat().foreground();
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

std::vector<double> LineBottoms(QTextDocument& document) {
    std::vector<double> bottoms;
    if (document.isEmpty())
        return bottoms;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            bottoms.push_back(top + line.y() + line.height());
        }
    }
    return bottoms;
}

} // namespace

StyledTextPrinter::StyledTextPrinter(TextArea& area, Graphics& g, double width)
    : m_g(&g), m_width(width) {
    const QTextDocument& shown = *area.Editor().document();
    m_document.reset(shown.clone());
    m_document->setDefaultFont(shown.defaultFont());
    m_document->setDefaultTextOption(shown.defaultTextOption());
    m_document->setDocumentMargin(0);
    InkWhiteText(*m_document);
    m_document->setTextWidth(width);
    m_lineBottoms = LineBottoms(*m_document);
}

StyledTextPrinter::~StyledTextPrinter() = default;
StyledTextPrinter::StyledTextPrinter(StyledTextPrinter&&) noexcept = default;
StyledTextPrinter& StyledTextPrinter::operator=(StyledTextPrinter&&) noexcept = default;

bool StyledTextPrinter::Eof() const {
    return m_nextLine >= m_lineBottoms.size();
}

size_t StyledTextPrinter::LinesFitting(double height) const {
    const double top = m_nextLine == 0 ? 0 : m_lineBottoms[m_nextLine - 1];
    size_t end = m_nextLine + 1;
    while (end < m_lineBottoms.size() && m_lineBottoms[end] - top <= height)
        ++end;
    return end;
}

void StyledTextPrinter::DrawBlock(double x, double y, double height) {
    if (Eof())
        return;
    const double top = m_nextLine == 0 ? 0 : m_lineBottoms[m_nextLine - 1];
    m_nextLine = LinesFitting(height);
    const QRectF block(0, top, m_width, m_lineBottoms[m_nextLine - 1] - top);
    if (!m_g->m_painter) {
        Graphics::Draw draw =
            m_g->Recorded(Graphics::Draw::Kind::TextBlock, x, y, block.width(), block.height());
        m_g->m_draws.push_back(std::move(draw));
        return;
    }
    QPainter& painter = *m_g->m_painter;
    painter.save();
    painter.translate(x, y - top);
    painter.setClipRect(block);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = block;
    context.palette.setColor(QPalette::Text, kInk);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace platform
