#include "app/windows/MacWindowDragger.h"

#include "platform/DynamicLibrary.h"
#include "platform/EventTracking.h"
#include "platform/NativeWindow.h"
#include "platform/RuntimeException.h"
#include "platform/Window.h"

using platform::EventTracking;
using platform::Point;

namespace MacWindowDragger {

namespace {

// The origin moved by the pointer's way from `last` to `current`, in 32-bit
// floats: each difference and each sum is rounded to a float.
Point Moved(Point origin, Point last, Point current) {
    const float dx = current.x - last.x;
    origin.x = origin.x + dx;
    const float dy = current.y - last.y;
    origin.y = origin.y + dy;
    return origin;
}

} // namespace

void DragWindow(platform::Window* window) {
    const void* trackingMode =
        LookupSymbol(U"NSEventTrackingRunLoopMode",
                     U"/System/Library/Frameworks/AppKit.framework/Versions/C/AppKit");
    if (!window)
        throw platform::NilObjectException("DragWindow: nil window");
    // Started by another button, the drag would hold all input until some
    // later left release, and move the window to wherever the next left
    // click falls.
    if (EventTracking::CurrentEventType() != EventTracking::EventType::LeftMouseDown)
        return;
    const platform::Window::HandlerScope hold(*window);
    platform::NativeWindow nativeWindow(*window);
    EventTracking tracking;

    Point last = EventTracking::CurrentEventLocation();
    Point origin = nativeWindow.FrameOrigin();
    while (const auto event = tracking.NextEvent(trackingMode)) {
        if (event->type == EventTracking::EventType::LeftMouseUp)
            break;
        origin = Moved(origin, last, event->location);
        nativeWindow.SetFrameOrigin(origin);
        last = event->location;
    }
}

void* LookupSymbol(const platform::String& symbolName, const platform::String& libraryPath) {
    // The handle closes once the value is read, so none piles up from drag
    // to drag. A library that the application loads anyway, as AppKit is,
    // stays loaded, and what the value points at with it.
    const platform::DynamicLibrary library(libraryPath);
    const auto* address = static_cast<void* const*>(library.SymbolAddress(symbolName));
    return address ? *address : nullptr;
}

} // namespace MacWindowDragger
