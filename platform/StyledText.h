#pragma once

// The styled text of a text area: its text with a colour per character.
// Positions count code points from 0; ranges are cut to the text.

#include "platform/Color.h"

namespace platform {

class TextArea;

class StyledText {
  public:
    explicit StyledText(TextArea& area) : m_area(area) {}

    // Colours `length` characters from `start`. A text area that is not
    // styled keeps one colour for all its text and ignores this.
    void TextColor(int start, int length, Color color);
    // The colour of the character at `position`.
    Color TextColorAt(int position) const;

  private:
    TextArea& m_area;
};

} // namespace platform
