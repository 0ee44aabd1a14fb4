/*
 * Finds the X screen whose root is the window's root, then asks whether that screen's compositing
 * selection has an owner. Without an X connection, or when the screen cannot be found, it answers
 * true.
 */
#include "platform/Compositing.h"

#include "platform/X11Connection.h"

#include <QWidget>
#include <optional>
#include <string>

namespace platform {

namespace {

// X numbers its screens by their place in the server's list of roots.
std::optional<int> ScreenNumber(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry = OwnedReply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // A failed geometry request leaves the screen unknown.
    if (!geometry)
        return std::nullopt;
    int number = 0;
    // number advances with the iterator, so the second root in the setup list yields 1.
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen), ++number) {
        if (screen.data->root == geometry->root)
            return number;
    }
    return std::nullopt;
}

bool SelectionOwned(xcb_connection_t* connection, const std::string& selection) {
    const xcb_atom_t atom = Atom(connection, selection);
    if (atom == XCB_ATOM_NONE)
        return false;
    const auto owner = OwnedReply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace

bool ScreenComposites(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return true;
    const std::optional<int> screen =
        ScreenNumber(connection, static_cast<xcb_window_t>(window.winId()));
    if (!screen)
        return true;
    // Screen 0 asks about _NET_WM_CM_S0.
    return SelectionOwned(connection, "_NET_WM_CM_S" + std::to_string(*screen));
}

} // namespace platform
