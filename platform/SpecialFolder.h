#pragma once

// The system's special folders.

#include "platform/FolderItem.h"

namespace platform::SpecialFolder {

// A temporary folder private to this process (mode 0700), removed at exit.
FolderItem Temporary();

// The user's configuration folder; nil when there is none.
FolderItem Preferences();

} // namespace platform::SpecialFolder
