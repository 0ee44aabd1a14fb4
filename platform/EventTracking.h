#pragma once

// The event-tracking mode that a mouse-tracking loop runs in. While an
// EventTracking lives, the left button's events are kept for NextEvent and
// every other input event (keys, other buttons, the wheel, moves with the
// left button up) waits; the waiting events reach the application, in their
// order, once the tracking ends.

#include "platform/Point.h"

#include <memory>
#include <optional>

class QMouseEvent;

namespace platform {

class EventTracking {
  public:
    // The left button's event types, numbered as AppKit numbers them.
    enum class EventType { LeftMouseDown = 1, LeftMouseUp = 2, LeftMouseDragged = 6 };

    struct Event {
        EventType type;
        Point location; // on the screen
    };

    // Records the mouse event that the application is about to handle; the
    // windowing layer calls it for each mouse event before a window sees it.
    static void SetCurrentEvent(const QMouseEvent& event);
    // Where on the screen the mouse event being handled happened; (0, 0)
    // before the first.
    static Point CurrentEventLocation();
    // What the mouse event being handled is to the left button; none before
    // the first and for another button's event.
    static std::optional<EventType> CurrentEventType();

    EventTracking();
    ~EventTracking();
    EventTracking(const EventTracking&) = delete;
    EventTracking& operator=(const EventTracking&) = delete;

    // Waits, with no time-out, for the next left-button event and takes it
    // out of the queue; it becomes the current event. None when the event
    // loop is told to quit meanwhile. `runLoopMode` is the run-loop mode to
    // wait in: this platform has only one, so nil and any mode wait alike.
    std::optional<Event> NextEvent(const void* runLoopMode);

  private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

} // namespace platform
