#include "platform/EventTracking.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

namespace {

Point g_currentEventLocation;
std::optional<EventTracking::EventType> g_currentEventType;

Point ScreenLocation(const QMouseEvent& event) {
    const QPointF global = event.globalPosition();
    return {static_cast<float>(global.x()), static_cast<float>(global.y())};
}

// What a mouse event is to the left button; none for every other event.
std::optional<EventTracking::EventType> LeftButtonEventType(const QEvent& event) {
    using Type = EventTracking::EventType;
    const auto mouse = [&event]() -> const QMouseEvent& {
        return static_cast<const QMouseEvent&>(event);
    };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse().button() == Qt::LeftButton)
            return Type::LeftMouseDown;
        return std::nullopt;
    case QEvent::MouseButtonRelease:
        if (mouse().button() == Qt::LeftButton)
            return Type::LeftMouseUp;
        return std::nullopt;
    case QEvent::MouseMove:
        if (mouse().buttons() & Qt::LeftButton)
            return Type::LeftMouseDragged;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// Sees every event of the application while the tracking lasts.
class EventTracking::Filter : public QObject {
  public:
    Filter() { QCoreApplication::instance()->installEventFilter(this); }

    ~Filter() override {
        QCoreApplication::instance()->removeEventFilter(this);
        // Ahead of anything posted later: the held events are the oldest.
        for (auto& [receiver, event] : m_held)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release(), Qt::HighEventPriority);
    }

    std::optional<Event> Next() {
        if (m_taken.empty()) {
            QEventLoop wait;
            m_wait = &wait;
            wait.exec();
            m_wait = nullptr;
        }
        if (m_taken.empty())
            return std::nullopt;
        const Event event = m_taken.front();
        m_taken.pop_front();
        return event;
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->isInputEvent())
            return false;
        if (const auto type = LeftButtonEventType(*event)) {
            // Taken where the window system delivers it. Qt follows the
            // second press of a double click with a double-click event of
            // its own: the same press, taken once.
            if (receiver->isWindowType() && event->type() != QEvent::MouseButtonDblClick)
                Take(*type, static_cast<const QMouseEvent&>(*event));
            // The window still hands it on, which keeps Qt's record of the
            // pressed buttons right; no widget sees it.
            return receiver->isWidgetType();
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Claimed, so that no shortcut fires now; the key press follows and waits.
            event->accept();
            return true;
        }
        m_held.emplace_back(receiver, event->clone());
        return true;
    }

  private:
    void Take(EventType type, const QMouseEvent& event) {
        m_taken.push_back({type, ScreenLocation(event)});
        if (m_wait)
            m_wait->quit();
    }

    std::deque<Event> m_taken;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    QEventLoop* m_wait = nullptr;
};

void EventTracking::SetCurrentEvent(const QMouseEvent& event) {
    g_currentEventLocation = ScreenLocation(event);
    g_currentEventType = LeftButtonEventType(event);
}

Point EventTracking::CurrentEventLocation() {
    return g_currentEventLocation;
}

std::optional<EventTracking::EventType> EventTracking::CurrentEventType() {
    return g_currentEventType;
}

EventTracking::EventTracking() : m_filter(std::make_unique<Filter>()) {}

EventTracking::~EventTracking() = default;

std::optional<EventTracking::Event> EventTracking::NextEvent(const void* runLoopMode) {
    (void)runLoopMode;
    std::optional<Event> event = m_filter->Next();
    if (event) {
        g_currentEventLocation = event->location;
        g_currentEventType = event->type;
    }
    return event;
}

} // namespace platform
