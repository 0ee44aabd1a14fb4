#pragma once

// The application object of a test, registered while it lives, with its
// executable wherever the test says; and the bundle that the build made.

#include "platform/FolderItem.h"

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

// The Contents folder of the bundle that the build made.
inline std::filesystem::path BuiltBundleContents() {
    return TARVIK_BUNDLE_CONTENTS;
}
