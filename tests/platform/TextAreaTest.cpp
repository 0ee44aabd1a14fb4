/*
 * Tests the text area: it counts lines and positions in code points on its own normalised copy of
 * the text, and it hands that text to its Qt editor only once the widget is shown. Other tests
 * cover code-point colour ranges and how they map onto Qt's UTF-16 positions, the TAB stops that
 * line labels up into one value column, the choice of wrap mode from the longest word, and the
 * font, border and scrollbar settings. Helpers read positions and colours straight from the
 * underlying QTextEdit.
 */
#include "platform/TextArea.h"

#include "platform/Graphics.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
    // Each CRLF counts as a single break, and so does a lone CR.
    area.SetText(U"a\r\nb\rc\n");
    EXPECT_EQ(area.Text(), U"a\nb\nc\n");
}

TEST(TextArea, PositionsCountCharactersNotBytes) {
    TextArea area;
    area.SetText(U"😀é\nx");
    EXPECT_EQ(area.CharPosAtLineNum(1), 3);
}

namespace {

QTextEdit& Editor(TextArea& area) {
    // This only works while the area's widget really is a QTextEdit.
    return static_cast<QTextEdit&>(area.Widget());
}

// The colour Qt holds for the character at a UTF-16 position.
QColor ColourInEditorAt(TextArea& area, int utf16Position) {
    QTextCursor cursor(Editor(area).document());
    // A cursor's char format belongs to the character before it, so the cursor goes one past the
    // character being asked about.
    cursor.setPosition(utf16Position + 1);
    return cursor.charFormat().foreground().color();
}

TEST(TextArea, StyledRangeCountsCodePointsBeyondTheBasicPlane) {
    TextArea area;
    // Colour ranges take effect only in a styled area, so SetStyled comes before any colouring.
    area.SetStyled(true);
    area.SetTextColor(Color(255, 255, 255));
    area.SetText(U"a😀b😀c\nd");
    // The range starts at code-point position 1 and covers three characters, 1 to 3. In Qt's
    // UTF-16 units these are 1 to 5: a=0, the first emoji 1–2, b=3, the second emoji 4–5, c=6.
    area.StyledText().TextColor(1, 3, Color(255, 0, 0)); // "😀b😀"

    const Color white(255, 255, 255), red(255, 0, 0);
    const std::vector<Color> expected = {white, red, red, red, white, white, white};
    for (int position = 0; position < Len(area.Text()); ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(area.StyledText().TextColorAt(position), expected[position]);
    }
    // In Qt's own units each emoji takes two positions.
    EXPECT_EQ(ColourInEditorAt(area, 3), QColor(Qt::red)); // "b"
    EXPECT_EQ(ColourInEditorAt(area, 5), QColor(Qt::red)); // the second emoji's low half
    EXPECT_NE(ColourInEditorAt(area, 6), QColor(Qt::red)); // "c"
    EXPECT_EQ(area.Text(), U"a😀b😀c\nd");                   // colouring is no edit
}

TEST(TextArea, StyledRangesAreCutToTheText) {
    struct Case {
        int start, length;
        std::vector<bool> red;
    };
    // Ranges are clipped to the text. (-2, 3) reaches only position 0, (2, 100) only position 2,
    // and a range that lies past the end, is empty or has a negative length colours nothing.
    const std::vector<Case> cases = {
        {0, 3, {true, true, true}},     // the whole text, as the drop road colours it
        {-2, 3, {true, false, false}},  // starts before the text
        {2, 100, {false, false, true}}, // runs past the end
        {5, 2, {false, false, false}},  // lies after the text
        {1, 0, {false, false, false}},  // empty
        {1, -4, {false, false, false}}, // negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.length));
        TextArea area;
        area.SetStyled(true);
        area.SetText(U"abc");
        area.StyledText().TextColor(c.start, c.length, Color(255, 0, 0));
        for (int position = 0; position < 3; ++position)
            EXPECT_EQ(area.StyledText().TextColorAt(position) == Color(255, 0, 0), c.red[position])
                << position;
    }
}

TEST(TextArea, PlainTextAreaKeepsOneColour) {
    TextArea area;
    area.SetTextColor(Color(0, 0, 0));
    area.SetText(U"abc");
    // The area is not styled, so the range has no effect and every character keeps the area's
    // single text colour.
    area.StyledText().TextColor(0, 3, Color(255, 255, 255));
    EXPECT_EQ(area.StyledText().TextColorAt(1), Color(0, 0, 0));
}

TEST(TextArea, HiddenAreaTakesAMillionLinesWithoutItsWidget) {
    String text;
    for (int i = 0; i < 1'000'000; ++i)
        text += U"General : line\n";
    TextArea area;
    area.SetText(text);
    EXPECT_EQ(area.CharPosAtLineNum(999'999), 999'999 * 15);
    EXPECT_EQ(area.LineNumAtCharPos(Len(area.Text())), 1'000'000);
    // The text would only be laid out for showing: it waits until then.
    EXPECT_TRUE(Editor(area).document()->isEmpty());
}

TEST(TextArea, WidgetShowsTheLatestTextOnceItShows) {
    TextArea area;
    area.SetText(U"first");
    // Only the last text set before showing reaches the editor, already with its CRLF turned into
    // a plain break.
    area.SetText(U"second\r\nline");
    area.Widget().show();
    EXPECT_EQ(Editor(area).toPlainText(), QString("second\nline"));
    area.SetText(U"third"); // shown: at once
    EXPECT_EQ(Editor(area).toPlainText(), QString("third"));
}

TEST(TextArea, UsersTypingReachesTheTextAndItsLines) {
    TextArea area;
    area.SetText(U"ab");
    area.Widget().show();
    // Key events are sent only after the window is exposed, so that the editor really receives
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area.Widget()));
    Editor(area).moveCursor(QTextCursor::End);
    QTest::keyClicks(&area.Widget(), "c");
    QTest::keyClick(&area.Widget(), Qt::Key_Return);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é😀"));
    QApplication::sendEvent(&area.Widget(), &typed);
    EXPECT_EQ(area.Text(), U"abc\né😀");
    EXPECT_EQ(area.CharPosAtLineNum(1), 4);
    EXPECT_EQ(area.LineNumAtCharPos(6), 1);
}

