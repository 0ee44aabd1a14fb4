/*
 * Keeps the text in m_text, with m_lineStarts indexing where each line starts, and copies it
 * lazily into a TextAreaWidget. SetText stores the text with its line breaks made uniform and
 * marks the widget as behind. PushTextToWidget copies the text across only when the widget shows
 * or Editor() is called. The user's edits come back through TakeTextFromWidget. Line queries read
 * only the index, so they work without the widget. Changes of text and font re-align the value
 * column of lines that hold a label and TABs.
 */
#include "platform/TextArea.h"

#include "platform/SystemFont.h"
#include "platform/TextAreaWidget.h"
#include "platform/ValueColumn.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {

// "\r\n" counts as one break. For example, "a\r\nb\rc" becomes "a\nb\nc".
String WithUniformLineBreaks(const String& text) {
    String result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r') {
            result.push_back(text[i]);
            continue;
        }
        result.push_back(U'\n');
        if (i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
    }
    return result;
}

// Qt wraps a line at word boundaries and, where a word is wider than the
// line, anywhere; finding that out costs, on every line the word fills, time
// that grows with the word's length. A text holding a word far longer than
// any file name therefore wraps anywhere.
constexpr qsizetype kLongestWrappedWord = 1000;

// This measures the gaps between consecutive break opportunities in UTF-16 units. One unbroken run
// of 1,200 units switches the text to wrapping anywhere.
QTextOption::WrapMode WrapModeFor(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (at - previous > kLongestWrappedWord)
            return QTextOption::WrapAnywhere;
        previous = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace

TextArea::TextArea() : Control(std::make_unique<TextAreaWidget>(*this)), m_lineStarts{0} {}

TextArea::~TextArea() = default;

TextAreaWidget& TextArea::EditorWidget() const {
    return static_cast<TextAreaWidget&>(Widget());
}

void TextArea::SetText(const String& text) {
    StoreText(WithUniformLineBreaks(text));
    m_widgetBehind = true;
    // A hidden area only stores the text; showEvent pushes it later.
    if (EditorWidget().isVisible())
        PushTextToWidget();
}

void TextArea::StoreText(String text) {
    m_text = std::move(text);
    // Each '\n' at index i starts a line at i + 1, so "ab\ncd" gives {0, 3}.
    m_lineStarts.assign(1, 0);
    for (size_t i = 0; i < m_text.size(); ++i)
        if (m_text[i] == U'\n')
            m_lineStarts.push_back(static_cast<int>(i) + 1);
}

void TextArea::PushTextToWidget() {
    if (!m_widgetBehind)
        return;
    // Only the user's edits flow back into the text.
    const QSignalBlocker quiet(EditorWidget());
    // The blocker keeps setPlainText from firing textChanged, which would send the widget's text
    // back into m_text.
    const QString shown = QString::fromStdU32String(Displayable(m_text));
    if (const QTextOption::WrapMode wrap = WrapModeFor(shown);
        wrap != EditorWidget().wordWrapMode()) {
        // Neither text may be laid out in the other's mode.
        EditorWidget().clear();
        EditorWidget().setWordWrapMode(wrap);
    }
    EditorWidget().setPlainText(shown);
    // Tab positions are block formats of the blocks just created, so the column is aligned after
    // each push.
    AlignValueColumn(*EditorWidget().document());
    m_widgetBehind = false;
}

void TextArea::SetEditorFont(const QFont& font) {
    EditorWidget().setFont(font);
    // A widget that is behind gets its column aligned at the next push.
    if (m_widgetBehind)
        return;
    // The column follows the labels' widths in the new font.
    const QSignalBlocker quiet(EditorWidget());
    AlignValueColumn(*EditorWidget().document());
}

void TextArea::TakeTextFromWidget() {
    QString text = EditorWidget().document()->toRawText();
    // Blocks are separated by paragraph separators, which become '\n' here.
    text.replace(QChar::ParagraphSeparator, u'\n');
    StoreText(WithUniformLineBreaks(text.toStdU32String()));
}

QTextEdit& TextArea::Editor() {
    PushTextToWidget();
    return EditorWidget();
}

int TextArea::CharPosAtLineNum(int line) const {
    if (line <= 0)
        return 0;
    // Lines below 0 give 0, and lines past the last give the text's length.
    if (line >= static_cast<int>(m_lineStarts.size()))
        return Len(m_text);
    return m_lineStarts[static_cast<size_t>(line)];
}

int TextArea::LineNumAtCharPos(int position) const {
    // The line start just before the first start greater than `position` holds it. With starts {0,
    // 3}, positions 3 and beyond give 1. The max makes a negative position give 0.
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position);
    return std::max(0, static_cast<int>(after - m_lineStarts.begin()) - 1);
}

void TextArea::SetReadOnly(bool readOnly) {
    EditorWidget().setReadOnly(readOnly);
}

void TextArea::SetStyled(bool styled) {
    m_styled = styled;
}

void TextArea::SetTextColor(Color color) {
    QPalette palette = EditorWidget().palette();
    palette.setColor(QPalette::Text, QColor(color.red, color.green, color.blue));
    EditorWidget().setPalette(palette);
}

void TextArea::SetTextFont(const String& name) {
    QFont font = EditorWidget().font();
    if (name == U"System")
        font.setFamilies(SystemFont().families());
    else
        font.setFamily(QString::fromStdU32String(name));
    SetEditorFont(font);
}

void TextArea::SetTextSize(int size) {
    QFont font = EditorWidget().font();
    const QFont standard = QApplication::font();
    // A size of 0 or less uses the application font's own size: its pixel size when it has one,
    // otherwise its point size.
    if (size > 0)
        font.setPixelSize(size);
    else if (standard.pixelSize() > 0)
        font.setPixelSize(standard.pixelSize());
    else
        font.setPointSizeF(standard.pointSizeF());
    SetEditorFont(font);
}

void TextArea::SetBorder(bool border) {
    EditorWidget().setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetScrollbarVertical(bool shown) {
    EditorWidget().setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarHorizontal(bool shown) {
    EditorWidget().setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    // With a horizontal scroll bar shown, lines do not wrap at all.
    EditorWidget().setLineWrapMode(shown ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

platform::StyledText TextArea::StyledText() {
    // The returned object refers to this area, so it must not outlive it.
    return platform::StyledText(*this);
}

platform::StyledTextPrinter TextArea::StyledTextPrinter(Graphics& g, double width) {
    return platform::StyledTextPrinter(*this, g, width);
}

platform::NSTextViewMBS TextArea::NSTextViewMBS() {
    return platform::NSTextViewMBS(*this);
}

platform::NSScrollViewMBS TextArea::NSScrollViewMBS() {
    return platform::NSScrollViewMBS(*this);
}

} // namespace platform
