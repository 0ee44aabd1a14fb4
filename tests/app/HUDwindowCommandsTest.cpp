// The inspector's commands: the report kind through the real tool, printing
// to a PDF file, and export to a text file; the dialogs, the popup menu and
// the message box answered by the tests.

#include "platform/Graphics.h"
#include "platform/StyledTextPrinter.h"
#include "platform/WindowWidget.h"
#include "tests/app/InspectorFixture.h"
#include "tests/app/PrintedPdf.h"
#include "tests/support/TestBundle.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <numeric>
#include <sstream>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using platform::FolderItem;
using platform::Graphics;
using platform::MenuItem;
using platform::String;

namespace {

// A line that only the extended report contains, so finding it tells the two report kinds apart.
const String kExtendedOnly = U"\nKind of stream";

// Reports which kind it was asked for; the extended report takes a second.
const std::string kSlowExtendedTool = R"(#!/bin/sh
kind=basic
for argument; do
  case "$argument" in --logfile=*) log=${argument#--logfile=} ;; -f) kind=extended ;; esac
  media=$argument
done
printf 'General\nReport kind : %s\nComplete name : %s\n\n' "$kind" "$media" > "$log"
if [ "$kind" = extended ]; then sleep 1; fi
)";

// A press as the framework delivers it: the inspector lives on until the
// handler returns, even when it closes meanwhile.
bool Press(HUDwindow& window, platform::Canvas& control) {
    const platform::Window::HandlerScope scope(window);
    return control.MouseDown(5, 5);
}

// Reads the file in binary mode so that tabs, multibyte text and non-UTF-8 names compare byte for
// byte.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Takes the number after "Pages:" in the pdfinfo output; if there is no match, the empty capture
// converts to 0.
int PdfPages(const fs::path& file) {
    const QByteArray info = Poppler("pdfinfo", {QString::fromStdString(file.string())});
    return QRegularExpression(R"(Pages:\s+(\d+))")
        .match(QString::fromUtf8(info))
        .captured(1)
        .toInt();
}

// Dark pixels on the first page, rendered at a low resolution.
int InkedPixelsOnFirstPage(const fs::path& pdf) {
    // With -singlefile, pdftoppm writes the page to the prefix plus ".png", with no page number
    // added, which is the name read below.
    const fs::path prefix = pdf.parent_path() / "page";
    Poppler("pdftoppm",
            {"-r", "50", "-f", "1", "-l", "1", "-singlefile", "-png",
             QString::fromStdString(pdf.string()), QString::fromStdString(prefix.string())});
    const QImage page(QString::fromStdString(prefix.string() + ".png"));
    int inked = 0;
    // A pixel counts as ink when its gray value is below 128.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            inked += qGray(page.pixel(x, y)) < 128;
    return inked;
}

String NumberedLines(int count) {
    String text;
    for (int line = 1; line <= count; ++line)
        text += U"Line " + platform::Str(line) + U"\t: value\n";
    return text;
}

// The blocks that the inspector's text makes when laid out for printing.
int PrintedBlocks(HUDwindow& window) {
    Graphics recording(540, 720);
    platform::StyledTextPrinter printer = window.TextArea1().StyledTextPrinter(recording, 540);
    int blocks = 0;
    while (!printer.Eof()) {
        printer.DrawBlock(0, 0, 720);
        ++blocks;
    }
    return blocks;
}

