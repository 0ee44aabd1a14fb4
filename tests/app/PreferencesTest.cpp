/*
 * Tests how the drop zone's position is saved to and loaded from its preferences file through
 * Save_Preferences and Load_Preferences, and where start-up then opens the window.
 * PreferencesFolder gives each test its own home folder and the path of the file. PreferencesFile
 * adds an open drop zone on one oversized screen, parked at a known start so that any coordinate a
 * load leaves alone still shows. The parametrised suites feed three kinds of input: crafted file
 * contents (ReadCase), files put in place before start-up (StartCase), and saved positions checked
 * against overridden screens (ReachCase). Each suite compares the window's Left and Top with the
 * expected values.
 */
#include "app/Preferences.h"

#include "app/windows/Window1.h"
#include "platform/RuntimeException.h"
#include "platform/Screen.h"
#include "platform/SpecialFolder.h"
#include "tests/app/DropZoneFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace GlobalMethodes;

namespace {

// A case's description as a test name: what is not a letter or digit becomes "_".
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // std::replace_if swaps each non-alphanumeric character for '_', so "top only" becomes
    // "top_only", a name gtest accepts.
    std::string name = info.param.what;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

// A number beyond what the window system can place stops at the farthest
// position it places.
constexpr int kHighest = 32767;
// These are the ends of a signed 16-bit range. The cases expect any number past them to land on
// them, so 1e30 gives 32767 and -1e30 gives -32768.
constexpr int kLowest = -32768;

// 65536 bytes. The MalformedFiles cases expect a file of exactly this size to be read whole, and a
// file one byte longer to count as no file.
constexpr std::size_t kMostBytes = 64 * 1024;

// Where the drop zone stands before a load, so that a coordinate left alone shows.
constexpr int kStartLeft = 11;
constexpr int kStartTop = 22;

// The exact bytes a save is expected to write. Each position is part of its key's text and is
// followed by an empty <false/> element. Lines end in CR, and the last one in CR LF, which makes
// seven '\r' in all.
std::string SavedText(int left, int top) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//Apple "
           "Computer//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
           "<plist version=\"1.0\"><dict>\r"
           "<key>Window_Pos_Left " +
           std::to_string(left) +
           "</key>\r"
           " <false/>\r"
           "<key>Window_Pos_Top " +
           std::to_string(top) +
           "</key>\r"
           " <false/>\r"
           "</dict>\r"
           "</plist>\r\n";
}

// The drop zone's application, with a home folder per test; in Qt's test
// mode the configuration folder lies inside the home folder, whatever
// XDG_CONFIG_HOME says.
class PreferencesFolder : public DropZoneTest {
  protected:
    // Built from Home() on every call, so it follows the per-test home. Its parent is the
    // configuration folder that the first test compares with the platform's Preferences folder.
    std::filesystem::path Path() const {
        return Home() / ".qttest/config/org.tarvik.TarvikHUD.plist";
    }

    // The folder is created first because a fresh home has none. Binary mode writes CR, NUL and
    // high bytes unchanged.
    void Write(const std::string& bytes) const {
        std::filesystem::create_directories(Path().parent_path());
        std::ofstream(Path(), std::ios::binary) << bytes;
    }

    // Reads the file byte for byte. A missing file gives an empty string because the failed stream
    // yields no characters.
    std::string Read() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// ... and its drop zone, open, on a screen that takes every position the
// window system places, so that each number shows as it was read.
class PreferencesFile : public PreferencesFolder {
  protected:
    // The overridden screen, from -40000 spanning 80000, covers both ends of the 16-bit range, so
    // placing the window never changes a value that was read. A fatal ASSERT here skips the test
    // body.
    void SetUp() override {
        PreferencesFolder::SetUp();
        platform::Screen::OverrideScreens(
            std::vector<platform::Screen>{{-40000, -40000, 80000, 80000}});
        window = Window1::ImplicitInstance();
        ASSERT_FALSE(window->IsClosed()) << "the drop zone did not open";
        MoveTo(kStartLeft, kStartTop);
    }

    // Used both to set a position before a save and to park the window at the start before a load,
    // so a load that did nothing fails its check.
    void MoveTo(int left, int top) const {
        window->SetLeft(left);
        window->SetTop(top);
    }

