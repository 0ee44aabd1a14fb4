// Files reaching the application, dropped on the drop zone or opened with the
// application: each gets an inspector with its basic report, in white, under
// its path; the real tool reports on WAV files made by the test.

#include "app/windows/OpeningFiles.h"

#include "platform/Color.h"
#include "platform/ProcessMBS.h"
#include "platform/SpecialFolder.h"
#include "platform/WindowWidget.h"
#include "tests/app/DropZoneFixture.h"
#include "tests/support/WavFile.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace fs = std::filesystem;
using platform::String;

namespace {

// The colour the report text must have at each sampled position.
const platform::Color kWhite(255, 255, 255);

// The stand-in tool, but one that crashes on a file named "corrupt" before
// it writes anything.
std::string CrashingOnCorruptTool() {
    return "#!/bin/sh\ncase \"$*\" in *corrupt*) kill -SEGV $$ ;; esac\n" +
           kStandInTool.substr(kStandInTool.find('\n') + 1);
}

class FileOpening : public DropZoneTest {
  protected:
    void SetUp() override {
        DropZoneTest::SetUp();
        ASSERT_TRUE(m_media.isValid());
        dropZone = Window1::ImplicitInstance();
    }
    // Removes the media folder with std::filesystem, ignoring errors, before the base teardown
    // runs.
    void TearDown() override {
        // QDir, which would remove the folder, cannot delete a name that is not UTF-8.
        std::error_code ignored;
        fs::remove_all(m_media.path().toStdString(), ignored);
        DropZoneTest::TearDown();
    }

    fs::path Media(const std::string& name) const {
        return fs::path(m_media.path().toStdString()) / name;
    }

    fs::path Wav(const std::string& name) const {
        WriteWav(Media(name));
        return Media(name);
    }

    static QUrl Url(const fs::path& path) {
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }

    // The path's bytes read as UTF-8; titles and report text are compared against this.
    static String Text(const fs::path& path) { return platform::FromUtf8(path.string()); }

    // A drag of the urls over the drop zone; true when it lets the drag in.
    bool DragOver(const QList<QUrl>& urls) {
        m_mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(60, 60), Qt::CopyAction, &m_mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dropZone->Widget(), &enter);
        return enter.isAccepted();
    }

    // The drop is sent only after an accepted enter, the same order a real drag takes.
    void Drop(const QList<QUrl>& urls) {
        ASSERT_TRUE(DragOver(urls));
        QDropEvent drop(QPointF(60, 60), Qt::CopyAction, &m_mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dropZone->Widget(), &drop);
        ASSERT_TRUE(drop.isAccepted());
    }

    // Samples the colour at the first, middle and last character. For example, a text of length
    // 200 is checked at positions 0, 100 and 199.
    static void ExpectWhiteReportOf(HUDwindow& inspector, const fs::path& file) {
        const String text = inspector.TextArea1().Text();
        EXPECT_NE(text.find(U"Complete name"), String::npos);
        EXPECT_NE(text.find(Text(file)), String::npos) << "the report is of its own file";
        EXPECT_EQ(text.find(U"A transparent TextArea."), String::npos);
        platform::StyledText styled = inspector.TextArea1().StyledText();
        for (int position : {0, platform::Len(text) / 2, platform::Len(text) - 1})
            EXPECT_EQ(styled.TextColorAt(position), kWhite) << position;
    }

    platform::Application& App() { return m_app; }

    Window1* dropZone = nullptr;

    // Shared by the enter and drop events of one drag, and it outlives both.
    QMimeData m_mime;

  private:
    QTemporaryDir m_media;
};

// Inspectors follow the drag order b, a, "c d" and not name order. The whole drop brings the
// application forward once, not once per file.
TEST_F(FileOpening, ThreeDroppedFilesOpenThreeInspectorsInDragOrderThenComeForward) {
    const fs::path files[] = {Wav("b.wav"), Wav("a.wav"), Wav("c d.wav")};
    const int broughtForward = platform::ProcessMBS::TimesBroughtForward();

    Drop({Url(files[0]), Url(files[1]), Url(files[2])});

    const std::vector<HUDwindow*> inspectors = Inspectors();
    ASSERT_EQ(inspectors.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i].string());
        EXPECT_EQ(inspectors[i]->Title(), Text(files[i]));
        EXPECT_TRUE(inspectors[i]->Visible());
        ExpectWhiteReportOf(*inspectors[i], files[i]);
    }
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward + 1);
}

