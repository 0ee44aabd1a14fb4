#pragma once

// A shared library opened through the dynamic loader for as long as the
// object lives.

#include "platform/Strings.h"

namespace platform {

class DynamicLibrary {
  public:
    // Opens the library at that path; a library that does not open exports nothing.
    explicit DynamicLibrary(const String& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Where the library keeps the exported symbol; nullptr when it exports none of that name.
    void* SymbolAddress(const String& name) const;

  private:
    void* m_handle;
};

} // namespace platform