    Window1* window = nullptr;
};

TEST_F(PreferencesFile, ConfigurationFolderFollowsTheTestHome) {
    // If this fails, the other tests write the file where the code does not look for it.
    EXPECT_EQ(platform::SpecialFolder::Preferences().NativePath(), Path().parent_path());
}

TEST_F(PreferencesFile, SavedPositionComesBack) {
    // A positive, a negative and a zero position. Each one is saved, overwritten by the start
    // position, then loaded back.
    const std::pair<int, int> positions[] = {{37, 512}, {-40, -7}, {0, 0}};
    for (const auto& [left, top] : positions) {
        SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
        MoveTo(left, top);
        EXPECT_TRUE(Save_Preferences());
        MoveTo(kStartLeft, kStartTop);
        EXPECT_TRUE(Load_Preferences());
        EXPECT_EQ(window->Left(), left);
        EXPECT_EQ(window->Top(), top);
    }
}

// The second save must replace the first file rather than append to it. The whole text must equal
// the -120, 340 version, with seven CRs and the CR LF ending.
TEST_F(PreferencesFile, EachSaveReplacesTheFileWithTheSevenLines) {
    MoveTo(5, 6);
    Save_Preferences();
    MoveTo(-120, 340);
    Save_Preferences();
    const std::string text = Read();
    EXPECT_EQ(text, SavedText(-120, 340));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 7);
    EXPECT_TRUE(text.ends_with("</plist>\r\n"));
}

// what names the case and its test. content is the file's bytes. left and top are the expected
// values after a load, where kStartLeft/kStartTop mean the value was left alone.
struct ReadCase {
    const char* what;
    std::string content;
    int left;
    int top;
};

// Lets gtest print a case by its description rather than its content, which can run to megabytes.
void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.what;
}

class PreferencesContent : public PreferencesFile, public testing::WithParamInterface<ReadCase> {};

// Load returns true whatever the file holds; only the position tells the cases apart.
TEST_P(PreferencesContent, GivesThePositionFoundByTextSearch) {
    Write(GetParam().content);
    EXPECT_TRUE(Load_Preferences());
    EXPECT_EQ(window->Left(), GetParam().left);
    EXPECT_EQ(window->Top(), GetParam().top);
}

// Traced from the cases: key words match in any letter case, and the top key is searched only
// after the left key. One character after the key word is skipped, so "Left123" gives 23 and
// "Top-456" gives 456. The text up to the first "</key", which "</keyboard>" also contains, is
// read as a number with its fraction cut off, so "1e3" gives 1000 and "-12.9" gives -12. A found
// key with no number sets 0. The two-byte é leaves its second byte in front of the 5, so that case
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    ReaderCases, PreferencesContent,
    testing::Values(
        ReadCase{"empty file", "", kStartLeft, kStartTop},
        ReadCase{"no key words", "<plist><dict></dict></plist>\r\n", kStartLeft, kStartTop},
        ReadCase{"left only", "<key>Window_Pos_Left 30</key>", 30, kStartTop},
        ReadCase{"top only", "<key>Window_Pos_Top 40</key>", kStartLeft, 40},
        ReadCase{"top before left: top is searched after left only",
                 "<key>Window_Pos_Top 40</key><key>Window_Pos_Left 30</key>", 30, kStartTop},
        ReadCase{"other letter case", "<KEY>window_pos_LEFT 30</KEY><Key>WINDOW_POS_TOP 40</kEy>",
                 30, 40},
        ReadCase{"digit right after the key word loses it",
                 "Window_Pos_Left123</key>Window_Pos_Top-456</key>", 23, 456},
        ReadCase{"cut at the first mark, not at the first non-digit",
                 "Window_Pos_Left 1e3</key>Window_Pos_Top 7</keyboard>8</key>", 1000, 7},
        ReadCase{"blanks and a second number", "Window_Pos_Left   12 34</key>", 12, kStartTop},
        ReadCase{"fraction dropped", "Window_Pos_Left 12.9</key>Window_Pos_Top -12.9</key>", 12,
                 -12},
        ReadCase{"no number", "Window_Pos_Left abc</key>Window_Pos_Top </key>", 0, 0},
        ReadCase{"a two-byte UTF-8 character is two Mac Roman characters",
                 "Window_Pos_Left\xC3\xA9"
                 "5</key>",
                 0, kStartTop}),
    CaseName<ReadCase>);

