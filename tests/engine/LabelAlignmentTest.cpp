/*
 * Checks FixTabs, which turns a report line in the tool's layout (label padded with spaces to 41
 * columns, then ": " and the value) into the label followed by TAB characters and ": ". The first
 * test walks lines paired with their expected output. The second pins the size, the spread of tab
 * values and some fragments of LabelAlignmentTable. The third sends every table fragment and every
 * plain label length from 0 to 41 through FixTabs and bounds the largest tab count by
 * platform::kMostLabelTabs.
 */
#include "engine/LabelAlignment.h"

#include "platform/ValueColumn.h"
#include "tests/engine/ReportLines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using GlobalMethodes::FixTabs;
using GlobalMethodes::LabelAlignmentTable;
using platform::String;

namespace {

// One row of the alignment table: the input line and the exact FixTabs output, with the name
// printed beside any failure so a broken row can be found.
struct AlignmentCase {
    const char* name;
    String line;
    String expected;
};

} // namespace

TEST(LabelAlignment, AlignsReportLinesByLengthOrByTheLastMatchingEntry) {
    // Forty filler characters. Its substr(1) with a leading line break makes a 40-character label,
    // the longest that still gets a TAB, and the full string makes a 41-character label, which
    // gets none.
    const String x40(40, U'x');
    // Case names give either the table entry that decides the tab count, counted from one (entry
    // 120 is table[119], the lower-case "format settings, gop"), or the length value n used when
    // no entry matches. The leading line break counts toward the length: "Title" with a break (L =
    // 6) gets 7 TABs, and on the first line (L = 5) it gets 8. The space cases show pairs of
    // spaces inside a label being removed, so two or four spaces join the words and three leave
    // one.
    const AlignmentCase cases[] = {
        {"Complete name, entry 61", ToolLine(U"Complete name", U"/m/a b.wav", U"\n"),
         Aligned(U"\nComplete name", 5, U"/m/a b.wav")},
        {"Format, no entry, n = 6.6", ToolLine(U"Format", U"Wave", U"\n"),
         Aligned(U"\nFormat", 7, U"Wave")},
        {"Format profile, n = 5.0 exactly", ToolLine(U"Format profile", U"Main", U"\n"),
         Aligned(U"\nFormat profile", 6, U"Main")},
        {"ID, n = 7.4", ToolLine(U"ID", U"1", U"\n"), Aligned(U"\nID", 8, U"1")},
        {"Bit rate mode, lower-case mode then entry 68",
         ToolLine(U"Bit rate mode", U"Constant", U"\n"),
         Aligned(U"\nBit rate mode", 6, U"Constant")},
        {"Frame rate mode, entry 92 last", ToolLine(U"Frame rate mode", U"VFR", U"\n"),
         Aligned(U"\nFrame rate mode", 5, U"VFR")},
        {"Encoded date, entry 59 after DATE", ToolLine(U"Encoded date", U"2020", U"\n"),
         Aligned(U"\nEncoded date", 6, U"2020")},
        {"Format settings, GOP, lower-case entry 120",
         ToolLine(U"Format settings, GOP", U"M=3", U"\n"),
         Aligned(U"\nFormat settings, GOP", 4, U"M=3")},
        {"Count of audio streams, entry 75", ToolLine(U"Count of audio streams", U"1", U"\n"),
         Aligned(U"\nCount of audio streams", 4, U"1")},
        {"Muxing mode, more info, entry 151", ToolLine(U"Muxing mode, more info", U"x", U"\n"),
         Aligned(U"\nMuxing mode, more info", 3, U"x")},
        {"Codec settings, Packet bitstream, entry 179",
         ToolLine(U"Codec settings, Packet bitstream", U"No", U"\n"),
         Aligned(U"\nCodec settings, Packet bitstream", 2, U"No")},
        {"File last modification date, entry 171",
         ToolLine(U"File last modification date", U"d", U"\n"),
         Aligned(U"\nFile last modification date", 3, U"d")},
        {"File last modification date (local), entry 180",
         ToolLine(U"File last modification date (local)", U"d", U"\n"),
         Aligned(U"\nFile last modification date (local)", 2, U"d")},
        {"Title inside a piece, L = 6", ToolLine(U"Title", U"T", U"\n"),
         Aligned(U"\nTitle", 7, U"T")},
        {"Title on the first line, L = 5", ToolLine(U"Title", U"T"), Aligned(U"Title", 8, U"T")},
        {"40 characters, n = 0", U"\n" + x40.substr(1) + U"  : v",
         Aligned(U"\n" + x40.substr(1), 1, U"v")},
        {"41 characters, no TAB", U"\n" + x40 + U"  : v", U"\n" + x40 + U": v"},
        {"no filler loses the last character", U"\nTitle : v", Aligned(U"\nTitl", 8, U"v")},
        {"two spaces between words join them", ToolLine(U"AB  CD", U"v", U"\n"),
         Aligned(U"\nABCD", 8, U"v")},
        {"three spaces leave one", ToolLine(U"AB   CD", U"v", U"\n"), Aligned(U"\nAB CD", 7, U"v")},
        {"four spaces join the words", ToolLine(U"AB    CD", U"v", U"\n"),
         Aligned(U"\nABCD", 8, U"v")},
        {"only the first space and colon count", ToolLine(U"Title", U"a : b", U"\n"),
         Aligned(U"\nTitle", 7, U"a : b")},
        {"empty label from a leading space and colon", U" : v", Aligned(U"", 9, U"v")},
        {"empty line unchanged", U"", U""},
        {"line break alone unchanged", U"\n", U"\n"},
        {"heading unchanged", U"\nGeneral", U"\nGeneral"},
        {"colon without a space before it unchanged", U"\nTime: 12:00", U"\nTime: 12:00"},
    };
    // Every case runs even after a failure, since EXPECT_EQ does not stop the loop.
    for (const AlignmentCase& c : cases)
        EXPECT_EQ(FixTabs(c.line), c.expected) << c.name;
}

