#include "platform/StartupNotification.h"

#include "platform/X11Connection.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The protocol's messages travel in pieces of this many bytes.
constexpr size_t kPieceBytes = 20;

std::string& WaitingLaunch() {
    static std::string startupId;
    return startupId;
}

// A value of a message, quoted where it holds a space, a quote or a backslash.
std::string Quoted(const std::string& value) {
    if (value.find_first_of(" \"\\") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// To every listener on the first screen's root window, where launchers and
// window managers watch for it, with its closing NUL byte.
void Broadcast(xcb_connection_t* connection, const std::string& message) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t first = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = Atom(connection, "_NET_STARTUP_INFO");
    const size_t length = message.size() + 1;
    for (size_t sent = 0; sent < length; sent += kPieceBytes) {
        xcb_client_message_event_t piece = {};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = root;
        piece.type = sent == 0 ? first : next;
        std::memcpy(piece.data.data8, message.c_str() + sent, std::min(kPieceBytes, length - sent));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
    }
    xcb_flush(connection);
}

void End(xcb_connection_t* connection, const std::string& startupId) {
    Broadcast(connection, "remove: ID=" + Quoted(startupId));
}

} // namespace

std::string StartupIdOfThisLaunch() {
    const char* startupId = std::getenv("DESKTOP_STARTUP_ID");
    return startupId ? startupId : "";
}

void AwaitWindowForLaunch(const std::string& startupId) {
    EndLaunch(std::exchange(WaitingLaunch(), startupId));
}

void EndLaunch(const std::string& startupId) {
    if (startupId.empty())
        return;
    if (xcb_connection_t* connection = X11Connection())
        End(connection, startupId);
}

void ShowAnsweringLaunch(QWidget& window) {
    const std::string startupId = std::exchange(WaitingLaunch(), {});
    xcb_connection_t* connection = startupId.empty() ? nullptr : X11Connection();
    // Before the window maps, so the window manager finds it when it takes the window on.
    if (connection)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(window.winId()),
                            Atom(connection, "_NET_STARTUP_ID"), Atom(connection, "UTF8_STRING"), 8,
                            static_cast<uint32_t>(startupId.size()), startupId.data());
    window.show();
    if (connection)
        End(connection, startupId);
}

} // namespace platform
