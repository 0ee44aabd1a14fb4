#include "platform/TextArea.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(TextArea, LogicalLinesNumberedFromZero) {
    TextArea area;
    area.SetText(U"ab\ncde\n\nf");
    EXPECT_EQ(area.CharPosAtLineNum(0), 0);
    EXPECT_EQ(area.CharPosAtLineNum(1), 3);
    EXPECT_EQ(area.CharPosAtLineNum(2), 7);
    EXPECT_EQ(area.CharPosAtLineNum(3), 8);
    EXPECT_EQ(area.LineNumAtCharPos(2), 0);
    EXPECT_EQ(area.LineNumAtCharPos(3), 1);
    EXPECT_EQ(area.LineNumAtCharPos(Len(area.Text())), 3);
}

TEST(TextArea, TextEndingInABreakEndsInAnEmptyLastLine) {
    TextArea area;
    area.SetText(U"A\nB\n");
    EXPECT_EQ(area.LineNumAtCharPos(Len(area.Text())), 2);
    area.SetText(U"");
    EXPECT_EQ(area.LineNumAtCharPos(0), 0);
}

TEST(TextArea, LineBreaksOfEveryKindBecomeOne) {
    TextArea area;
    area.SetText(U"a\r\nb\rc\n");
    EXPECT_EQ(area.Text(), U"a\nb\nc\n");
}

TEST(TextArea, PositionsCountCharactersNotBytes) {
    TextArea area;
    area.SetText(U"😀é\nx");
    EXPECT_EQ(area.CharPosAtLineNum(1), 3);
}