// The folder gets an inspector with the folder as its title but with the report of the WAV inside
// it. The https URL gets no inspector, and the drop still brings the application forward only
// once.
TEST_F(FileOpening, FolderTakesTheRoadOfAFileAndAnItemWithoutFileIsPassedOver) {
    const fs::path folder = Media("clips");
    fs::create_directory(folder);
    WriteWav(folder / "inside.wav");
    const fs::path file = Wav("a.wav");
    const int broughtForward = platform::ProcessMBS::TimesBroughtForward();

    Drop({Url(folder), QUrl("https://example.org/clip.wav"), Url(file)});

    const std::vector<HUDwindow*> inspectors = Inspectors();
    ASSERT_EQ(inspectors.size(), 2u);
    EXPECT_EQ(inspectors[0]->Title(), Text(folder));
    ExpectWhiteReportOf(*inspectors[0], folder / "inside.wav");
    EXPECT_EQ(inspectors[1]->Title(), Text(file));
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward + 1);
}

// The tool crashes on the second file. That inspector keeps its title with empty text, and the
// third file is still reported on, so the crash does not stop the rest of the drop.
TEST_F(FileOpening, FileWhoseToolCrashesGetsAnEmptyReportUnderItsOwnTitle) {
    const fs::path files[] = {Wav("x.wav"), Wav("corrupt.wav"), Wav("y.wav")};
    m_bundle.SetTool(CrashingOnCorruptTool());

    Drop({Url(files[0]), Url(files[1]), Url(files[2])});

    const std::vector<HUDwindow*> inspectors = Inspectors();
    ASSERT_EQ(inspectors.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(inspectors[i]->Title(), Text(files[i]));
    EXPECT_NE(inspectors[0]->TextArea1().Text().find(Text(files[0])), String::npos);
    EXPECT_EQ(inspectors[1]->TextArea1().Text(), U"") << "no report of another file";
    EXPECT_NE(inspectors[2]->TextArea1().Text().find(Text(files[2])), String::npos);
}

TEST_F(FileOpening, EachOpenedDocumentGetsAnInspectorAndBringsTheApplicationForward) {
    const fs::path file = Wav("opened.wav");
    const int broughtForward = platform::ProcessMBS::TimesBroughtForward();

    App().Event_OpenDocument(platform::FolderItem(file));
    ASSERT_EQ(Inspectors().size(), 1u);
    EXPECT_EQ(Inspectors()[0]->Title(), Text(file));
    ExpectWhiteReportOf(*Inspectors()[0], file);
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward + 1);

    // An empty FolderItem adds no inspector and leaves the bring-forward count as it was.
    App().Event_OpenDocument(platform::FolderItem());
    EXPECT_EQ(Inspectors().size(), 1u) << "an event without a file does nothing";
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward + 1);
}

TEST_F(FileOpening, TheNewInspectorComesForwardOverTheInspectorTheUserWorksIn) {
    const fs::path earlier = Wav("earlier.wav");
    const fs::path later = Wav("later.wav");
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"handed over", [&] { App().Event_OpenDocument(platform::FolderItem(later)); }},
        {"dropped", [&] { Drop({Url(later)}); }},
    };
    // Both roads run in one test, so the second pass begins with inspectors left from the first.
    // back() always takes the newest.
    for (const auto& [road, open] : roads) {
        SCOPED_TRACE(road);
        App().Event_OpenDocument(platform::FolderItem(earlier));
        HUDwindow* working = Inspectors().back();
        working->Widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&working->Widget()));

        open();
        // Lets the window system's activation requests be handled before the front and active
        // windows are checked.
        QApplication::processEvents();

        HUDwindow* opened = Inspectors().back();
        EXPECT_EQ(opened->Title(), Text(later));
        EXPECT_EQ(platform::Window::Front(), opened);
        EXPECT_EQ(QApplication::activeWindow(), &opened->Widget());
    }
}

// Entering and leaving without a drop opens nothing, brings nothing forward and leaves DataTekst
// as it was.
TEST_F(FileOpening, DragThatLeavesWithoutDropChangesNothing) {
    const fs::path file = Wav("a.wav");
    GlobalProperties::DataTekst = U"earlier report";
    const int broughtForward = platform::ProcessMBS::TimesBroughtForward();

    ASSERT_TRUE(DragOver({Url(file)}));
    QDragLeaveEvent leave;
    QApplication::sendEvent(&dropZone->Widget(), &leave);

    EXPECT_TRUE(Inspectors().empty());
    EXPECT_EQ(GlobalProperties::DataTekst, U"earlier report");
    EXPECT_EQ(platform::ProcessMBS::TimesBroughtForward(), broughtForward);
}

} // namespace

