/*
 * Lends the program Qt's own xcb connection, only on the xcb platform, and interns atoms through
 * it, freeing each reply through OwnedReply.
 */
#include "platform/X11Connection.h"

#include <QGuiApplication>

namespace platform {

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Null when Qt offers no X11 native interface, so callers see the same nullptr as off X.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = OwnedReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

} // namespace platform
