#pragma once

// The plugin kit's wrapper of a text area's native scroll view: the frame around the text view.

namespace platform {

class TextArea;

class NSScrollViewMBS {
  public:
    explicit NSScrollViewMBS(TextArea& area) : m_area(area) {}

    // False leaves it see-through, so what lies behind the text area shows.
    void SetDrawsBackground(bool draws);

  private:
    TextArea& m_area;
};

} // namespace platform
