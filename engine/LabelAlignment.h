#pragma once

// Aligns one line of the media-information tool's report: the filler spaces
// between a label and its value become TAB characters, so that the values
// of a report line up in a column.

#include "platform/Strings.h"

#include <span>
#include <string_view>

namespace GlobalMethodes {

struct LabelAlignmentEntry {
    std::u32string_view Fragment;
    int TabValue;
};

// The label fragments that set their own tab value, in the order they are
// tested: the last one that occurs in a label decides.
std::span<const LabelAlignmentEntry> LabelAlignmentTable();

// The line with its label cut before the first " :", cleaned and followed by
// TABs, then the rest of the line from the colon on; a line without " :"
// comes back unchanged.
platform::String FixTabs(const platform::String& line);

} // namespace GlobalMethodes
