/*
 * Switches background filling of the text area's editor widget itself, which is its frame.
 */
#include "platform/NSScrollViewMBS.h"

#include "platform/TextArea.h"

#include <QTextEdit>

namespace platform {

void NSScrollViewMBS::SetDrawsBackground(bool draws) {
    m_area.Editor().setAutoFillBackground(draws);
}

} // namespace platform
