#pragma once

// Moves a window that has no title bar while the user drags it with the left
// mouse button.

#include "platform/Strings.h"

namespace platform {
class Window;
}

namespace MacWindowDragger {

// To be called while the application handles the left-mouse-down that starts
// the drag: from that press on, the window follows the pointer until the left
// button is released. While any other event is handled (another button's
// press, say) it does nothing. Raises NilObjectException for a nil window,
// before any event is taken.
void DragWindow(platform::Window* window);

// The pointer-sized value stored at a data symbol that the library exports
// (not the symbol's address); nullptr when the library does not open or does
// not export the symbol.
void* LookupSymbol(const platform::String& symbolName, const platform::String& libraryPath);

} // namespace MacWindowDragger
