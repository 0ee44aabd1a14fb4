#pragma once

// Turns the tool's log, held in the line buffer, into the report text: each
// line aligned by FixTabs, and of each run of consecutive lines with one
// label only the last kept.

#include "platform/Strings.h"

namespace GlobalMethodes {

// EndOfLine, the kept lines in buffer order, EndOfLine; the empty string for
// a buffer without a line break. Raises NilObjectException without a buffer.
platform::String RearrangeTekst();

} // namespace GlobalMethodes
