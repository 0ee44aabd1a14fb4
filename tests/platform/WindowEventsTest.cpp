// Qt's events reaching a window and its controls as the framework's events.

#include "platform/Canvas.h"
#include "platform/DragItem.h"
#include "platform/EventTracking.h"
#include "platform/FileType.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A 200 x 100 window with one canvas at 10, 10, 50 x 30 that records what
// reaches it.
class EventWindow : public Window {
  public:
    // The names of the events in the order they arrived, compared whole by the tests.
    std::vector<std::string> events;
    // The value Event_DragEnter returns. True refuses the drag.
    bool refuseDrags = false;
    // The value the canvas's MouseDown returns. Only true gives the canvas the matching MouseUp.
    bool canvasTakesPress = true;
    std::vector<FolderItem> dropped;
    // Stays -1 until a drop sets it.
    int dropAction = -1;
    // Not owning: the window owns the canvas once AddControl takes it.
    Canvas* canvas = nullptr;

  protected:
    void Layout() override {
        SetFrame(BorderlessFrame);
        SetWidth(200);
        SetHeight(100);
    }
    void CreateControls() override {
        auto owned = std::make_unique<Canvas>();
        // The pointer is taken before std::move hands the canvas over, since afterwards `owned` is
        // empty.
        canvas = owned.get();
        AddControl(std::move(owned), U"Canvas1");
        canvas->SetBounds(10, 10, 50, 30);
        canvas->Open = [this] { events.push_back("canvas open"); };
        canvas->Paint = [this](Graphics& g) {
            events.push_back("canvas paint " + std::to_string(g.Width()) + "x" +
                             std::to_string(g.Height()));
        };
        canvas->MouseDown = [this](int x, int y) {
            events.push_back("canvas down " + std::to_string(x) + "," + std::to_string(y));
            // The return value decides whether the canvas keeps the press and gets its release.
            return canvasTakesPress;
        };
        canvas->MouseUp = [this](int x, int y) {
            events.push_back("canvas up " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    void Event_Open() override { events.push_back("open"); }
    void Event_Paint(Graphics& g) override {
        events.push_back("paint " + std::to_string(g.Width()) + "x" + std::to_string(g.Height()));
    }
    bool Event_MouseDown(int x, int y) override {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    void Event_MouseEnter() override { events.push_back("enter"); }
    void Event_MouseExit() override { events.push_back("exit"); }
    bool Event_DragEnter(DragItem&, int) override {
        events.push_back("drag enter");
        // Returning false lets the drag in, and true refuses it, as the test with refuseDrags
        // shows.
        return refuseDrags;
    }
    void Event_DragExit(DragItem&, int) override { events.push_back("drag exit"); }
    void Event_DropObject(DragItem& item, int action) override {
        events.push_back("drop");
        dropAction = action;
        // The current item is read before NextItem is asked, so the first item is taken without
        // any advance. Each further NextItem that returns true adds one more item.
        do
            dropped.push_back(item.FolderItem());
        while (item.NextItem());
    }
};

class WindowEvents : public testing::Test {
  protected:
    void SetUp() override {
        // The window is placed and must be exposed before pending events are run. Clearing the log
        // afterwards leaves each test only the events its own actions cause.
        window = Window::Create<EventWindow>();
        window->SetLeft(100);
        window->SetTop(100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget()));
        QApplication::processEvents();
        window->events.clear();
    }
    // Every window goes, including ones a test creates itself, so no window outlives its test.
    void TearDown() override { Window::DestroyAll(); }

    QWidget& Widget() { return window->Widget(); }
    QWidget& CanvasWidget() { return window->canvas->Widget(); }

    bool Saw(const std::string& event) const {
        return std::find(window->events.begin(), window->events.end(), event) !=
               window->events.end();
    }

    EventWindow* window = nullptr;
};

TEST(WindowBuilding, ControlsOpenBeforeTheWindowOpens) {
    // Building the window runs Open on the canvas before the window's own Open.
    auto* window = Window::Create<EventWindow>();
    ASSERT_GE(window->events.size(), 2u);
    EXPECT_EQ(window->events[0], "canvas open");
    EXPECT_EQ(window->events[1], "open");
    Window::DestroyAll();
}

TEST_F(WindowEvents, PaintsReachTheWindowAndTheCanvasAtTheirSizes) {
    // repaint paints at once, so both paints are logged by the time it returns. Each Graphics has
    // the size of its own widget.
    Widget().repaint();
    EXPECT_TRUE(Saw("paint 200x100"));
    EXPECT_TRUE(Saw("canvas paint 50x30"));
    // The window paints first: its controls lie above its own drawing.
    const auto windowPaint =
        std::find(window->events.begin(), window->events.end(), "paint 200x100");
    const auto canvasPaint =
        std::find(window->events.begin(), window->events.end(), "canvas paint 50x30");
    EXPECT_LT(windowPaint, canvasPaint);
}

TEST_F(WindowEvents, PressOnTheWindowItselfRaisesMouseDownWithItsPosition) {
    // 150, 70 lies outside the canvas at 10–60 by 10–40, so the press reaches the window itself.
    QTest::mousePress(&Widget(), Qt::LeftButton, {}, QPoint(150, 70));
    QTest::mouseRelease(&Widget(), Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(window->events, std::vector<std::string>{"down 150,70"});
}

TEST_F(WindowEvents, PressesBecomeTheApplicationsCurrentEvent) {
    struct Case {
        QWidget* target;
        QPoint at;
    };
    for (const Case& c : {Case{&Widget(), QPoint(150, 70)}, Case{&CanvasWidget(), QPoint(5, 6)}}) {
        QTest::mousePress(c.target, Qt::LeftButton, {}, c.at);
        // The current event's location is in screen coordinates, so the expected point is mapped
        // from the widget's own.
        const QPoint screen = c.target->mapToGlobal(c.at);
        EXPECT_EQ(EventTracking::CurrentEventLocation().x, screen.x());
        EXPECT_EQ(EventTracking::CurrentEventLocation().y, screen.y());
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.at);
    }
}

TEST_F(WindowEvents, PressOnACanvasNeverReachesTheWindow) {
    // The press stays with the canvas whether or not it takes it.
    for (bool takes : {true, false}) {
        SCOPED_TRACE(takes);
        window->canvasTakesPress = takes;
        window->events.clear();
        QTest::mousePress(&CanvasWidget(), Qt::LeftButton, {}, QPoint(5, 6));
        EXPECT_EQ(window->events, std::vector<std::string>{"canvas down 5,6"});
        QTest::mouseRelease(&CanvasWidget(), Qt::LeftButton, {}, QPoint(5, 6));
    }
}

TEST_F(WindowEvents, CanvasThatTakesThePressGetsTheReleaseWhereverItComes) {
    QTest::mousePress(&CanvasWidget(), Qt::LeftButton, {}, QPoint(5, 6));
    // Released over the window, far outside the canvas.
    QTest::mouseRelease(&CanvasWidget(), Qt::LeftButton, {}, QPoint(140, 80));
    EXPECT_EQ(window->events, (std::vector<std::string>{"canvas down 5,6", "canvas up 140,80"}));
}

TEST_F(WindowEvents, CanvasThatDeclinesThePressGetsNoRelease) {
    window->canvasTakesPress = false;
    // mouseClick sends both the press and the release. The log stays with the press alone.
    QTest::mouseClick(&CanvasWidget(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(window->events, std::vector<std::string>{"canvas down 5,6"});
}

TEST_F(WindowEvents, PointerEnteringAndLeavingTheWindow) {
    QTest::mouseMove(&Widget(), QPoint(150, 70));
    QApplication::processEvents();
    EXPECT_EQ(window->events, std::vector<std::string>{"enter"});
    // Over one of its controls the pointer is still inside the window.
    QTest::mouseMove(&Widget(), QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_EQ(window->events, std::vector<std::string>{"enter"});
    // 400, 300 lies outside the 200 × 100 window, so the pointer leaves it.
    QTest::mouseMove(&Widget(), QPoint(400, 300));
    QApplication::processEvents();
    EXPECT_EQ(window->events, (std::vector<std::string>{"enter", "exit"}));
}

// Drops, with real files of registered types.
class WindowDrops : public WindowEvents {
  protected:
    void SetUp() override {
        WindowEvents::SetUp();
        // One type is known by the .mov extension and the other by the Mac type "fold".
        // AcceptFileDrop then names both by name in a list that ends in a semicolon.
        movie.SetName(U"VideoMov");
        movie.SetExtensions(U".mov");
        movie.ToString();
        folders.SetName(U"Folder");
        folders.SetMacType(U"fold");
        folders.ToString();
        window->AcceptFileDrop(U"VideoMov;Folder;");
        ASSERT_TRUE(QDir(dir.path()).mkdir("clips"));
        // Empty files are enough, and each QFile closes as it leaves scope.
        for (const char* name : {"a.mov", "b.mov", "notes.txt"}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QUrl Local(const QString& name) const { return QUrl::fromLocalFile(dir.filePath(name)); }
    FolderItem Item(const QString& name) const {
        return FolderItem(dir.filePath(name).toStdString());
    }

    // Sends a drag of the urls over the window; true when the window lets it in.
    bool DragOver(const QList<QUrl>& urls) {
        // The data is stored in the fixture's mime member, so a later Drop carries the same URLs.
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&Widget(), &enter);
        return enter.isAccepted();
    }
    bool Drop() {
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&Widget(), &drop);
        return drop.isAccepted();
    }

    // The folder is removed with the fixture, together with the files made in it.
    QTemporaryDir dir;
    FileType movie;
    FileType folders;
    QMimeData mime;
};

TEST_F(WindowDrops, DroppedItemsArriveInDragOrderWithNilForNonLocalOnes) {
    // Local files of both types, a folder, and one web URL.
    ASSERT_TRUE(DragOver(
        {Local("b.mov"), QUrl("https://example.org/clip.mov"), Local("clips"), Local("a.mov")}));
    EXPECT_TRUE(Drop());
    EXPECT_EQ(window->events, (std::vector<std::string>{"drag enter", "drop"}));
    ASSERT_EQ(window->dropped.size(), 4u);
    EXPECT_EQ(window->dropped[0], Item("b.mov"));
    // The web URL keeps its place in the order as a nil item.
    EXPECT_TRUE(window->dropped[1].IsNil());
    EXPECT_EQ(window->dropped[2], Item("clips"));
    EXPECT_EQ(window->dropped[3], Item("a.mov"));
    // A copy drag arrives as action 1.
    EXPECT_EQ(window->dropAction, 1);
}

TEST_F(WindowDrops, DragsWithoutAnAcceptedFileAreRefused) {
    const std::vector<QList<QUrl>> refused = {
        {Local("notes.txt")},
        {QUrl("https://example.org/clip.mov")},
        {},
    };
    for (const QList<QUrl>& urls : refused) {
        SCOPED_TRACE(urls.size());
        // Neither the text file, nor a web URL, nor an empty list gets past the file-type check,
        // so the window's handlers are never called.
        EXPECT_FALSE(DragOver(urls));
        EXPECT_FALSE(Drop());
    }
    EXPECT_TRUE(window->events.empty());
}

TEST_F(WindowDrops, DragEnterReturningTrueRefusesTheDrag) {
    window->refuseDrags = true;
    EXPECT_FALSE(DragOver({Local("a.mov")}));
    QDragLeaveEvent leave;
    QApplication::sendEvent(&Widget(), &leave);
    // A refused drag does not raise DragExit when it leaves.
    EXPECT_EQ(window->events, std::vector<std::string>{"drag enter"});
}

TEST_F(WindowDrops, DragLeavingWithoutADropRaisesDragExit) {
    ASSERT_TRUE(DragOver({Local("a.mov")}));
    QDragLeaveEvent leave;
    QApplication::sendEvent(&Widget(), &leave);
    EXPECT_EQ(window->events, (std::vector<std::string>{"drag enter", "drag exit"}));
    EXPECT_TRUE(window->dropped.empty());
}

// A text/uri-list as any program may offer it: "{dir}" stands for the
// test's folder, "{host}" for this machine's name. `items` are the names in
// that folder that arrive, in order, "" for an item passed over; none when
// the drag is refused.
struct UriListCase {
    const char* what;
    // The lines of the uri-list, written with the placeholders.
    std::vector<std::string> lines;
    std::vector<std::string> items;
};

// Makes gtest show a case by its description.
void PrintTo(const UriListCase& uriListCase, std::ostream* out) {
    *out << uriListCase.what;
}

class WindowUriLists : public WindowDrops, public testing::WithParamInterface<UriListCase> {
  protected:
    QByteArray UriList() const {
        QByteArray list;
        for (const std::string& line : GetParam().lines)
            list += QByteArray::fromStdString(line)
                        .replace("{dir}", QUrl::fromLocalFile(dir.path()).path().toUtf8())
                        .replace("{host}", QSysInfo::machineHostName().toUtf8()) +
                    "\r\n";
        return list;
    }
};

TEST_P(WindowUriLists, OnlyAbsoluteLocalPathsArrive) {
    mime.setData("text/uri-list", UriList());
    // A drag is accepted exactly when at least one item is expected to arrive.
    const bool expected = !GetParam().items.empty();
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&Widget(), &enter);
    EXPECT_EQ(enter.isAccepted(), expected);
    EXPECT_EQ(Drop(), expected);

    std::vector<std::string> arrived;
    for (const FolderItem& item : window->dropped)
        arrived.push_back(
            item ? item.NativePath().lexically_relative(dir.path().toStdString()).string() : "");
    EXPECT_EQ(arrived, GetParam().items);
}

// Relative file URLs, other hosts, a %00 in the path and schemes other than file arrive as nil.
// localhost and this machine's name count as local, and percent-encoded bytes that are not UTF-8
// are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Drags, WindowUriLists,
    testing::Values(
        UriListCase{"a good one", {"file://{dir}/a.mov"}, {"a.mov"}},
        UriListCase{"relative", {"file:a.mov", "file:{dir}/b.mov"}, {"", "b.mov"}},
        UriListCase{"relative only", {"file:a.mov", "file:./b.mov", "file:"}, {}},
        UriListCase{
            "another host", {"file://otherhost{dir}/a.mov", "file://{dir}/b.mov"}, {"", "b.mov"}},
        UriListCase{"localhost and this machine",
                    {"file://localhost{dir}/a.mov", "file://{host}{dir}/b.mov"},
                    {"a.mov", "b.mov"}},
        // Cut at the NUL, the name would be that of the text file.
        UriListCase{
            "a NUL byte", {"file://{dir}/notes.txt%00.mov", "file://{dir}/b.mov"}, {"", "b.mov"}},
        UriListCase{"a NUL byte only", {"file://{dir}/notes.txt%00.mov"}, {}},
        UriListCase{
            "a web address", {"http://example.org/a.mov", "file://{dir}/a.mov"}, {"", "a.mov"}},
        UriListCase{"bytes that are not UTF-8", {"file://{dir}/%FF%FE.mov"}, {"\xFF\xFE.mov"}},
        UriListCase{"nothing good",
                    {"file:a.mov", "file://otherhost{dir}/a.mov", "file://{dir}/a.mov%00",
                     "ftp://{host}{dir}/a.mov", "not a url"},
                    {}}),
    [](const testing::TestParamInfo<UriListCase>& info) {
        std::string name = info.param.what;
        // Any character that is not a letter or digit becomes '_', so "a good one" becomes
        // a_good_one.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(WindowDrops, WindowThatAcceptsNoFileTypesTakesNoDrops) {
    auto* other = Window::Create<EventWindow>();
    // This window never called AcceptFileDrop, so its widget has drops turned off.
    EXPECT_FALSE(other->Widget().acceptDrops());
}

} // namespace
