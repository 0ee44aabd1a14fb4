#include "platform/FileType.h"

#include <algorithm>

namespace platform {

namespace {

// Never destroyed: types held by static objects withdraw themselves from it
// when they are destroyed at exit.
std::vector<const FileType*>& Registry() {
    static auto* types = new std::vector<const FileType*>;
    return *types;
}

// The classic Mac OS type code of a folder: the row that stands for folders
// is recognised by it, not by its name.
const String kFolderMacType = U"fold";

// The ";"-separated fields of a list; empty fields are left out.
std::vector<String> Fields(const String& list) {
    std::vector<String> fields;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(U';', start);
        if (end == String::npos)
            end = list.size();
        if (end > start)
            fields.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool Lists(const std::vector<String>& names, const String& name) {
    return std::ranges::any_of(
        names, [&](const String& listed) { return EqualsIgnoringCase(listed, name); });
}

// The file name's extension with its dot, folded; empty when the name has
// none (a name that only starts with a dot, like ".mp4", has none).
String ExtensionOf(const String& fileName) {
    const size_t dot = fileName.rfind(U'.');
    if (dot == String::npos || dot == 0)
        return {};
    return FoldCase(fileName.substr(dot));
}

// An entry without a leading dot ("FFMPEG") names the extension of that text
// (".ffmpeg"); an entry listed twice (".avi") simply matches twice.
bool HasExtension(const FileType& type, const String& extension) {
    if (extension.empty())
        return false;
    for (String entry : Fields(type.Extensions())) {
        if (entry.front() != U'.')
            entry.insert(entry.begin(), U'.');
        if (FoldCase(entry) == extension)
            return true;
    }
    return false;
}

} // namespace

FileType::FileType() = default;

FileType::~FileType() {
    Withdraw();
}

void FileType::SetName(const String& name) {
    Withdraw();
    m_name = name;
}

void FileType::SetExtensions(const String& extensions) {
    Withdraw();
    m_extensions = extensions;
}

void FileType::SetMacType(const String& macType) {
    Withdraw();
    m_macType = macType;
}

void FileType::SetMacCreator(const String& macCreator) {
    Withdraw();
    m_macCreator = macCreator;
}

String FileType::ToString() {
    if (!m_registered) {
        Registry().push_back(this);
        m_registered = true;
    }
    return m_name;
}

void FileType::Withdraw() {
    if (!m_registered)
        return;
    std::erase(Registry(), this);
    m_registered = false;
}

namespace FileTypeRegistry {

std::vector<const FileType*> Registered() {
    return Registry();
}

bool Accepts(const String& acceptedNames, const FolderItem& item) {
    if (item.IsNil())
        return false;
    const bool folder = item.IsFolder();
    const String extension = folder ? String() : ExtensionOf(item.Name());
    const std::vector<String> names = Fields(acceptedNames);
    for (const FileType* type : Registry()) {
        if (!Lists(names, type->Name()))
            continue;
        if (folder ? type->MacType() == kFolderMacType : HasExtension(*type, extension))
            return true;
    }
    return false;
}

} // namespace FileTypeRegistry

} // namespace platform