// Lists everything in the folder, so a test can tell whether any file was created.
std::vector<fs::path> Entries(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// Lets the size of files this process writes end after `bytes`, and writes
// beyond it fail instead of ending the process.
class FileSizeLimit {
  public:
    // Saves the current limit and signal handler first so the destructor can restore them.
    // Ignoring SIGXFSZ makes a write past the soft limit fail with an error rather than stopping
    // the process, and the hard limit is kept as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the handler comes back, so no write can exceed the limit while the
    // default action is in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// Message boxes are recorded in m_messages instead of shown, so tests can compare their exact
// text.
class HUDwindowCommands : public InspectorTest {
  protected:
    void SetUp() override {
        InspectorTest::SetUp();
        platform::SubstituteMsgBox([this](const String& text) { m_messages.push_back(text); });
    }

    // Answers the save dialog with `place`; records that it was asked.
    void AnswerSaveDialog(const FolderItem& place) {
        // The parent window is recorded so a test can check that the dialog is attached to the
        // inspector that asked.
        platform::SaveAsDialog::Substitute([this, place](platform::Window& parent) {
            m_dialogParents.push_back(&parent);
            return place;
        });
    }

    std::vector<String> m_messages;
    std::vector<platform::Window*> m_dialogParents;
};

// What the popup substitute saw each time it was called: the check marks, the screen position, and
// whether the popup was drawn pressed while its menu was open.
struct PopUpSeen {
    bool basicChecked, extendedChecked;
    int x, y;
    bool pressedLook;
};

} // namespace

// The answer -1 stands for dismissing the menu, for which the substitute returns nullptr. Each
// press first sets the text to "stale", so any press that does not run the tool again would be
// seen.
TEST_F(HUDwindowCommands, PopupSwitchesTheReportKindOfThisInspectorOnly) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    HUDwindow* other = InspectorOf(Wav("other.wav"));
    const String title = window->Title();
    const String otherText = other->TextArea1().Text();
    std::vector<PopUpSeen> seen;
    int answer = 1;
    // The check marks show the kind that was current when the menu opened, not the kind chosen in
    // it.
    MenuItem::SubstitutePopUp([&](MenuItem& menu, int x, int y) -> MenuItem* {
        EXPECT_EQ(menu.Count(), 2);
        EXPECT_EQ(menu.Item(0)->Text(), U"Basic Info");
        EXPECT_EQ(menu.Item(1)->Text(), U"Extended Info");
        seen.push_back(
            {menu.Item(0)->Checked(), menu.Item(1)->Checked(), x, y, window->PopupPressed});
        return answer < 0 ? nullptr : menu.Item(answer);
    });
    // Each press must return false, leave the pressed look off, leave the title unchanged, and
    // return the newly shown report.
    const auto press = [&](int choice) {
        answer = choice;
        window->TextArea1().SetText(U"stale");
        EXPECT_FALSE(window->Canvas1().MouseDown(5, 5));
        EXPECT_FALSE(window->PopupPressed);
        EXPECT_EQ(window->Title(), title);
        return window->TextArea1().Text();
    };

    const String extended = press(1);
    EXPECT_EQ(window->ActiveItem, U"Extended Info");
    EXPECT_NE(extended.find(kExtendedOnly), String::npos);
    // The title is the file name, so the report must name this inspector's own file.
    EXPECT_NE(extended.find(U": " + title + U"\n"), String::npos) << "the report of this file";

    EXPECT_EQ(press(-1), extended) << "dismissing runs the current kind again";
    EXPECT_EQ(window->ActiveItem, U"Extended Info");

    const String basic = press(0);
    EXPECT_EQ(window->ActiveItem, U"Basic Info");
    EXPECT_EQ(basic.find(kExtendedOnly), String::npos);
    EXPECT_NE(basic.find(U": " + title + U"\n"), String::npos);
    EXPECT_EQ(press(-1), basic);

    ASSERT_EQ(seen.size(), 4u);
    // Press 1 opens from Basic and chooses Extended. Press 2 opens from Extended and dismisses.
    // Press 3 opens from Extended and chooses Basic. Press 4 opens from Basic and dismisses.
    const bool checks[4][2] = {{true, false}, {false, true}, {false, true}, {true, false}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].basicChecked, checks[i][0]) << "popup " << i;
        EXPECT_EQ(seen[i].extendedChecked, checks[i][1]) << "popup " << i;
        // The menu appears at the same offset from the window every time, whatever was chosen.
        EXPECT_EQ(seen[i].x, window->Left() + 20);
        EXPECT_EQ(seen[i].y, window->Top() + 12);
        EXPECT_TRUE(seen[i].pressedLook);
    }
    // The second inspector keeps its report and its kind, so the choice belongs to one window
    // only.
    EXPECT_EQ(other->TextArea1().Text(), otherText);
    EXPECT_EQ(other->ActiveItem, U"Basic Info");
}