// The keys at the end of a file of that many bytes.
std::string KeysAtTheEndOf(std::size_t bytes) {
    // These keys are 47 bytes, and the 'x' padding makes the total exactly `bytes`, so the caller
    // must pass at least 47. The keys fill the last 47 bytes.
    const std::string keys = "Window_Pos_Left 30</key>Window_Pos_Top 40</key>";
    std::string content(bytes - keys.size(), 'x');
    for (size_t i = 0; i < content.size(); i += 4096)
        content[i] = static_cast<char>(i / 4096);
    return content + keys;
}

// 4096 bytes produced by i * 37 and wrapped to char, then the two keys separated by three raw
// bytes, one of them a NUL. A reader that stops at NUL would miss the top key.
std::string Binary() {
    std::string content;
    for (int i = 0; i < 4096; ++i)
        content.push_back(static_cast<char>(i * 37));
    return content + "<key>Window_Pos_Left 30</key>" + std::string("\0\xFF\x80", 3) +
           "<key>Window_Pos_Top 40</key>";
}

// The size limit is applied before any search, so 65537 bytes and 8 MiB both leave the start
// position. Numbers past the 16-bit range, including 1e400, which overflows a double, are clamped
// to its ends, while nan and inf count as no number and give 0. Without a "</key" after a key
// word, both values become 0.
INSTANTIATE_TEST_SUITE_P(
    MalformedFiles, PreferencesContent,
    testing::Values(
        ReadCase{"64 KiB is read whole", KeysAtTheEndOf(kMostBytes), 30, 40},
        ReadCase{"a byte more counts as no file", KeysAtTheEndOf(kMostBytes + 1), kStartLeft,
                 kStartTop},
        ReadCase{"huge counts as no file", KeysAtTheEndOf(8 << 20), kStartLeft, kStartTop},
        ReadCase{"binary", Binary(), 30, 40},
        ReadCase{"nan and inf are no numbers", "Window_Pos_Left nan</key>Window_Pos_Top inf</key>",
                 0, 0},
        ReadCase{"beyond the range stops at its ends",
                 "Window_Pos_Left 1e30</key>Window_Pos_Top -1e30</key>", kHighest, kLowest},
        ReadCase{"beyond a double", "Window_Pos_Left 1e400</key>Window_Pos_Top -1e400</key>",
                 kHighest, kLowest},
        ReadCase{"just past the range", "Window_Pos_Left 2147483648</key>", kHighest, kStartTop},
        ReadCase{"no mark after the numbers takes nothing",
                 "<key>Window_Pos_Left 30<key>Window_Pos_Top 40", 0, 0},
        ReadCase{"key word at the very end", "<dict>Window_Pos_Left", 0, kStartTop},
        ReadCase{"top key word at the very end", "Window_Pos_Left 3</key>Window_Pos_Top", 3, 0}),
    CaseName<ReadCase>);

// A missing file is not an error: the load succeeds and moves nothing.
TEST_F(PreferencesFile, NoFileMovesNothing) {
    EXPECT_TRUE(Load_Preferences());
    EXPECT_EQ(window->Left(), kStartLeft);
    EXPECT_EQ(window->Top(), kStartTop);
}

// A folder at the file's path cannot be read as a file. The load still returns true and leaves the
// window where it was.
TEST_F(PreferencesFile, UnreadableFileMovesNothing) {
    std::filesystem::create_directories(Path());
    EXPECT_TRUE(Load_Preferences());
    EXPECT_EQ(window->Left(), kStartLeft);
    EXPECT_EQ(window->Top(), kStartTop);
}

