#include "engine/ReportRearrangement.h"

#include "engine/LabelAlignment.h"
#include "engine/LineBuffer.h"

#include <utility>

using platform::String;

namespace GlobalMethodes {

String RearrangeTekst() {
    const platform::TextArea& buffer = LineBuffer();
    const String& text = buffer.Text();
    const int last = buffer.LineNumAtCharPos(platform::Len(text));
    if (last < 1)
        return {};

    String result = platform::EndOfLine();
    result.reserve(text.size());
    String previousPiece;
    String previousLabel;
    int start = buffer.CharPosAtLineNum(0);
    for (int i = 0; i <= last - 2; ++i) {
        const int next = buffer.CharPosAtLineNum(i + 1);
        // Line positions go into Mid's 1-based start unchanged: each piece
        // begins on the line break before its line and stops before its own.
        // Cut from position 0, the first piece is the first line without its
        // line break, so every kept line comes once with one break before it.
        String piece = FixTabs(platform::Mid(text, start, next - start));
        String label = platform::NthField(piece, U":", 1);
        if (i >= 1 && !platform::EqualsIgnoringCase(label, previousLabel))
            result += previousPiece;
        previousPiece = std::move(piece);
        previousLabel = std::move(label);
        start = next;
    }
    result += previousPiece;
    result += platform::EndOfLine();
    return result;
}

} // namespace GlobalMethodes