// A second inspector is open so that its report is on hand. The replacement tool kills itself with
// SIGSEGV, and the popup chooses Extended.
TEST_F(HUDwindowCommands, ARerunWhoseToolCrashesShowsAnEmptyReportNotAnOlderOne) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    const String title = window->Title();
    InspectorOf(Wav("other.wav"));
    TestBundle bundle;
    bundle.SetTool("#!/bin/sh\nkill -SEGV $$\n");
    m_app.SetExecutable(FolderItem(bundle.Executable()));
    MenuItem::SubstitutePopUp([](MenuItem& menu, int, int) { return menu.Item(1); });

    EXPECT_FALSE(window->Canvas1().MouseDown(5, 5));

    // After the crash the text is empty; neither the earlier basic report nor the other
    // inspector's report appears.
    EXPECT_EQ(window->TextArea1().Text(), U"");
    EXPECT_EQ(window->Title(), title);
    EXPECT_EQ(window->ActiveItem, U"Extended Info");
}

// The tool takes a second for the extended report, and the zero-delay timer runs the second press
// in the event loop turn that the first press spins while it waits.
TEST_F(HUDwindowCommands, AChoiceMadeWhileAnEarlierOnesToolRunsHasTheLastWord) {
    TestBundle bundle;
    bundle.SetTool(kSlowExtendedTool);
    m_app.SetExecutable(FolderItem(bundle.Executable()));
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    int answer = 1;
    MenuItem::SubstitutePopUp([&](MenuItem& menu, int, int) { return menu.Item(answer); });
    bool secondRan = false;
    QObject test;
    // The first turn of the event loop comes while the extended report's tool runs.
    QTimer::singleShot(0, &test, [&] {
        answer = 0;
        EXPECT_FALSE(Press(*window, window->Canvas1()));
        secondRan = true;
    });

    // The outer press chooses Extended; the nested press inside it chooses Basic.
    EXPECT_FALSE(Press(*window, window->Canvas1()));

    // Checked first, because the later checks only mean something if the nested press really ran
    // during the first one.
    ASSERT_TRUE(secondRan);
    EXPECT_EQ(window->ActiveItem, U"Basic Info");
    const String shown = window->TextArea1().Text();
    // The basic run finishes before the slow extended run. Its report must still be the one shown,
    // and the later extended result must not replace it.
    EXPECT_NE(shown.find(U": basic\n"), String::npos) << platform::ToUtf8(shown);
    EXPECT_EQ(shown.find(U"extended"), String::npos);
    // Export must write the report that is shown, the one from the last choice.
    const fs::path exported = Folder() / "report.txt";
    AnswerSaveDialog(FolderItem(exported));
    window->Canvas3().MouseDown(5, 5);
    EXPECT_EQ(Contents(exported), platform::ToUtf8(shown));
}

// For each command, the timer closes the window in the first event loop turn that the command
// spins. The handler scope keeps the object alive, so the checks after MouseDown read a closed
// window that still exists.
TEST_F(HUDwindowCommands, AnInspectorClosedWhileItsCommandWaitsOpensNoDialogAndTakesNoReport) {
    int dialogs = 0;
    platform::SubstitutePrinterDialog([&] {
        ++dialogs;
        return nullptr;
    });
    platform::SaveAsDialog::Substitute([&](platform::Window&) {
        ++dialogs;
        return FolderItem();
    });
    MenuItem::SubstitutePopUp([](MenuItem& menu, int, int) { return menu.Item(1); });
    // Pointers to member functions let one loop run the same check against each control.
    const std::pair<const char*, platform::Canvas& (HUDwindow::*)() const> commands[] = {
        {"popup", &HUDwindow::Canvas1},
        {"Print", &HUDwindow::Canvas2},
        {"Export", &HUDwindow::Canvas3},
    };
    for (const auto& [name, control] : commands) {
        HUDwindow* window = InspectorOf(Wav("tone.wav"));
        window->TextArea1().SetText(U"before");
        QObject test;
        QTimer::singleShot(0, &test, [window] { window->Close(); });

        const platform::Window::HandlerScope scope(*window);
        EXPECT_FALSE((window->*control)().MouseDown(5, 5)) << name;

        EXPECT_TRUE(window->IsClosed()) << name;
        // Both the printer dialog and the save dialog substitutes count into dialogs, so 0 means
        // neither opened.
        EXPECT_EQ(dialogs, 0) << name;
        EXPECT_EQ(window->TextArea1().Text(), U"before") << name;
    }
}