// Saving over a folder still reports success, and the folder stays in place.
TEST_F(PreferencesFile, SaveOverAFolderIsIgnored) {
    std::filesystem::create_directories(Path());
    EXPECT_TRUE(Save_Preferences());
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

// Opening a FIFO for writing blocks until it has a reader. This test finishes only if the save
// does not write through the link, and both the link and the FIFO must survive.
TEST_F(PreferencesFile, SaveOverALinkToAFifoLeavesBothAlone) {
    // As a link to a device would, but without touching a real one.
    const std::filesystem::path fifo = Home() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(Path().parent_path());
    // The preferences path becomes the link itself, while the FIFO lies outside the configuration
    // folder.
    std::filesystem::create_symlink(fifo, Path());
    EXPECT_TRUE(Save_Preferences());
    EXPECT_TRUE(std::filesystem::is_symlink(Path()));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A file-size limit makes writes fail even for root.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered. SIGXFSZ is ignored, so a write past the limit fails instead
    // of ending the process. The destructor restores the saved limit and handler.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

  private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// The earlier file is longer than 64 bytes, so the save under the limit cannot finish.
// Save_Preferences still returns true. The block lifts the limit before the checks. The old text
// must be intact and the folder must hold exactly one entry.
TEST_F(PreferencesFile, FailedSaveLeavesTheEarlierFileWhole) {
    MoveTo(5, 6);
    Save_Preferences();
    MoveTo(700, 800);
    {
        const FileSizeLimit limit(64);
        EXPECT_TRUE(Save_Preferences());
    }
    EXPECT_EQ(Read(), SavedText(5, 6));
    const auto entries = std::distance(std::filesystem::directory_iterator(Path().parent_path()),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << "no half-written file is left beside it";
}

TEST_F(PreferencesFile, WithoutAPreferencesFolderSaveRaisesAndLoadMovesNothing) {
    // The configuration folder cannot be made below a file.
    std::filesystem::remove_all(Home() / ".qttest");
    // A plain file named .qttest makes create_directories fail for the configuration folder
    // beneath it.
    std::ofstream(Home() / ".qttest") << "in the way";
    // Save reports the missing folder by throwing NilObjectException, while Load below treats it
    // as no file.
    EXPECT_THROW(Save_Preferences(), platform::NilObjectException);
    EXPECT_TRUE(Load_Preferences());
    EXPECT_EQ(window->Left(), kStartLeft);
    EXPECT_EQ(window->Top(), kStartTop);
}

// Where the drop zone opens, made as start-up makes it, with the file in
// place before; nullopt: where its design puts it.
struct StartCase {
    const char* what;
    void (*put)(const std::filesystem::path& file);
    std::optional<int> left;
    std::optional<int> top;
};

void PrintTo(const StartCase& startCase, std::ostream* out) {
    *out << startCase.what;
}

// Binary mode, so the CRs in the case texts stay as written.
void PutText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class PreferencesAtStart : public PreferencesFolder, public testing::WithParamInterface<StartCase> {
  protected:
    // Centred on the screen.
    static QPoint DesignPosition() {
        QRect frame(QPoint(), QSize(120, 120));
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        return frame.topLeft();
    }
};

// The file is put in place before Window1::ImplicitInstance creates the drop zone, so the position
// comes from whatever start-up reads.
TEST_P(PreferencesAtStart, DropZoneOpensThere) {
    std::filesystem::create_directories(Path().parent_path());
    GetParam().put(Path());
    Window1* window = Window1::ImplicitInstance();
    ASSERT_TRUE(window->Visible()) << "the drop zone did not open";
    EXPECT_EQ(window->Left(), GetParam().left.value_or(DesignPosition().x()));
    EXPECT_EQ(window->Top(), GetParam().top.value_or(DesignPosition().y()));
}

// A coordinate missing from the file keeps the design value. Opening a FIFO for reading blocks
// until a writer appears, and /dev/zero never ends, so those cases finish only if start-up does
// not wait on them. Over 64 KiB counts as no file.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesAtStart,
    testing::Values(StartCase{"none", [](const std::filesystem::path&) {}, std::nullopt,
                              std::nullopt},
                    StartCase{"left only",
                              [](const std::filesystem::path& file) {
                                  PutText(file, "<key>Window_Pos_Left 300</key>\r");
                              },
                              300, std::nullopt},
                    StartCase{"top only",
                              [](const std::filesystem::path& file) {
                                  PutText(file, "<key>Window_Pos_Top 200</key>\r");
                              },
                              std::nullopt, 200},
                    StartCase{"a FIFO, with no writer",
                              [](const std::filesystem::path& file) {
                                  // A failed ASSERT in this lambda only returns from the lambda,
                                  // and the test then goes on.
                                  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                              },
                              std::nullopt, std::nullopt},
                    StartCase{"a link to an endless device",
                              [](const std::filesystem::path& file) {
                                  std::filesystem::create_symlink("/dev/zero", file);
                              },
                              std::nullopt, std::nullopt},
                    StartCase{"over 64 KiB",
                              [](const std::filesystem::path& file) {
                                  PutText(file, KeysAtTheEndOf(kMostBytes + 1));
                              },
                              std::nullopt, std::nullopt}),
    CaseName<StartCase>);

// A saved position against the screens of now: where the drop zone (120 x
// 120) opens, and what the next quit saves.
struct ReachCase {
    const char* what;
    std::vector<platform::Screen> screens;
    int savedLeft;
    int savedTop;
    int left;
    int top;
};

void PrintTo(const ReachCase& reachCase, std::ostream* out) {
    *out << reachCase.what;
}

class PreferencesOnScreens : public PreferencesFolder,
                             public testing::WithParamInterface<ReachCase> {};

// Closing the drop zone ends the application, and the quit saves the placed position. A moved
// window therefore replaces the out-of-reach position in the file.
TEST_P(PreferencesOnScreens, DropZoneOpensWithinReachAndIsSavedThere) {
    platform::Screen::OverrideScreens(GetParam().screens);
    Write(SavedText(GetParam().savedLeft, GetParam().savedTop));
    Window1* window = Window1::ImplicitInstance();
    ASSERT_TRUE(window->Visible()) << "the drop zone did not open";
    EXPECT_EQ(window->Left(), GetParam().left);
    EXPECT_EQ(window->Top(), GetParam().top);

    window->Close();
    EXPECT_EQ(SpentQuitCode(), 0);
    EXPECT_EQ(Read(), SavedText(GetParam().left, GetParam().top));
}

const std::vector<platform::Screen> kOneScreen = {{0, 0, 1600, 1000}};

// Traced from the cases: the window stays put while at least half its area lies on the screen, so
// -60 and 1540 stay. Otherwise it is moved just far enough to lie wholly on. -61 goes to 0, top
// 941 goes to 1000 - 120 = 880, and the quarter-on corner (-60, -60) goes to (0, 0). A top panel
// moves the top down to 30. A screen smaller than the window takes it at the screen's top-left
// corner.
INSTANTIATE_TEST_SUITE_P(
    OneScreen, PreferencesOnScreens,
    testing::Values(
        ReachCase{"wholly on", kOneScreen, 300, 200, 300, 200},
        ReachCase{"in the top left corner", kOneScreen, 0, 0, 0, 0},
        ReachCase{"in the bottom right corner", kOneScreen, 1480, 880, 1480, 880},
        ReachCase{"half off the left", kOneScreen, -60, 500, -60, 500},
        ReachCase{"half off the right", kOneScreen, 1540, 500, 1540, 500},
        ReachCase{"half off the top", kOneScreen, 700, -60, 700, -60},
        ReachCase{"half off the bottom", kOneScreen, 700, 940, 700, 940},
        ReachCase{"a point more than half off the left", kOneScreen, -61, 500, 0, 500},
        ReachCase{"a point more than half off the bottom", kOneScreen, 700, 941, 700, 880},
        ReachCase{"a quarter on at a corner", kOneScreen, -60, -60, 0, 0},
        ReachCase{"wholly off the left", kOneScreen, -500, 300, 0, 300},
        ReachCase{"wholly off the right", kOneScreen, 3000, 300, 1480, 300},
        ReachCase{"wholly off the top", kOneScreen, 700, -400, 700, 0},
        ReachCase{"wholly off the bottom", kOneScreen, 700, 5000, 700, 880},
        ReachCase{"the far corner", kOneScreen, 3000, 2000, 1480, 880},
        ReachCase{"beyond what the window system places", kOneScreen, 100000, -100000, 1480, 0},
        ReachCase{"above a panel at the top", {{0, 30, 1600, 970}}, 300, -100, 300, 30},
        ReachCase{"on a screen smaller than the drop zone", {{500, 500, 100, 50}}, 0, 0, 500, 500}),
    CaseName<ReachCase>);

// A second screen to the right of the first, and taller.
const std::vector<platform::Screen> kTwoScreens = {{0, 0, 1600, 1000}, {1600, 0, 1920, 1080}};

// The window lands on the nearer screen. (1590, 1050) is nearer the 1080-tall second screen, so it
// lands at x 1600 and y 1080 - 120 = 960. At x 6000 it lands at 3520 - 120 = 3400, and (-300,
// 1050) lands on the first screen at (0, 880).
INSTANTIATE_TEST_SUITE_P(
    TwoScreens, PreferencesOnScreens,
    testing::Values(ReachCase{"on the second", kTwoScreens, 3000, 500, 3000, 500},
                    ReachCase{"half on each", kTwoScreens, 1540, 500, 1540, 500},
                    ReachCase{"below the first, nearer the second", kTwoScreens, 1590, 1050, 1600,
                              960},
                    ReachCase{"beyond the second", kTwoScreens, 6000, 500, 3400, 500},
                    ReachCase{"left of the first", kTwoScreens, -300, 1050, 0, 880}),
    CaseName<ReachCase>);

} // namespace
