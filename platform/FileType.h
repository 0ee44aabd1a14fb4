#pragma once

// The framework's file types and their registry. A type enters the registry
// when it is converted to text (ToString) and leaves it when one of its
// values is assigned or when it is destroyed.

#include "platform/FolderItem.h"
#include "platform/Strings.h"

#include <vector>

namespace platform {

class FileType {
public:
    FileType();
    ~FileType();
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;

    // Each assignment first withdraws a registered type from the registry.
    void SetName(const String& name);
    void SetExtensions(const String& extensions);
    void SetMacType(const String& macType);
    void SetMacCreator(const String& macCreator);

    const String& Name() const { return m_name; }
    const String& Extensions() const { return m_extensions; }
    const String& MacType() const { return m_macType; }
    const String& MacCreator() const { return m_macCreator; }

    // Registers the type with the values it holds now, unless it is
    // registered already, and yields its name.
    String ToString();
    bool IsRegistered() const { return m_registered; }

private:
    void Withdraw();

    String m_name;
    String m_extensions;
    String m_macType;
    String m_macCreator;
    bool m_registered = false;
};

namespace FileTypeRegistry {

// The registered types, in order of registration.
std::vector<const FileType*> Registered();

// Whether the item is of a registered type whose name stands in the
// ";"-separated list of accepted names (letter case ignored): a file by its
// name's extension (letter case ignored), a folder by the type whose Mac type
// is "fold".
bool Accepts(const String& acceptedNames, const FolderItem& item);

} // namespace FileTypeRegistry

} // namespace platform
