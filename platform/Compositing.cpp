#include "platform/Compositing.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace platform {

namespace {

// An xcb reply, freed as xcb asks.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// X numbers its screens by their place in the server's list of roots.
std::optional<int> ScreenNumber(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    int number = 0;
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen), ++number) {
        if (screen.data->root == geometry->root)
            return number;
    }
    return std::nullopt;
}

// A selection's atom exists once anyone has asked for it; without one there
// is no owner.
bool SelectionOwned(xcb_connection_t* connection, const std::string& selection) {
    const auto atom = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(selection.size()), selection.data()),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const auto owner = Owned(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace

bool ScreenComposites(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const std::optional<int> screen =
        ScreenNumber(connection, static_cast<xcb_window_t>(window.winId()));
    if (!screen)
        return true;
    return SelectionOwned(connection, "_NET_WM_CM_S" + std::to_string(*screen));
}

} // namespace platform
