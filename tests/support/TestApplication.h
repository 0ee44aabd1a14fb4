#pragma once

// The application object of a test, registered while it lives, with its
// executable wherever the test says; and the bundle that the build made,
// where ctest names it.

#include "platform/FolderItem.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

// Base is platform::Application, or the application's own class where the
// test needs its handlers.
template <typename Base> class TestApplication : public Base {
  public:
    // A nil executable file, or one at the absolute path (an empty path gives
    // a nil one).
    explicit TestApplication(platform::FolderItem executable = {})
        : m_executable(std::move(executable)) {
        this->RegisterAppObject();
    }
    explicit TestApplication(const std::filesystem::path& executable)
        : TestApplication(platform::FolderItem(executable)) {}

    platform::FolderItem ExecutableFile() const override { return m_executable; }
    void SetExecutable(platform::FolderItem executable) { m_executable = std::move(executable); }

  private:
    platform::FolderItem m_executable;
};

// The built bundle's Contents folder from TARVIK_BUNDLE_CONTENTS, which ctest
// sets; empty when the test runs without it.
inline std::filesystem::path BuiltBundleContents() {
    const char* contents = std::getenv("TARVIK_BUNDLE_CONTENTS");
    return contents ? std::filesystem::path(contents) : std::filesystem::path();
}
