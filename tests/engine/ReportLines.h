#pragma once

// Report lines as the media-information tool writes them, and as they come
// out aligned.

#include "platform/Strings.h"

#include <cstddef>

// The label padded to 41 columns, then ": " and the value; `lead` is the line
// break that every line piece but the first begins with.
inline platform::String ToolLine(const platform::String& label, const platform::String& value,
                                 const platform::String& lead = U"") {
    return lead + label + platform::String(41 - label.size(), U' ') + U": " + value;
}

inline platform::String Aligned(const platform::String& label, int tabs,
                                const platform::String& value) {
    return label + platform::String(static_cast<std::size_t>(tabs), U'\t') + U": " + value;
}
