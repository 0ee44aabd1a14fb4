/*
 * Checks how FolderItem keeps a path and names its parent. Only parts that name nothing are
 * dropped: ".", repeated and trailing slashes, and ".." at the root. Every other ".." is kept,
 * because after a symbolic link the kernel resolves it to a folder other than the one the text
 * suggests. The last test builds such a link and shows the kept ".." reaching the real file.
 */
#include "platform/FolderItem.h"

#include "platform/RuntimeException.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(FolderItem, KeepsEveryDotDotOfItsPathAndDropsOnlyWhatNamesNothing) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"/a/lnk/../q.flac", "/a/lnk/../q.flac"},
        {"/a/lnk/..", "/a/lnk/.."},
        {"/a/./b/.", "/a/b"},
        {"/a//b///c", "/a/b/c"},
        {"/a/b/", "/a/b"},
        {"/../a", "/a"},
        {"/", "/"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(FolderItem(entry.given).NativePath(), entry.kept) << entry.given;
    // A path that is not absolute throws RuntimeException.
    EXPECT_THROW(FolderItem("a/../b"), RuntimeException);
}

TEST(FolderItem, ParentOfADotDotIsOneMoreDotDot) {
    // The parent of a path ending in ".." is found by adding one more "..", never by cutting the
    // last part off.
    EXPECT_EQ(FolderItem("/a/lnk/..").Parent(), FolderItem("/a/lnk/../.."));
    EXPECT_EQ(FolderItem("/a/lnk/../q.flac").Parent(), FolderItem("/a/lnk/.."));
    // "/.." becomes "/", which has no parent.
    EXPECT_TRUE(FolderItem("/..").Parent().IsNil()) << "the root has none";
}

TEST(FolderItem, ADotDotAfterALinkNamesWhatTheKernelFinds) {
    QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    fs::create_directories(root / "real" / "sub");
    // lnk points to real/sub, so the kernel resolves lnk/.. to real, not to the folder that holds
    // lnk.
    fs::create_directory_symlink(root / "real" / "sub", root / "lnk");
    std::ofstream(root / "real" / "q.flac") << "media";

    const FolderItem file(root / "lnk" / ".." / "q.flac");
    // Cutting "lnk/.." out of the text would give root/q.flac, which does not exist, so this
    // passes only because the ".." was kept.
    EXPECT_TRUE(file.Exists()) << "there is no q.flac beside lnk, only in real";
    EXPECT_EQ(file.Name(), U"q.flac");
    EXPECT_TRUE(file.Parent().IsFolder());
    EXPECT_TRUE(fs::equivalent(file.Parent().NativePath(), root / "real"));
}
