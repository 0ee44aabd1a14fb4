#include "platform/StyledText.h"

#include "platform/TextArea.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace platform {

namespace {

// Qt counts UTF-16 units: a code point beyond the BMP takes two.
int Utf16Position(const String& text, long long position) {
    const auto end = text.begin() + std::clamp<long long>(position, 0, Len(text));
    return static_cast<int>((end - text.begin()) + std::count_if(text.begin(), end, [](char32_t c) {
                                return c > 0xFFFF;
                            }));
}

} // namespace

void StyledText::TextColor(int start, int length, Color color) {
    if (!m_area.Styled() || length <= 0)
        return;
    const String& text = m_area.Text();
    QTextEdit& editor = m_area.Editor();
    // A change of colour is no edit of the text.
    const QSignalBlocker quiet(editor);
    QTextCursor cursor(editor.document());
    cursor.setPosition(Utf16Position(text, start));
    cursor.setPosition(Utf16Position(text, static_cast<long long>(start) + length),
                       QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(QColor(color.red, color.green, color.blue));
    cursor.mergeCharFormat(format);
}

Color StyledText::TextColorAt(int position) const {
    QTextEdit& editor = m_area.Editor();
    QTextCursor cursor(editor.document());
    // A cursor reports the format of the character before it.
    cursor.setPosition(Utf16Position(m_area.Text(), static_cast<long long>(position) + 1));
    const QBrush foreground = cursor.charFormat().foreground();
    const QColor color = foreground.style() == Qt::NoBrush ? editor.palette().color(QPalette::Text)
                                                           : foreground.color();
    return Color(color.red(), color.green(), color.blue());
}

} // namespace platform
