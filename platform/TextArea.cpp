#include "platform/TextArea.h"

#include <algorithm>

namespace platform {

namespace {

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

} // namespace

TextArea::TextArea() : m_lineStarts{0} {}

TextArea::~TextArea() = default;

void TextArea::SetText(const String& text) {
    m_text = WithUniformLineBreaks(text);
    m_lineStarts.assign(1, 0);
    for (size_t i = 0; i < m_text.size(); ++i)
        if (m_text[i] == U'\n')
            m_lineStarts.push_back(static_cast<int>(i) + 1);
}

int TextArea::CharPosAtLineNum(int line) const {
    if (line <= 0)
        return 0;
    if (line >= static_cast<int>(m_lineStarts.size()))
        return Len(m_text);
    return m_lineStarts[static_cast<size_t>(line)];
}

int TextArea::LineNumAtCharPos(int position) const {
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position);
    return std::max(0, static_cast<int>(after - m_lineStarts.begin()) - 1);
}

} // namespace platform