// The URL is built by percent-encoding the raw native bytes, so the drop carries the name
// unchanged. The tool must receive exactly those bytes, while the window title shows the
// Displayable form.
TEST_F(FileOpening, ANameThatIsNotUtf8IsDroppedWithExactlyItsBytes) {
    // The lossy reading of the name would find this other file instead.
    Wav("bad\xEF\xBF\xBD\xEF\xBF\xBD.wav");
    const fs::path file = Wav("bad\xFF\xFE.wav");
    m_bundle.SetTool(kStandInTool);

    // toPercentEncoding("/") keeps the slashes and escapes every byte outside the unreserved set.
    Drop({QUrl::fromEncoded("file://" +
                            QByteArray::fromStdString(file.native()).toPercentEncoding("/"))});

    EXPECT_EQ(m_bundle.ToolArguments(), std::vector<std::string>{file.native()});
    ASSERT_EQ(Inspectors().size(), 1u);
    EXPECT_EQ(Inspectors()[0]->Title(), Text(file));
    EXPECT_EQ(Inspectors()[0]->Widget().windowTitle().toStdU32String(),
              platform::Displayable(Text(file)))
        << "shown readably";
}

TEST_F(FileOpening, HostileUriListsOpenOnlyTheirLocalFilesAndTheApplicationRuns) {
    const fs::path cut = Wav("cut.wav");
    const fs::path remote = Wav("remote.wav");
    const fs::path good = Wav("good.wav");
    m_bundle.SetTool(kStandInTool);
    const QByteArray hostile = "file:cut.wav\r\n"
                               "file://otherhost" +
                               Url(remote).path().toUtf8() +
                               "\r\n"
                               // Cut at the NUL byte, this would name cut.wav.
                               "file://" +
                               Url(cut).path().toUtf8() +
                               "%00.wav\r\n"
                               "http://example.org/good.wav\r\n";
    // Each drag pairs a list with whether it should be accepted. The first list holds only the
    // entries that open nothing and is refused at enter and at drop. The second appends the good
    // file's URL and is accepted.
    const std::pair<QByteArray, bool> drags[] = {{hostile, false},
                                                 {hostile + Url(good).toEncoded() + "\r\n", true}};

    for (const auto& [list, accepted] : drags) {
        SCOPED_TRACE(accepted);
        m_mime.setData("text/uri-list", list);
        QDragEnterEvent enter(QPoint(60, 60), Qt::CopyAction, &m_mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dropZone->Widget(), &enter);
        EXPECT_EQ(enter.isAccepted(), accepted);
        // Dropped all the same, as another window system might.
        QDropEvent drop(QPointF(60, 60), Qt::CopyAction, &m_mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dropZone->Widget(), &drop);
        EXPECT_EQ(drop.isAccepted(), accepted);
    }

    // Across both drags, only the good file reaches the tool.
    EXPECT_EQ(m_bundle.ToolArguments(), std::vector<std::string>{good.native()});
    ASSERT_EQ(Inspectors().size(), 1u);
    EXPECT_EQ(Inspectors()[0]->Title(), Text(good));
    EXPECT_FALSE(platform::Quitting());
    EXPECT_TRUE(dropZone->Visible());
}

// A timer checks every 10 milliseconds for a hanging tool and calls Quit(0) once it finds one. The
// drop must then return within 1000 milliseconds, and every hanging process must end. Only the
// first file may reach the tool, no inspector is made, the drop zone is not made again, the log is
// gone, DataTitle is empty and the quit code is 0.
TEST_F(FileOpening, AQuitWhileADroppedFilesToolHangsEndsTheDropAtOnce) {
    const fs::path files[] = {Wav("hang.wav"), Wav("b.wav"), Wav("c.wav")};
    m_bundle.SetTool(kStandInTool);
    QElapsedTimer sinceQuit;
    QTimer hung;
    QObject::connect(&hung, &QTimer::timeout, [&] {
        // The valid timer guards the quit, so Quit is called only once.
        if (m_bundle.HangingProcesses().empty() || sinceQuit.isValid())
            return;
        sinceQuit.start();
        platform::Quit(0);
    });
    hung.start(10);

    Drop({Url(files[0]), Url(files[1]), Url(files[2])});

    ASSERT_TRUE(sinceQuit.isValid()) << "the tool never hung";
    EXPECT_LT(sinceQuit.elapsed(), 1000);
    for (const pid_t pid : m_bundle.HangingProcesses())
        EXPECT_TRUE(ProcessEnds(pid)) << pid;
    EXPECT_EQ(m_bundle.ToolArguments(), std::vector<std::string>{files[0].native()})
        << "the rest of the drop is passed over";
    EXPECT_TRUE(Inspectors().empty()) << "no inspector for a report ended on the way out";
    EXPECT_EQ(platform::Window::Find<Window1>(), nullptr)
        << "the closed drop zone is not made anew";
    EXPECT_FALSE(fs::exists(platform::SpecialFolder::Temporary().NativePath() / "TarvikLog.txt"))
        << "the run removes the log that its tool wrote";
    EXPECT_EQ(GlobalProperties::DataTitle, U"");
    EXPECT_EQ(SpentQuitCode(), 0);
}
