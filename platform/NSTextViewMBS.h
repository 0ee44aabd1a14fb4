#pragma once

// The plugin kit's wrapper of a text area's native text view: the area behind the text.

namespace platform {

class TextArea;

class NSTextViewMBS {
  public:
    explicit NSTextViewMBS(TextArea& area) : m_area(area) {}

    // False leaves it see-through, so what lies behind the text area shows.
    void SetDrawsBackground(bool draws);

  private:
    TextArea& m_area;
};

} // namespace platform