TEST_F(HUDwindowCommands, ANameThatIsNotUtf8IsReRunExactlyShownReadablyAndExportedUnchanged) {
    TestBundle bundle;
    bundle.SetTool(kStandInTool);
    m_app.SetExecutable(FolderItem(bundle.Executable()));
    // The lossy reading of the name would find this other file instead.
    WriteFile(Folder() / "bad\xEF\xBF\xBD\xEF\xBF\xBD.wav", "another file");
    // The bytes 0xFF 0xFE do not form valid UTF-8.
    const fs::path file = Folder() / "bad\xFF\xFE.wav";
    WriteFile(file, "media");
    HUDwindow* window = InspectorOf(file);
    MenuItem::SubstitutePopUp([](MenuItem& menu, int, int) { return menu.Item(1); });

    EXPECT_FALSE(window->Canvas1().MouseDown(5, 5));

    // The tool's recorded arguments are the raw native name, twice, not a re-encoded form of it.
    EXPECT_EQ(bundle.ToolArguments(), (std::vector<std::string>{file.native(), file.native()}));
    // The title and the report show the displayable text made from the name, while the export
    // below keeps the raw bytes.
    const String readable = platform::Displayable(platform::FromUtf8(file.native()));
    EXPECT_EQ(window->Widget().windowTitle().toStdU32String(), readable);
    EXPECT_TRUE(window->TextArea1().Editor().toPlainText().contains(
        QString::fromStdU32String(U": " + readable)));
    const fs::path exported = Folder() / "report.txt";
    AnswerSaveDialog(FolderItem(exported));
    window->Canvas3().MouseDown(5, 5);
    EXPECT_NE(Contents(exported).find(": " + file.native() + "\n"), std::string::npos)
        << Contents(exported);
}

// Paint is wrapped to record the pressed flag at each repaint. Each press should show exactly two
// paints, pressed and then normal, and the flag must already be false when the dialog is asked.
TEST_F(HUDwindowCommands, PrintAndExportFlashTheirPressedLookBeforeTheDialog) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
    struct Case {
        platform::Canvas& canvas;
        bool& pressed;
    };
    // Starts true and is reset before each case, so a dialog that is never asked fails the check.
    bool pressedAtDialog = true;
    platform::SubstitutePrinterDialog([&] {
        pressedAtDialog = window->PrintPressed;
        return nullptr;
    });
    platform::SaveAsDialog::Substitute([&](platform::Window&) {
        pressedAtDialog = window->ExportPressed;
        return FolderItem();
    });
    for (const Case& test : {Case{window->Canvas2(), window->PrintPressed},
                             Case{window->Canvas3(), window->ExportPressed}}) {
        std::vector<bool> looks;
        // Keeps the original Paint so the wrapper can call it and the loop can put it back
        // afterwards.
        const auto paint = test.canvas.Paint;
        test.canvas.Paint = [&](Graphics& g) {
            looks.push_back(test.pressed);
            paint(g);
        };
        pressedAtDialog = true;

        EXPECT_FALSE(test.canvas.MouseDown(5, 5));

        EXPECT_EQ(looks, (std::vector<bool>{true, false}));
        EXPECT_FALSE(pressedAtDialog);
        test.canvas.Paint = paint;
    }
}

// The printer substitute returns a printer that writes into the PDF file, so the printed pages can
// be counted and rendered.
TEST_F(HUDwindowCommands, ShortReportPrintsOnOnePageInVisibleInk) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    const fs::path pdf = Folder() / "report.pdf";
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });

    EXPECT_FALSE(window->Canvas2().MouseDown(5, 5));

    EXPECT_EQ(PdfPages(pdf), 1);
    // The report is white on screen; on paper it must still show.
    EXPECT_GT(InkedPixelsOnFirstPage(pdf), 200);
}

TEST_F(HUDwindowCommands, LongReportPrintsOneBlockAPage) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    window->TextArea1().SetText(NumberedLines(300));
    // The page count is compared with the same layout that the printing uses, and requiring more
    // than 2 blocks makes sure the text really spans several pages.
    const int blocks = PrintedBlocks(*window);
    ASSERT_GT(blocks, 2);
    const fs::path pdf = Folder() / "long.pdf";
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });

    window->Canvas2().MouseDown(5, 5);

    EXPECT_EQ(PdfPages(pdf), blocks);
}

