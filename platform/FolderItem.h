#pragma once

// A file or folder on disk, named by its absolute path; it need not exist.
// The path keeps its ".." entries, which the kernel resolves after any link
// before them; only "." entries, doubled slashes and a trailing slash go.
// A default-constructed FolderItem is nil: any use of it raises
// NilObjectException, as with the framework's missing objects.

#include "platform/Strings.h"

#include <filesystem>

namespace platform {

class FolderItem {
  public:
    FolderItem() = default;
    explicit FolderItem(std::filesystem::path absolutePath);

    bool IsNil() const { return m_path.empty(); }
    explicit operator bool() const { return !IsNil(); }

    // The containing folder; nil for the root.
    FolderItem Parent() const;
    // The entry of that name in this folder, whether or not it exists; nil
    // for a name that cannot be one entry ("", ".", "..", or holding "/").
    FolderItem Child(const String& name) const;

    String Name() const;
    bool Exists() const;
    bool IsFolder() const;
    // Removes the file or empty folder; false when it could not.
    bool Delete() const;

    // The POSIX path: absolute and slash-separated, with exactly the bytes
    // of the name (see Strings.h for those that are not UTF-8).
    String UnixpathMBS() const;
    const std::filesystem::path& NativePath() const;

    // Whether file managers show the item. Hidden items are listed in the
    // folder's ".hidden" file; a name starting with "." is always hidden.
    bool Visible() const;
    void SetVisible(bool visible) const;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;

  private:
    const std::filesystem::path& Path() const;

    std::filesystem::path m_path;
};

} // namespace platform
