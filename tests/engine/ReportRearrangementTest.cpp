/*
 * Checks RearrangeTekst, which reads the text held by the line buffer and returns it rearranged.
 * Runs of neighbouring lines that share a label, compared without regard to letter case, collapse
 * to their last line. Kept label lines are aligned with TABs as FixTabs does. Each kept line
 * starts with a line break, and the line after the last break is never read. The fixture points
 * the global line buffer accessor at its own TextArea for each test and clears it afterwards. The
 * last test shows that RearrangeTekst throws NilObjectException when no accessor is set.
 */
#include "engine/ReportRearrangement.h"

#include "engine/LineBuffer.h"
#include "platform/RuntimeException.h"
#include "platform/TextArea.h"
#include "tests/engine/ReportLines.h"

#include <gtest/gtest.h>

using GlobalMethodes::RearrangeTekst;
using platform::String;

namespace {

class ReportRearrangement : public testing::Test {
  protected:
    void SetUp() override {
        // The accessor captures this, so TearDown must clear it before the fixture and m_buffer
        // are destroyed, or a later test would reach a dead TextArea.
        GlobalMethodes::SetLineBufferAccessor([this]() -> platform::TextArea& { return m_buffer; });
    }
    void TearDown() override { GlobalMethodes::SetLineBufferAccessor({}); }

    // Loads the buffer first because RearrangeTekst takes its input only from the buffer, not from
    // an argument.
    String Rearranged(const String& text) {
        m_buffer.SetText(text);
        return RearrangeTekst();
    }

    platform::TextArea m_buffer;
};

struct RearrangementCase {
    const char* name;
    String buffer;
    String expected;
};

} // namespace

TEST_F(ReportRearrangement, KeepsTheLastLineOfEachRunBetweenTwoLineBreaks) {
    // Ending with two breaks makes the empty final line the one that is skipped, so the last real
    // line is read and kept.
    const String tail = U"\n\n";
    // Traced from the outputs: "A\nB\n" keeps only A, because B sits on the final line before the
    // last break and is never read, while "A\nB\n\n" keeps both lines. "Format" then "FORMAT"
    // collapse to the later line, but ID, Format, ID stays three lines because only neighbours
    // merge.
    const RearrangementCase cases[] = {
        {"empty buffer", U"", U""},
        {"one line without a break", U"A", U""},
        {"one line and a break", U"A\n", U"\n\n"},
        {"the line after the only break is never read", U"A\nB", U"\n\n"},
        {"the final line is never read", U"A\nB\n", U"\nA\n"},
        {"first line, then the second with its break", U"A\nB\n\n", U"\nA\nB\n"},
        {"a text without a final break loses its last two lines", U"A\nB\nC", U"\nA\n"},
        {"five lines with one label leave the fifth",
         U"H\n" + ToolLine(U"Duration", U"1") + U"\n" + ToolLine(U"Duration", U"2") + U"\n" +
             ToolLine(U"Duration", U"3") + U"\n" + ToolLine(U"Duration", U"4") + U"\n" +
             ToolLine(U"Duration", U"5") + tail,
         U"\nH" + Aligned(U"\nDuration", 7, U"5") + U"\n"},
        {"two empty lines leave one", U"A\n\n\nB\n\n", U"\nA\n\nB\n"},
        {"first and second line never merge",
         ToolLine(U"Title", U"a") + U"\n" + ToolLine(U"Title", U"b") + tail,
         U"\n" + Aligned(U"Title", 8, U"a") + Aligned(U"\nTitle", 7, U"b") + U"\n"},
        {"labels differing in letter case form one run",
         U"H\n" + ToolLine(U"Format", U"a") + U"\n" + ToolLine(U"FORMAT", U"b") + tail,
         U"\nH" + Aligned(U"\nFORMAT", 7, U"b") + U"\n"},
        {"a label that comes back opens a new run",
         U"H\n" + ToolLine(U"ID", U"1") + U"\n" + ToolLine(U"Format", U"2") + U"\n" +
             ToolLine(U"ID", U"3") + tail,
         U"\nH" + Aligned(U"\nID", 8, U"1") + Aligned(U"\nFormat", 7, U"2") +
             Aligned(U"\nID", 8, U"3") + U"\n"},
        {"lines without a colon merge only with an equal neighbour",
         U"H\nAudio\naudio\nVideo\nAudio\n\n", U"\nH\naudio\nVideo\nAudio\n"},
    };
    for (const RearrangementCase& c : cases)
        EXPECT_EQ(Rearranged(c.buffer), c.expected) << c.name;
}

// A two-section report. Blank lines between sections survive as a bare line break, and of the two
// Duration lines only the later, "1 s 5 ms", is kept, aligned with 7 TABs.
TEST_F(ReportRearrangement, WorkedReportKeepsTheLastDurationAndSkipsTheFinalLine) {
    const String buffer = U"General\n" + ToolLine(U"Complete name", U"/m/a.mkv") + U"\n" +
                          ToolLine(U"Format", U"Matroska") + U"\n\nVideo\n" +
                          ToolLine(U"ID", U"1") + U"\n" + ToolLine(U"Duration", U"1 s") + U"\n" +
                          ToolLine(U"Duration", U"1 s 5 ms") + U"\n\n";
    const String expected = U"\nGeneral" + Aligned(U"\nComplete name", 5, U"/m/a.mkv") +
                            Aligned(U"\nFormat", 7, U"Matroska") + U"\n" + U"\nVideo" +
                            Aligned(U"\nID", 8, U"1") + Aligned(U"\nDuration", 7, U"1 s 5 ms") +
                            U"\n";
    EXPECT_EQ(Rearranged(buffer), expected);
}

// A plain test without the fixture, so it clears the accessor itself to make sure none is left
// over from an earlier test.
TEST(ReportRearrangementWithoutBuffer, RaisesNilObject) {
    GlobalMethodes::SetLineBufferAccessor({});
    EXPECT_THROW(RearrangeTekst(), platform::NilObjectException);
}
