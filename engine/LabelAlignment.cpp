/*
 * Turns the filler spaces between a report label and its colon into TABs, so the values line up.
 * FixTabs cuts the label at the first " :", strips the filler, and picks a TAB count either from
 * the label's length or, when a fragment from kTable occurs in the label, from that fragment's tab
 * value; Tabs turns the chosen number into TAB characters. The table is folded to one letter case
 * once, on first use, and kept in a function-local static shared by all later calls.
 */
#include "engine/LabelAlignment.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using platform::String;

namespace GlobalMethodes {

namespace {

// Order is the rule here: the last fragment that occurs in a label wins, so a longer fragment
// placed after a shorter one it contains overrides it. For "Codec ID/Info", both "Codec" (6) and
// "Codec ID/Info" (5) occur, and the later entry gives 5. The size 180 must equal the number of
// entries, since a default entry would have an empty fragment, which occurs in every label.
constexpr std::array<LabelAlignmentEntry, 180> kTable = {{
    {U"Mode", 6},
    {U"gshh", 6},
    {U"TURL", 6},
    {U"AMBA", 6},
    {U"DATE", 6},
    {U"cmID", 6},
    {U"Genre", 6},
    {U"Width", 6},
    {U"Count", 6},
    {U"Codec", 6},
    {U"Delay", 6},
    {U"compr", 6},
    {U"Album", 6},
    {U"Cover", 6},
    {U"Comment", 5},
    {U"Language", 5},
    {U"Codec/CC", 5},
    {U"Composer", 5},
    {U"iTunMOVI", 5},
    {U"Codec/Url", 5},
    {U"Unique ID", 5},
    {U"Alignment", 5},
    {U"Performer", 5},
    {U"Copyright", 5},
    {U"Frequency", 5},
    {U"Channel(s)", 5},
    {U"Frame rate", 5},
    {U"Movie name", 5},
    {U"Media/uuid", 5},
    {U"HeaderSize", 5},
    {U"FooterSize", 5},
    {U"Resolution", 5},
    {U"Codec/Info", 5},
    {U"Format/Url", 5},
    {U"Track name", 5},
    {U"Scan order", 5},
    {U"Delay_SDTI", 5},
    {U"Frame mode", 5},
    {U"Start time", 5},
    {U"Title/More", 5},
    {U"Part/Total", 5},
    {U"Cover MIME", 5},
    {U"Cover_Data", 5},
    {U"Frame count", 5},
    {U"Text codecs", 5},
    {U"compr_Count", 5},
    {U"Muxing mode", 5},
    {U"Menu codecs", 5},
    {U"Tagged date", 5},
    {U"Audio codecs", 5},
    {U"Codec ID/Url", 5},
    {U"Codecs Video", 5},
    {U"Codec/Family", 5},
    {U"Video0 delay", 5},
    {U"compr/String", 5},
    {U"dynrng_Count", 5},
    {U"Codecs Image", 5},
    {U"Network name", 4},
    {U"Encoded date", 5},
    {U"HANDLER_NAME", 5},
    {U"Complete name", 4},
    {U"Duration_last", 3},
    {U"Delay, origin", 5},
    {U"Samples count", 4},
    {U"Codec ID/Hint", 5},
    {U"Codec ID/Info", 5},
    {U"Codec profile", 5},
    {U"Bit rate mode", 5},
    {U"compr_Average", 4},
    {U"compr_Minimum", 4},
    {U"compr_Maximum", 4},
    {U"ChannelLayout", 4},
    {U"Recorded date", 5},
    {U"Count of video", 3},
    {U"Count of audio", 3},
    {U"Mode extension", 4},
    {U"Original width", 5},
    {U"Delay_Settings", 4},
    {U"Codec settings", 4},
    {U"dialnorm_Count", 4},
    {U"dynrng_Average", 4},
    {U"dynrng_Minimum", 4},
    {U"dynrng_Maximum", 4},
    {U"Delay_Original", 4},
    {U"Kind of stream", 4},
    {U"Format version", 4},
    {U"dsurmod/String", 4},
    {U"httphostheader", 4},
    {U"List_StreamPos", 4},
    {U"Count of stream", 2},
    {U"Color primaries", 4},
    {U"Frame rate mode", 4},
    {U"Commercial name", 4},
    {U"Format settings", 4},
    {U"dialnorm/String", 4},
    {U"Original height", 4},
    {U"Album/Performer", 4},
    {U"OrbitalPosition", 4},
    {U"Movie name/More", 4},
    {U"List_StreamKind", 4},
    {U"Overall bit rate", 4},
    {U"Compression mode", 3},
    {U"dialnorm_Minimum", 3},
    {U"dialnorm_Maximum", 3},
    {U"Track name/Total", 4},
    {U"Codec description", 4},
    {U"Chroma subsampling", 3},
    {U"Minimum frame rate", 3},
    {U"Maximum frame rate", 3},
    {U"Text_Language_List", 3},
    {U"Menu_Language_List", 3},
    {U"Chapters_Pos_Begin", 3},
    {U"Video_Language_List", 3},
    {U"Audio_Language_List", 3},
    {U"Codec settings, GMC", 3},
    {U"Track name/Position", 3},
    {U"Internet media type", 3},
    {U"Material_StreamSize", 3},
    {U"Material_FrameCount", 3},
    {U"format settings, gop", 3},
    {U"format settings, gmc", 3},
    {U"Codec settings, Sign", 3},
    {U"Codec settings, BVOP", 3},
    {U"compr_Average/String", 3},
    {U"compr_Minimum/String", 3},
    {U"compr_Maximum/String", 2},
    {U"Display aspect ratio", 3},
    {U"Writing library/Name", 3},
    {U"Writing library/Date", 3},
    {U"Interleave, duration", 3},
    {U"Format settings, SBR", 3},
    {U"Codec settings, Firm", 3},
    {U"Count of text streams", 3},
    {U"Count of menu streams", 3},
    {U"Codec settings, CABAC", 3},
    {U"dynrng_Average/String", 3},
    {U"dynrng_Minimum/String", 2},
    {U"dynrng_Maximum/String", 2},
    {U"Delay_Original_Source", 3},
    {U"Overall bit rate mode", 3},
    {U"Format settings, Sign", 3},
    {U"Format settings, BVOP", 3},
    {U"Format settings, QPel", 3},
    {U"Format settings, Firm", 3},
    {U"Codec settings, Floor", 3},
    {U"Codec settings, QPel", 3},
    {U"Codec settings, Matrix", 3},
    {U"Count of image streams", 3},
    {U"Format settings, CABAC", 3},
    {U"Original source medium", 2},
    {U"Muxing mode, more info", 2},
    {U"Format settings, Floor", 3},
    {U"Delay relative to video", 3},
    {U"dialnorm_Minimum/String", 2},
    {U"dialnorm_Maximum/String", 2},
    {U"FrameRate_Mode_Original", 2},
    {U"Delay_Original_Settings", 3},
    {U"dialnorm_Average/String", 2},
    {U"Format settings, Matrix", 3},
    {U"Format_Commercial_IfAny", 2},
    {U"Codec_Settings_RefFrames", 2},
    {U"Maximum Overall bit rate", 2},
    {U"Description of the codec", 2},
    {U"Format_Settings_Wrapping", 2},
    {U"format settings, reframes", 2},
    {U"Text_Format_WithHint_List", 2},
    {U"Menu_Format_WithHint_List", 2},
    {U"Proportion of this stream", 2},
    {U"Codec settings, Endianness", 2},
    {U"Format settings, Endiannes", 2},
    {U"File last modification date", 2},
    {U"Original pixel aspect ratio", 2},
    {U"Format_Settings_Matrix_Data", 1},
    {U"Codec/Extensions usually used", 1},
    {U"File last modification date (", 2},
    {U"Original display aspect ratio", 2},
    {U"Format/Extensions usually used", 1},
    {U"Codec settings, Packet bitstrea", 2},
    {U"Codec settings, Packet bitstream", 1},
    {U"File last modification date (local)", 1},
}};

// A table entry with its fragment already case-folded, so each search folds only the label.
struct FoldedEntry {
    String Fragment;
    int TabValue;
};

// The table with its fragments folded once, so a label is folded once per line.
const std::vector<FoldedEntry>& FoldedTable() {
    // Built by the lambda on the first call only; C++ runs this initialization once even when
    // threads reach it together, and the vector lives until the program ends.
    static const std::vector<FoldedEntry> folded = [] {
        std::vector<FoldedEntry> entries;
        entries.reserve(kTable.size());
        for (const LabelAlignmentEntry& entry : kTable)
            entries.push_back({platform::FoldCase(String(entry.Fragment)), entry.TabValue});
        return entries;
    }();
    return folded;
}

// The tab value of the last table entry that occurs in the label, letter case
// ignored. Searching from the end and stopping at the first hit finds the same
// entry as testing all of them in order.
std::optional<int> TableTabValue(const String& label) {
    // Both sides go through the same FoldCase, so "FORMAT SETTINGS, GOP" and "format settings,
    // gop" match the same entry.
    const String folded = platform::FoldCase(label);
    const std::vector<FoldedEntry>& table = FoldedTable();
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry)
        if (entry->Fragment.size() <= folded.size() && folded.find(entry->Fragment) != String::npos)
            return entry->TabValue;
    return std::nullopt;
}

// One TAB for each whole number j from 0 with j <= n.
String Tabs(double n) {
    // Worked values: n 6.8 gives floor 6 plus 1, seven TABs; n 0 gives one TAB; any negative n
    // gives none, so a label of 41 or more characters (8 - 41/5 = -0.2) gets no TAB.
    const int count = n >= 0 ? static_cast<int>(std::floor(n)) + 1 : 0;
    return String(static_cast<size_t>(count), U'\t');
}

} // namespace

