#pragma once

// The framework's text area: a control that shows and edits a multi-line
// text, with the text area's line operations. Lines are logical lines (a long
// line is never split); line numbers and character positions count code
// points from 0. Stored text keeps one kind of line break: "\r\n" and "\r"
// become "\n". It works without a window too, as a text buffer; the text
// reaches the widget only once the widget shows or its styles are used, so a
// hidden text area takes large texts fast.

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Strings.h"

#include <vector>

class QFont;
class QTextEdit;

namespace platform {

class Graphics;
class NSScrollViewMBS;
class NSTextViewMBS;
class StyledText;
class StyledTextPrinter;
class TextAreaWidget;

class TextArea : public Control {
  public:
    TextArea();
    ~TextArea() override;

    const String& Text() const { return m_text; }
    virtual void SetText(const String& text);

    // The position of the first character of line `line`.
    int CharPosAtLineNum(int line) const;
    // The number of the line holding position `position`; the last line for
    // the position just past the text.
    int LineNumAtCharPos(int position) const;

    // Design values.
    void SetReadOnly(bool readOnly);
    // A styled text area takes colours for ranges of its text.
    void SetStyled(bool styled);
    bool Styled() const { return m_styled; }
    // The colour of text that has no colour of its own.
    void SetTextColor(Color color);
    // "System" is the face that drawn text takes when it names none.
    void SetTextFont(const String& name);
    // In points; 0 is the font's default size.
    void SetTextSize(int size);
    void SetBorder(bool border);
    void SetScrollbarVertical(bool shown);
    // Without a horizontal scroll bar long lines wrap at the area's width, at
    // word boundaries; a text holding a word of more than 1,000 characters
    // wraps anywhere, which is quick for a word of any length.
    void SetScrollbarHorizontal(bool shown);

    // The text with its styles.
    platform::StyledText StyledText();
    // The styled text laid out `width` wide, for printing into g.
    platform::StyledTextPrinter StyledTextPrinter(Graphics& g, double width);

    // The kit's wrappers of the native text view and of its scroll view.
    platform::NSTextViewMBS NSTextViewMBS();
    platform::NSScrollViewMBS NSScrollViewMBS();

    // The editor widget, holding the current text; for the platform layer.
    QTextEdit& Editor();

  private:
    friend class TextAreaWidget;
    void StoreText(String text);
    void PushTextToWidget();
    void SetEditorFont(const QFont& font);
    void TakeTextFromWidget();
    TextAreaWidget& EditorWidget() const;

    String m_text;
    std::vector<int> m_lineStarts;
    bool m_styled = false;
    // True while the widget holds an older text than m_text.
    bool m_widgetBehind = false;
};

} // namespace platform

#include "platform/NSScrollViewMBS.h"
#include "platform/NSTextViewMBS.h"
#include "platform/StyledText.h"
#include "platform/StyledTextPrinter.h"
