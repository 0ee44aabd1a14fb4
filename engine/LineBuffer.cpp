/*
 * Holds the installed accessor in a function-local static, set by SetLineBufferAccessor;
 * LineBuffer calls it anew on every request, so the engine never keeps the text area itself.
 */
#include "engine/LineBuffer.h"

#include "platform/RuntimeException.h"

#include <utility>

namespace GlobalMethodes {

namespace {

LineBufferAccessor& InstalledAccessor() {
    static LineBufferAccessor accessor;
    return accessor;
}

} // namespace

void SetLineBufferAccessor(LineBufferAccessor accessor) {
    InstalledAccessor() = std::move(accessor);
}

platform::TextArea& LineBuffer() {
    const LineBufferAccessor& accessor = InstalledAccessor();
    if (!accessor)
        throw platform::NilObjectException("no line buffer");
    return accessor();
}

} // namespace GlobalMethodes
