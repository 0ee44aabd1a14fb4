#pragma once

// The engine's line buffer: the drop-zone window's hidden text area, reached
// through an accessor that the application installs at start-up, so the
// engine needs nothing else of the windows.

#include "platform/TextArea.h"

#include <functional>

namespace GlobalMethodes {

using LineBufferAccessor = std::function<platform::TextArea&()>;

// An empty accessor uninstalls the current one.
void SetLineBufferAccessor(LineBufferAccessor accessor);

// The line buffer; raises NilObjectException while no accessor is installed.
platform::TextArea& LineBuffer();

} // namespace GlobalMethodes
