/*
 * Checks FileType and its registry. A type registers itself the first time it is turned into text,
 * withdraws on any setter or on destruction, and registers again at the end of the list when
 * turned into text once more. Registry::Accepts matches an item against a semicolon-separated list
 * of type names. The fixture registers the application's types with _InitFileTypes and releases
 * them with FileTypes1::Release, and between those calls files are accepted by extension and
 * folders by the folder row.
 */
#include "platform/FileType.h"

#include "engine/FileTypes1.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using platform::FileType;
using platform::FolderItem;
using platform::String;
namespace Registry = platform::FileTypeRegistry;

namespace {

// Setting the name and extensions does not register the type; the tests below rely on it starting
// withdrawn.
std::unique_ptr<FileType> MakeType(const String& name, const String& extensions) {
    auto type = std::make_unique<FileType>();
    type->SetName(name);
    type->SetExtensions(extensions);
    return type;
}

} // namespace

TEST(FileType, RegistersOnceWhenConvertedToText) {
    auto type = MakeType(U"video/mp4", U".mp4");
    EXPECT_FALSE(type->IsRegistered());
    EXPECT_EQ(type->ToString(), U"video/mp4");
    EXPECT_EQ(type->ToString(), U"video/mp4");
    // An exact match of the whole registry holds only because each earlier test's types are
    // destroyed at its end, which withdraws them.
    EXPECT_EQ(Registry::Registered(), std::vector<const FileType*>{type.get()});
}

TEST(FileType, AssigningAValueWithdrawsItUntilConvertedAgain) {
    auto first = MakeType(U"video/mp4", U".mp4");
    auto second = MakeType(U"video/mkv", U".mkv");
    first->ToString();
    second->ToString();

    // Any setter, even one unrelated to name or extensions, withdraws the type.
    first->SetMacCreator(U"TVOD");
    EXPECT_FALSE(first->IsRegistered());
    EXPECT_EQ(Registry::Registered(), std::vector<const FileType*>{second.get()});

    first->ToString();
    // Registering again appends, so the type that was withdrawn now comes after the one that
    // stayed.
    EXPECT_EQ(Registry::Registered(), (std::vector<const FileType*>{second.get(), first.get()}));
}

TEST(FileType, DestroyingItWithdrawsIt) {
    auto type = MakeType(U"video/mp4", U".mp4");
    type->ToString();
    type.reset();
    EXPECT_TRUE(Registry::Registered().empty());
}

class FileTypeAcceptsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // An assertion failure here skips the test body, and TearDown still releases whatever was
        // registered.
        _InitFileTypes();
    }
    void TearDown() override { FileTypes1::Release(); }

    FolderItem File(const std::string& name) const {
        const std::filesystem::path path = Root() / name;
        // Files hold one byte only; the cases depend on names, not on content.
        std::ofstream(path) << "x";
        return FolderItem(path);
    }
    FolderItem Folder(const std::string& name) const {
        const std::filesystem::path path = Root() / name;
        std::filesystem::create_directory(path);
        return FolderItem(path);
    }

  private:
    std::filesystem::path Root() const { return m_folder.path().toStdString(); }
    QTemporaryDir m_folder;
};

TEST_F(FileTypeAcceptsTest, AcceptsFilesByExtensionAndFoldersByTheFolderRow) {
    const String all = FileTypes1::All();
    struct Case {
        FolderItem item;
        bool accepted;
    };
    // Extensions match without regard to letter case, and only the last extension counts, so
    // "archive.tar.mkv" is accepted and "clip.mp4.txt" is not. A bare "mp4" with no dot is
    // refused, and folders are accepted whatever their names.
    const Case cases[] = {
        {File("clip.mp4"), true},        {File("LOUD.MP4"), true},   {File("movie.avi"), true},
        {File("old.Flic"), true},        {File("x.ffmpeg"), true}, // the entry without a dot
        {File("archive.tar.mkv"), true}, {File("notes.txt"), false}, {File("mp4"), false},
        {File("clip.mp4.txt"), false},   {Folder("VIDEO_TS"), true}, {Folder("holiday.mp4"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.NativePath());
        EXPECT_EQ(Registry::Accepts(all, c.item), c.accepted);
    }
    EXPECT_FALSE(Registry::Accepts(all, FolderItem()));
}

TEST_F(FileTypeAcceptsTest, AcceptsOnlyTypesNamedInTheList) {
    // Names in the list match without regard to letter case and a trailing semicolon is allowed,
    // but a name must match whole: "video/mp" does not accept an mp4 file, and an empty list
    // accepts nothing.
    EXPECT_TRUE(Registry::Accepts(U"video/mp4", File("clip.mp4")));
    EXPECT_TRUE(Registry::Accepts(U"VIDEO/MP4;", File("clip.mp4")));
    EXPECT_FALSE(Registry::Accepts(U"video/mkv;special/folder;", File("clip.mp4")));
    EXPECT_FALSE(Registry::Accepts(U"video/mp4;", Folder("VIDEO_TS")));
    EXPECT_FALSE(Registry::Accepts(U"", File("clip.mp4")));
    EXPECT_FALSE(Registry::Accepts(U"video/mp;", File("clip.mp4")));
}

TEST_F(FileTypeAcceptsTest, AcceptsNothingOfAWithdrawnType) {
    // Setting the same name again still withdraws the type, so its mp4 files are refused while
    // another kind of file in the list is still accepted.
    FileTypes1::pVideoMp4->SetName(U"video/mp4");
    EXPECT_FALSE(Registry::Accepts(FileTypes1::All(), File("clip.mp4")));
    EXPECT_TRUE(Registry::Accepts(FileTypes1::All(), File("clip.m4a")));
}
