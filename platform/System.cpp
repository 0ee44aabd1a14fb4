/*
 * Sends Gestalt queries to a replaceable function kept in a function-local static; while none is
 * set, no query is answered.
 */
#include "platform/System.h"

#include <utility>

namespace platform::System {

namespace {

GestaltStandIn& StandIn() {
    static GestaltStandIn standIn;
    return standIn;
}

} // namespace

bool Gestalt(const String& selector, int32_t& answer) {
    if (StandIn())
        return StandIn()(selector, answer);
    return false;
}

void SubstituteGestalt(GestaltStandIn standIn) {
    StandIn() = std::move(standIn);
}

} // namespace platform::System
