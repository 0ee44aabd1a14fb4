#pragma once

// The system's global scroll-bar setting, read through its `defaults` command.

namespace GlobalMethodes {

// False when the setting makes scroll bars show always; true otherwise, also
// when the setting cannot be read.
bool checkScrollbarsAllways();

} // namespace GlobalMethodes
