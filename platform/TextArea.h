#pragma once

// A multi-line text with the framework text area's line operations. Lines
// are logical lines (a long line is never split); line numbers and character
// positions count from 0. Stored text keeps one kind of line break: "\r\n"
// and "\r" become "\n".

#include "platform/Strings.h"

#include <vector>

namespace platform {

class TextArea {
public:
    TextArea();
    virtual ~TextArea();

    const String& Text() const { return m_text; }
    virtual void SetText(const String& text);

    // The position of the first character of line `line`.
    int CharPosAtLineNum(int line) const;
    // The number of the line holding position `position`; the last line for
    // the position just past the text.
    int LineNumAtCharPos(int position) const;

private:
    String m_text;
    std::vector<int> m_lineStarts;
};

} // namespace platform