// The span views kTable, which has static storage, so it stays valid for the whole program.
std::span<const LabelAlignmentEntry> LabelAlignmentTable() {
    return kTable;
}

// Worked example: "Format      : MPEG-4" (six spaces) has " :" at index 11, so p is 12; Left keeps
// the first 10 characters, "Format" plus four spaces; both pairs go, leaving "Format"; n = 8 - 6/5
// = 6.8; no table fragment occurs, so seven TABs follow, then Mid from 1-based position 13, the
// colon, giving "Format", seven TABs and ": MPEG-4".
String FixTabs(const String& line) {
    const size_t spaceColon = line.find(U" :");
    if (spaceColon == String::npos)
        return line;
    // p is the 0-based index of the colon, which is also the 1-based position of the space before
    // it.
    const int p = static_cast<int>(spaceColon) + 1;

    // The space before the colon and the character before it are left out;
    // each pair of spaces goes, so a run of k spaces leaves k mod 2.
    const String label =
        platform::RTrim(platform::ReplaceAll(platform::Left(line, p - 2), U"  ", U""));
    // The length-based default, computed on the cleaned label so removed filler does not count: an
    // empty label gets 9 TABs and labels of 1 to 5 characters get 8.
    double n = 8.0 - platform::Len(label) / 5.0;
    // A table match replaces the default outright, whatever the label's length.
    if (const std::optional<int> tabValue = TableTabValue(label))
        n = *tabValue;
    return label + Tabs(n) + platform::Mid(line, p + 1);
}

} // namespace GlobalMethodes
