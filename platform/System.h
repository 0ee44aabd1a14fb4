#pragma once

// The framework's system queries.

#include "platform/Strings.h"

#include <cstdint>
#include <functional>

namespace platform::System {

// Asks the system for a four-character selector; true when it answered, with
// the answer in `answer`. This platform has no such queries: it never
// answers and leaves `answer` untouched, unless a stand-in does.
bool Gestalt(const String& selector, int32_t& answer);

// Tests answer in place of the system; an empty function restores it.
using GestaltStandIn = std::function<bool(const String& selector, int32_t& answer)>;
void SubstituteGestalt(GestaltStandIn standIn);

} // namespace platform::System
