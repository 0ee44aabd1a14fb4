#pragma once

// The system's special folders.

#include "platform/FolderItem.h"

namespace platform::SpecialFolder {

// A temporary folder private to this process (mode 0700), removed at exit.
FolderItem Temporary();

// The user's configuration folder, made when missing; nil when it cannot be.
FolderItem Preferences();

} // namespace platform::SpecialFolder
