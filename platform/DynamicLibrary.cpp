#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace platform {

// The loader wants a binding mode; lazy binding is the nearest to none.
DynamicLibrary::DynamicLibrary(const String& path)
    : m_handle(dlopen(ToUtf8(path).c_str(), RTLD_LAZY)) {}

DynamicLibrary::~DynamicLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

void* DynamicLibrary::SymbolAddress(const String& name) const {
    if (!m_handle)
        return nullptr;
    return dlsym(m_handle, ToUtf8(name).c_str());
}

} // namespace platform
