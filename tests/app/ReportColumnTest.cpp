// Real reports in the inspector: the values stand in one column on screen
// and on paper, while the text, what copying gives and what Export writes
// keep the report's TABs byte for byte, whatever the file's tags hold. The
// real tool reports on small media files that ffmpeg makes.

#include "tests/app/InspectorFixture.h"
#include "tests/app/PrintedPdf.h"
#include "tests/support/SmallMedia.h"
#include "tests/support/TaggedFlac.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using platform::String;

namespace {

// media is a file name passed to SmallMedia. extended picks the popup item at index 1 before the
// report is read.
struct Report {
    std::string media;
    bool extended;
};

// gtest uses this to print a case, for example "clip.mp4 extended".
std::ostream& operator<<(std::ostream& out, const Report& report) {
    return out << report.media << (report.extended ? " extended" : " basic");
}

// Where a report line's label ends and where its colon stands, in the editor.
struct LabelLine {
    // Both are x pixels from QTextEdit::cursorRect in viewport coordinates. labelEnd is the left
    // edge of the first TAB after the label, and colon is the left edge of the colon.
    int labelEnd, colon;
};

// The lines whose label is followed by TABs and the colon.
std::vector<LabelLine> LabelLines(QTextEdit& editor) {
    std::vector<LabelLine> lines;
    const auto x = [&](int position) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(position);
        return editor.cursorRect(cursor).left();
    };
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // Static, so the pattern is compiled once for all calls.
        static const QRegularExpression labelLine(R"(^([^\t]+)\t+:)");
        const QRegularExpressionMatch match = labelLine.match(block.text());
        if (match.hasMatch())
            lines.push_back({x(block.position() + static_cast<int>(match.capturedEnd(1))),
                             x(block.position() + static_cast<int>(match.capturedEnd()) - 1)});
    }
    return lines;
}

// The left edges of the words that start with a colon, on every page.
std::vector<double> PrintedColons(const fs::path& pdf) {
    // pdftotext -bbox writes one <word> element per word, with its xMin, to standard output ("-").
    // The pattern keeps the xMin of each word whose text begins with ':'.
    const QString words = QString::fromUtf8(
        Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"}));
    std::vector<double> colons;
    for (const QRegularExpressionMatch& word :
         QRegularExpression(R"re(<word xMin="([\d.]+)"[^>]*>:)re").globalMatch(words))
        colons.push_back(word.captured(1).toDouble());
    return colons;
}

// Every byte of the file; a file that could not be opened gives an empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ReportColumn : public InspectorTest, public testing::WithParamInterface<Report> {
  protected:
    // The inspector of the media file showing the report, by the roads a
    // user takes: opening the file, then the popup for the extended report.
    HUDwindow* Inspector() {
        HUDwindow* window = InspectorOf(SmallMedia(GetParam().media));
        if (GetParam().extended) {
            platform::MenuItem::SubstitutePopUp(
                [](platform::MenuItem& menu, int, int) { return menu.Item(1); });
            window->Canvas1().MouseDown(5, 5);
        }
        window->Show();
        return window;
    }
};

} // namespace

// On screen, every colon must share the first line's x and stand right of its label, with the
// column in the left half of the viewport. On paper, the PDF must hold one colon word per label
// line, with all xMin values within 0.1 of each other across pages.
TEST_P(ReportColumn, ValuesStandInOneColumnOnScreenAndOnPaper) {
    HUDwindow* window = Inspector();
    QTextEdit& editor = window->TextArea1().Editor();

    const std::vector<LabelLine> lines = LabelLines(editor);
    // More than 15 label lines, so an almost empty report cannot pass the column check.
    ASSERT_GT(lines.size(), 15u);
    const int column = lines.front().colon;
    for (const LabelLine& line : lines) {
        EXPECT_EQ(line.colon, column);
        EXPECT_GT(line.colon, line.labelEnd) << "the colon after its label";
    }
    EXPECT_LT(column, editor.viewport()->width() / 2) << "half the width is left for values";

    const fs::path pdf = Folder() / "report.pdf";
    // The printer dialog is replaced by a PdfPrinter writing to report.pdf; the click on Canvas2
    // starts printing.
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });
    window->Canvas2().MouseDown(5, 5);
    const std::vector<double> printed = PrintedColons(pdf);
    EXPECT_EQ(printed.size(), lines.size()) << "each line printed once";
    const auto [left, right] = std::ranges::minmax(printed);
    EXPECT_LT(right - left, 0.1) << "one column on every page";
}

