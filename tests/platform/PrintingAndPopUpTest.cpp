// The platform's styled-text printer, recorded block by block, and the
// popup menu driven by keys as a user would.

#include "platform/Graphics.h"
#include "platform/MenuItem.h"
#include "platform/StyledTextPrinter.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;
using Kind = Graphics::Draw::Kind;

namespace {

// Draws every block into one recording page after another, as printing does.
std::vector<double> BlockHeights(TextArea& area, double width, double height) {
    // This Graphics records each draw, so the test reads block heights from g.Draws() instead of
    // from pixels.
    Graphics g(static_cast<int>(width), static_cast<int>(height));
    StyledTextPrinter printer = area.StyledTextPrinter(g, width);
    // Each block is asked for at the top of the page with the full height, until the printer
    // reports that the text is used up.
    while (!printer.Eof())
        printer.DrawBlock(0, 0, height);
    std::vector<double> heights;
    for (const Graphics::Draw& draw : g.Draws()) {
        EXPECT_EQ(draw.kind, Kind::TextBlock);
        EXPECT_EQ(draw.width, width);
        heights.push_back(draw.height);
    }
    return heights;
}

// Makes count lines that end in a newline plus one final line without one, so Lines(199) holds 200
// lines.
String Lines(int count) {
    String text;
    for (int line = 0; line < count; ++line)
        text += U"line\n";
    return text + U"last";
}

// Answers the next popup menu with keys once it shows.
void PressInNextPopUp(std::vector<int> keys) {
    // A zero-delay timer fires only once an event loop runs, here the one the popup runs, so the
    // keys reach the menu that PopUp is showing.
    QTimer::singleShot(0, [keys] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        for (int key : keys)
            QTest::keyClick(menu, static_cast<Qt::Key>(key));
    });
}

} // namespace

TEST(StyledTextPrinter, BlocksHoldWholeLinesUpToTheHeightAndCoverTheText) {
    TextArea area;
    area.SetTextSize(12);
    area.SetText(Lines(199));
    const std::vector<double> heights = BlockHeights(area, 540, 720);
    ASSERT_GT(heights.size(), 2u);
    // A block height of 1 is less than any line, so the first block holds exactly one line and its
    // height is the line height.
    const double lineHeight = BlockHeights(area, 540, 1).front();
    double total = 0;
    for (double height : heights) {
        EXPECT_LE(height, 720);
        // The block height divided by the line height must be a whole number; for example, if
        // lines were 15 high, a 720-high block would hold 48 of them.
        const double lines = height / lineHeight;
        EXPECT_NEAR(lines, std::round(lines), 1e-6) << "a block ends between lines";
        total += height;
    }
    // If one more line would still fit within 720, the first block should have taken it.
    EXPECT_GT(heights.front() + lineHeight, 720) << "a block takes every line that fits";
    // Together the blocks cover all 200 lines exactly once.
    EXPECT_NEAR(total, 200 * lineHeight, 1e-6);
}

TEST(StyledTextPrinter, LineTallerThanTheBlockStillPrintsOneAtATime) {
    TextArea area;
    area.SetText(Lines(2));
    // Three lines and a block height of 1: each block still takes one line, otherwise the Eof loop
    // would never end.
    EXPECT_EQ(BlockHeights(area, 540, 1).size(), 3u);
}

TEST(StyledTextPrinter, EmptyTextIsAtItsEndAtOnce) {
    TextArea area;
    area.SetText(U"");
    Graphics g(540, 720);
    StyledTextPrinter printer = area.StyledTextPrinter(g, 540);
    EXPECT_TRUE(printer.Eof());
    // Drawing a block once the printer is at Eof records nothing.
    printer.DrawBlock(0, 0, 720);
    EXPECT_TRUE(g.Draws().empty());
}

TEST(MenuItemPopUp, GivesTheChildTheUserChoosesOrNoneWhenDismissed) {
    MenuItem menu;
    menu.Append(std::make_unique<MenuItem>(U"Basic Info"));
    menu.Append(std::make_unique<MenuItem>(U"Extended Info"));
    menu.Item(0)->SetChecked(true);

    PressInNextPopUp({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    // The keys end on the second child, so PopUp returns Item(1); Escape then dismisses the menu
    // and PopUp returns null.
    EXPECT_EQ(menu.PopUp(40, 30), menu.Item(1));

    PressInNextPopUp({Qt::Key_Escape});
    EXPECT_EQ(menu.PopUp(40, 30), nullptr);
}
