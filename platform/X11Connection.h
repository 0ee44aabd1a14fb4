#pragma once

// The application's own connection to the X server, for the little that Qt
// does not do itself. Internal to the platform layer.

#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace platform {

// nullptr where the window system is not X.
xcb_connection_t* X11Connection();

// An xcb reply, freed as xcb asks.
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> XcbReply<T> OwnedReply(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

// The server's atom for the name, made when none exists yet; XCB_ATOM_NONE
// when the server does not answer.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name);

} // namespace platform