// DataTekst must contain a TAB before a colon, and the editor text, the clipboard as UTF-32 and
// the file exported through Canvas3 as UTF-8 must each equal it exactly.
TEST_P(ReportColumn, TextCopyAndExportKeepTheReportsTabs) {
    HUDwindow* window = Inspector();
    const String report = GlobalProperties::DataTekst;
    ASSERT_NE(report.find(U"\t:"), String::npos);
    EXPECT_EQ(window->TextArea1().Text(), report);

    QTextEdit& editor = window->TextArea1().Editor();
    editor.selectAll();
    editor.copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdU32String(), report);

    const fs::path file = Folder() / "report.txt";
    platform::SaveAsDialog::Substitute(
        [&](platform::Window&) { return platform::FolderItem(file); });
    window->Canvas3().MouseDown(5, 5);
    EXPECT_EQ(Contents(file), platform::ToUtf8(report));
}

// The name is the extension without its dot plus the report kind, for example "mkv_extended". The
// three extensions differ, so all six names differ.
INSTANTIATE_TEST_SUITE_P(CommonMedia, ReportColumn,
                         testing::Values(Report{"clip.mp4", false}, Report{"clip.mp4", true},
                                         Report{"tone.flac", false}, Report{"tone.flac", true},
                                         Report{"clip.mkv", false}, Report{"clip.mkv", true}),
                         [](const testing::TestParamInfo<Report>& report) {
                             const fs::path media = report.param.media;
                             return media.extension().string().substr(1) +
                                    (report.param.extended ? "_extended" : "_basic");
                         });

using TaggedReportColumn = InspectorTest;

// The tagged FLAC's comment holds a line of 100000 TABs. That block must get no custom tab
// positions of its own. The report's other label lines must still share one colon column, on
// screen and in print.
TEST_F(TaggedReportColumn, ALineOfATagsOwnTabsKeepsTheOrdinaryStopsBesideTheColumn) {
    const fs::path file = Folder() / "tagged.flac";
    ASSERT_TRUE(WriteTaggedFlac(file, CommentWithALineOfTabs()));
    HUDwindow* window = InspectorOf(file);
    window->Show();
    QTextEdit& editor = window->TextArea1().Editor();

    // The tag's block is found through the offset of "Xlabel\t" in the plain text.
    const QTextBlock tag = editor.document()->findBlock(
        static_cast<int>(editor.toPlainText().indexOf(QStringLiteral("Xlabel\t"))));
    ASSERT_TRUE(tag.isValid()) << "the tool keeps the paragraph separator";
    EXPECT_EQ(tag.text().count(u'\t'), 100'000);
    EXPECT_TRUE(tag.blockFormat().tabPositions().isEmpty());
    const std::vector<LabelLine> lines = LabelLines(editor);
    ASSERT_GT(lines.size(), 10u);
    for (const LabelLine& line : lines)
        EXPECT_EQ(line.colon, lines.front().colon);

    const fs::path pdf = Folder() / "report.pdf";
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });
    window->Canvas2().MouseDown(5, 5);
    const std::vector<double> printed = PrintedColons(pdf);
    EXPECT_EQ(printed.size(), lines.size());
    const auto [left, right] = std::ranges::minmax(printed);
    EXPECT_LT(right - left, 0.1);
}