TEST_F(HUDwindowCommands, EveryLinePrintsOnceThoughPagesBreakBetweenLines) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    window->TextArea1().SetText(NumberedLines(300));
    const fs::path pdf = Folder() / "long.pdf";
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });

    window->Canvas2().MouseDown(5, 5);

    ASSERT_GT(PdfPages(pdf), 2);
    // pdftotext writes to standard output when given "-". Every "Line n" in the text is collected
    // and compared with 1 to 300.
    const QString text =
        QString::fromUtf8(Poppler("pdftotext", {QString::fromStdString(pdf.string()), "-"}));
    std::vector<int> printed;
    for (const QRegularExpressionMatch& line :
         QRegularExpression(R"(Line (\d+))").globalMatch(text))
        printed.push_back(line.captured(1).toInt());
    std::vector<int> expected(300);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(printed, expected) << "each line once, in order, also beside a page break";
}

TEST_F(HUDwindowCommands, CancelledPrintDialogPrintsNothing) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    int asked = 0;
    platform::SubstitutePrinterDialog([&] {
        ++asked;
        return nullptr;
    });
    // Counted before the press, so a file created by a cancelled print would show up.
    const size_t entriesBefore = Entries(Folder()).size();

    EXPECT_FALSE(window->Canvas2().MouseDown(5, 5));

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Entries(Folder()).size(), entriesBefore);
}

TEST_F(HUDwindowCommands, ExportWritesExactlyTheShownTextOverAnEarlierFile) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    window->TextArea1().SetText(U"Résumé\t: 日本\nlast line without a break");
    const fs::path file = Folder() / "report.txt";
    // The earlier file is 5000 bytes long, so a write that did not replace it fully would leave a
    // tail after the new text.
    WriteFile(file, std::string(5000, 'x'));
    AnswerSaveDialog(FolderItem(file));

    EXPECT_FALSE(window->Canvas3().MouseDown(5, 5));

    EXPECT_EQ(m_dialogParents, std::vector<platform::Window*>{window});
    // The file holds the text as UTF-8 bytes, with no line break added after the last line.
    EXPECT_EQ(Contents(file), "Résumé\t: 日本\nlast line without a break");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HUDwindowCommands, CancelledExportWritesNothing) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    // An empty FolderItem stands for cancelling the save dialog.
    AnswerSaveDialog(FolderItem());
    const size_t entriesBefore = Entries(Folder()).size();

    EXPECT_FALSE(window->Canvas3().MouseDown(5, 5));

    EXPECT_EQ(m_dialogParents.size(), 1u);
    EXPECT_EQ(Entries(Folder()).size(), entriesBefore);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HUDwindowCommands, ExportToAPlaceThatCannotTakeAFileShowsTheMessage) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    fs::create_directory(Folder() / "a folder");
    // One target has a missing parent folder and the other is a folder itself. Neither can become
    // a file, and each must produce exactly one message.
    for (const fs::path& place : {Folder() / "missing" / "report.txt", Folder() / "a folder"}) {
        m_messages.clear();
        AnswerSaveDialog(FolderItem(place));

        EXPECT_FALSE(window->Canvas3().MouseDown(5, 5));

        EXPECT_EQ(m_messages, std::vector<String>{U"Could not export to txt file."}) << place;
    }
    EXPECT_FALSE(fs::exists(Folder() / "missing"));
    EXPECT_TRUE(fs::is_empty(Folder() / "a folder"));
}

TEST_F(HUDwindowCommands, FailedWriteLeavesTheEarlierFileWholeAndShowsTheMessage) {
    HUDwindow* window = InspectorOf(Wav("tone.wav"));
    // 5000 lines of about 15 bytes each go well past the 4096-byte limit, so the write fails
    // partway.
    window->TextArea1().SetText(NumberedLines(5000));
    const fs::path file = Folder() / "report.txt";
    WriteFile(file, "the earlier export");
    AnswerSaveDialog(FolderItem(file));
    const size_t entriesBefore = Entries(Folder()).size();
    {
        // The limit lives only inside this block, so the reads and checks below are not limited.
        const FileSizeLimit limit(4096);

        EXPECT_FALSE(window->Canvas3().MouseDown(5, 5));
    }
    EXPECT_EQ(m_messages, std::vector<String>{U"Could not export to txt file."});
    // The earlier export must stay whole, not be cut off or replaced.
    EXPECT_EQ(Contents(file), "the earlier export");
    EXPECT_EQ(Entries(Folder()).size(), entriesBefore) << "no half-written file left beside it";
}
