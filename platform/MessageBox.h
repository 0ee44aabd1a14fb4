#pragma once

// The framework's message box.

#include "platform/Strings.h"

#include <functional>

namespace platform {

// Shows the text in a modal message box with an OK button and returns once
// the user has dismissed it.
void MsgBox(const String& text);

// Tests put their own box in place of the real one; an empty function
// restores the real one.
using MessageBoxStandIn = std::function<void(const String& text)>;
void SubstituteMsgBox(MessageBoxStandIn standIn);

} // namespace platform