// Pins the table's layout, because the alignment cases name entries by their position and FixTabs
// lets the last matching entry win, so reordering entries would change results.
TEST(LabelAlignment, TableHoldsItsEntriesInOrder) {
    const auto table = LabelAlignmentTable();
    // The six counts below add up to these 180 entries, and every value lies between 1 and 6.
    ASSERT_EQ(table.size(), 180u);

    std::map<int, int> entriesPerValue;
    for (const auto& entry : table)
        ++entriesPerValue[entry.TabValue];
    EXPECT_EQ(entriesPerValue,
              (std::map<int, int>{{6, 14}, {5, 52}, {4, 33}, {3, 50}, {2, 26}, {1, 5}}));

    // Entries differ in letter case and some are cut short. The cut fragment at index 174 and the
    // full one at index 179 both occur in the label "File last modification date (local)", and
    // only the later one, entry 180, sets its 2 TABs.
    EXPECT_EQ(table[119].Fragment, U"format settings, gop");
    EXPECT_EQ(table[120].Fragment, U"format settings, gmc");
    EXPECT_EQ(table[164].Fragment, U"format settings, reframes");
    EXPECT_EQ(table[169].Fragment, U"Format settings, Endiannes");
    EXPECT_EQ(table[174].Fragment, U"File last modification date (");
    EXPECT_EQ(table[177].Fragment, U"Codec settings, Packet bitstrea");
    EXPECT_EQ(table[179].Fragment, U"File last modification date (local)");
}

// Bounds the widest label the value column has to make room for: no table fragment and no plain
// label gets more TABs than platform::kMostLabelTabs, and at least one gets exactly that many.
TEST(LabelAlignment, NoLabelGetsMoreTabsThanTheValueColumnTakesForALabel) {
    std::vector<String> labels;
    for (const auto& entry : LabelAlignmentTable())
        labels.emplace_back(entry.Fragment);
    // Lengths stop at 41 because ToolLine pads to 41 columns and computes 41 minus the label
    // length.
    for (size_t length = 0; length <= 41; ++length)
        labels.emplace_back(length, U'x');
    long mostTabs = 0;
    for (const String& label : labels) {
        // Each label is tried both on the first line and after a line break, since the break
        // changes the length that decides the tab count.
        for (const String& lead : {String(), String(U"\n")}) {
            const String aligned = FixTabs(ToolLine(label, U"v", lead));
            // std::ranges::count gives a signed difference type, so mostTabs is a long rather than
            // a size_t.
            mostTabs = std::max(mostTabs, std::ranges::count(aligned, U'\t'));
        }
    }
    EXPECT_EQ(mostTabs, platform::kMostLabelTabs);
}