TEST(TextArea, ReadOnlyAreaIgnoresTyping) {
    TextArea area;
    area.SetReadOnly(true);
    area.SetText(U"report");
    area.Widget().show();
    QTest::keyClicks(&area.Widget(), "x");
    EXPECT_EQ(area.Text(), U"report");
}

TEST(TextArea, SystemIsTheFaceOfDrawnTextAtItsDesignSize) {
    TextArea area;
    area.SetTextFont(U"System");
    area.SetTextSize(12);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    const Graphics g(painter, 10, 10);
    // "System" resolves to the same face in the area's widget and in a Graphics built over a
    // painter. The size is set in pixels, and size 0 falls back to the application font.
    EXPECT_EQ(QFontInfo(area.Widget().font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(painter.font()).family(), "Liberation Sans");
    EXPECT_EQ(area.Widget().font().pixelSize(), 12);
    area.SetTextSize(0);
    EXPECT_EQ(area.Widget().font().pointSizeF(), QApplication::font().pointSizeF());
}

// The x at which the character at `position` stands in the shown area.
int XAt(TextArea& area, int position) {
    // The cursor rectangle's left edge is where a character at that position starts, in the
    // editor's coordinates.
    QTextCursor cursor(Editor(area).document());
    cursor.setPosition(position);
    return Editor(area).cursorRect(cursor).left();
}

// Where the colon of each of the first `count` lines stands, past the
// editor's margin.
std::vector<int> Colons(TextArea& area, int count) {
    std::vector<int> colons;
    // The document margin is taken off, so the x values count from where the text begins.
    const int margin = static_cast<int>(Editor(area).document()->documentMargin());
    for (int line = 0; line < count; ++line) {
        // This finds the first colon at or after the line's start. Colons beyond the text would
        // make find return npos.
        const auto colon = area.Text().find(U':', area.CharPosAtLineNum(line));
        colons.push_back(XAt(area, static_cast<int>(colon)) - margin);
    }
    return colons;
}

const String kWideLabel = U"A label far wider than any column of values";

// Labels with as many TABs as the report's alignment gives them, a label too
// wide for the column, and lines with no label before their TABs.
const String kLabelLines = U"ID\t\t\t\t\t\t\t\t: 1\n"
                           U"Format settings, CABAC\t\t\t\t: Yes\n"
                           U"Format\t\t\t\t\t\t\t: AVC\n" +
                           kWideLabel +
                           U"\t\t: x\n"
                           U"\tindented : y\n"
                           U"no TABs : z";

TEST(TextArea, LabelsTabsEndInOneValueColumnAndTheTextKeepsThem) {
    TextArea area;
    area.SetTextFont(U"System");
    area.SetTextSize(12);
    area.SetText(kLabelLines);
    // The width is fixed so that the value column can be checked against half of it.
    area.Widget().resize(523, 473);
    area.Widget().show();

    const std::vector<int> colons = Colons(area, 3);
    EXPECT_EQ(colons, std::vector<int>(3, colons.front()));
    // The tab stops lie 28 pixels apart, and the labels' TABs all end on one stop, left of the
    // middle.
    EXPECT_EQ(colons.front() % 28, 0) << "the column lies on the tab stops";
    EXPECT_LT(colons.front(), 523 / 2);
    const int wideColon = Colons(area, 4).back();
    const int wideEnd = XAt(area, area.CharPosAtLineNum(3) + Len(kWideLabel));
    EXPECT_GT(wideEnd, colons.front()) << "wider than the column";
    EXPECT_EQ(wideColon % 28, 0);
    // A label wider than the column pushes its colon to a stop past its own end, within one stop
    // plus a space.
    EXPECT_GT(wideColon, wideEnd) << "one stop past its label";
    EXPECT_LE(wideColon, wideEnd + 28 + 6);
    const int margin = static_cast<int>(Editor(area).document()->documentMargin());
    // The line that begins with a TAB has no label, and its TAB goes to the first ordinary stop at
    // 28.
    EXPECT_EQ(XAt(area, area.CharPosAtLineNum(4) + 1) - margin, 28) << "an ordinary stop";

    // The alignment only sets the block's tab positions. The TABs stay in both the area's text and
    // the editor's text.
    EXPECT_EQ(area.Text(), kLabelLines);
    EXPECT_EQ(Editor(area).toPlainText().toStdU32String(), kLabelLines);
}

TEST(TextArea, OnlyARunOfTabsAsLongAsALabelGetsTakesTheValueColumn) {
    // A file's tag may hold a paragraph separator, which starts a line of its
    // own, and any number of TABs after it.
    const String tagLine = U"Xlabel" + String(100'000, U'\t') + U"end";
    TextArea area;
    area.SetTextFont(U"System");
    area.SetTextSize(12);
    area.SetText(kLabelLines + U"\nNine\t\t\t\t\t\t\t\t\t: 9\nTen\t\t\t\t\t\t\t\t\t\t: 10" +
                 U"\nDescription\t\t\t\t\t\t: a" + Chr(0x2029) + tagLine);
    area.Widget().resize(523, 473);
    area.Widget().show();

    const std::vector<int> colons = Colons(area, 9);
    for (const int line : {1, 2, 6, 8})
        EXPECT_EQ(colons[line], colons.front()) << "line " << line << " stands in the column";
    const QTextDocument& document = *Editor(area).document();
    // Block 6, with its run of 9 TABs, gets the column's tab positions, while block 7, with its
    // run of 10, keeps none.
    EXPECT_FALSE(document.findBlockByNumber(6).blockFormat().tabPositions().isEmpty());
    EXPECT_TRUE(document.findBlockByNumber(7).blockFormat().tabPositions().isEmpty());
    const QTextBlock tag = document.lastBlock();
    ASSERT_TRUE(tag.text().startsWith(u"Xlabel\t"));
    EXPECT_TRUE(tag.blockFormat().tabPositions().isEmpty()) << "the tag keeps the ordinary stops";
    EXPECT_EQ(area.Text().substr(area.Text().size() - tagLine.size()), tagLine);
}

TEST(TextArea, ATextWithAWordLongerThanAnyFileNameWrapsAnywhere) {
    String path;
    // 16 folders of 255 characters make a path of 4,096 characters, but no word in it is longer
    // than 255.
    for (int folder = 0; folder < 16; ++folder)
        path += U"/" + String(255, U'n');
    struct Case {
        const char* name;
        String text;
        QTextOption::WrapMode wrap;
    };
    // Words of up to 1,000 characters keep wrapping at word boundaries. From 1,001 on, and for 600
    // words joined by no-break spaces (1,800 characters with no break between them), the area
    // wraps anywhere. A later ordinary text returns to word boundaries.
    const Case cases[] = {
        {"report", kLabelLines, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"longest path", U"Complete name\t: " + path, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"word of 1,000", U"Comment\t: " + String(1000, U'x'),
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"word of 1,001", U"Comment\t: " + String(1001, U'x'), QTextOption::WrapAnywhere},
        {"word of 100,000", kLabelLines + U"\nComment\t: " + String(100'000, U'x'),
         QTextOption::WrapAnywhere},
        {"words joined by no-break spaces",
         U"Comment\t: " +
             [] {
                 String joined;
                 for (int word = 0; word < 600; ++word)
                     joined += U"ab" + Chr(0xA0);
                 return joined;
             }(),
         QTextOption::WrapAnywhere},
        {"report again", kLabelLines, QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    TextArea area;
    area.SetScrollbarHorizontal(false);
    area.Widget().resize(523, 473);
    area.Widget().show();
    for (const Case& c : cases) {
        area.SetText(c.text);
        EXPECT_EQ(Editor(area).wordWrapMode(), c.wrap) << c.name;
        // The raw text keeps U+2029 between blocks, so turning it back into breaks must give
        // exactly the text that was set.
        QString shown = Editor(area).document()->toRawText();
        shown.replace(QChar::ParagraphSeparator, u'\n');
        EXPECT_EQ(shown.toStdU32String(), c.text) << c.name;
    }
}

TEST(TextArea, ValueColumnFollowsTheFont) {
    TextArea area;
    area.SetTextSize(12);
    area.SetText(kLabelLines);
    area.Widget().resize(523, 473);
    area.Widget().show();
    const int column = Colons(area, 1).front();

    // Changing the size moves the column to the right and keeps the labelled lines aligned.
    area.SetTextSize(16);

    const std::vector<int> colons = Colons(area, 3);
    EXPECT_EQ(colons, std::vector<int>(3, colons.front()));
    EXPECT_GT(colons.front(), column);
}

TEST(TextArea, WithoutBackgroundsTheAreaIsSeeThrough) {
    auto paintedCorner = [](bool drawsBackground) {
        TextArea area;
        area.SetBorder(false);
        area.SetText(U"x");
        area.NSTextViewMBS().SetDrawsBackground(drawsBackground);
        area.NSScrollViewMBS().SetDrawsBackground(drawsBackground);
        area.Widget().resize(100, 60);
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // As over a window that draws no background of its own.
        area.Widget().render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(image.pixel(90, 50));
    };
    EXPECT_EQ(paintedCorner(false), 0);
    EXPECT_EQ(paintedCorner(true), 255);
}

TEST(TextArea, VerticalScrollBarOnlyAndLongLinesWrap) {
    TextArea area;
    area.SetScrollbarVertical(true);
    area.SetScrollbarHorizontal(false);
    // The vertical bar shows as needed, the horizontal one never shows, and lines wrap at the
    // widget's width.
    EXPECT_EQ(Editor(area).verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(Editor(area).horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Editor(area).lineWrapMode(), QTextEdit::WidgetWidth);
}

} // namespace
