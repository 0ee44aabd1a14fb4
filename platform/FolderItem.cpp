/*
 * Implements FolderItem on std::filesystem: the constructor tidies the path and rejects relative
 * ones, and every accessor goes through Path(), so each operation on a nil item raises
 * NilObjectException the same way. Parent and Child build new items from the stored path without
 * touching the disk, while Exists, IsFolder and Delete ask the filesystem and report failure as
 * false instead of throwing. Visibility lives in a ".hidden" list in the containing folder, which
 * Visible reads and SetVisible rewrites whole.
 */
#include "platform/FolderItem.h"

#include "platform/RuntimeException.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

const char* const kHiddenList = ".hidden";

// A missing or unreadable file yields no lines, so it reads as an empty list.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Without "." entries, doubled slashes or a trailing slash. A ".." stays:
// after a link it leads out of the link's target, not back along the path.
// Only right after the root does it name the root itself.
fs::path Tidied(const fs::path& path) {
    // For example, "/a/./b//" keeps root "/" and then "a" and "b" to give "/a/b", and "/../x"
    // gives "/x".
    fs::path tidied = path.root_path();
    for (const fs::path& entry : path.relative_path())
        if (!entry.empty() && entry != "." && !(entry == ".." && tidied == path.root_path()))
            tidied /= entry;
    return tidied;
}

} // namespace

// An empty path stays empty and makes a nil item rather than throwing; a relative one such as
// "a/b" throws.
FolderItem::FolderItem(fs::path absolutePath) : m_path(Tidied(absolutePath)) {
    if (!m_path.empty() && !m_path.is_absolute())
        throw RuntimeException("FolderItem needs an absolute path: " + absolutePath.string());
}

const fs::path& FolderItem::Path() const {
    if (IsNil())
        throw NilObjectException("nil FolderItem");
    return m_path;
}

FolderItem FolderItem::Parent() const {
    const fs::path& path = Path();
    if (path == path.root_path())
        return {};
    // The folder that holds "x/.." is "x/../..", which a link at x takes elsewhere.
    if (path.filename() == "..")
        return FolderItem(path / "..");
    return FolderItem(path.parent_path());
}

FolderItem FolderItem::Child(const String& name) const {
    const fs::path& path = Path();
    if (name.empty() || name == U"." || name == U".." || name.find(U'/') != String::npos)
        return {};
    return FolderItem(path / ToUtf8(name));
}

String FolderItem::Name() const {
    return FromUtf8(Path().filename().string());
}

bool FolderItem::Exists() const {
    std::error_code error;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // existing; an error gives a status that reads as absent.
    return fs::exists(fs::symlink_status(Path(), error));
}

bool FolderItem::IsFolder() const {
    std::error_code error;
    return fs::is_directory(Path(), error);
}

bool FolderItem::Delete() const {
    std::error_code error;
    // remove gives false when nothing was there, and the error check makes a failure such as a
    // non-empty folder false too.
    return fs::remove(Path(), error) && !error;
}

String FolderItem::UnixpathMBS() const {
    return FromUtf8(Path().string());
}

const fs::path& FolderItem::NativePath() const {
    return Path();
}

bool FolderItem::Visible() const {
    const fs::path& path = Path();
    const std::string name = path.filename().string();
    if (name.starts_with('.'))
        return false;
    // Names match whole lines exactly, letter case included.
    const std::vector<std::string> hidden = ReadLines(path.parent_path() / kHiddenList);
    return std::find(hidden.begin(), hidden.end(), name) == hidden.end();
}

void FolderItem::SetVisible(bool visible) const {
    const fs::path& path = Path();
    const std::string name = path.filename().string();
    const fs::path list = path.parent_path() / kHiddenList;
    std::vector<std::string> hidden = ReadLines(list);
    const bool listed = std::find(hidden.begin(), hidden.end(), name) != hidden.end();
    // Stops when the list already says what was asked, so nothing is written. A dot name made
    // visible is not listed, so it stops here and stays hidden by its dot.
    if (listed == !visible)
        return;
    if (visible)
        std::erase(hidden, name);
    else
        hidden.push_back(name);
    // The whole list is rewritten; removing its last name leaves an empty file.
    std::ofstream out(list, std::ios::trunc);
    for (const std::string& entry : hidden)
        out << entry << '\n';
    if (!out)
        throw IOException("cannot write " + list.string());
}

} // namespace platform
