/*
 * Switches background filling of the editor's viewport, the widget the text is drawn on.
 */
#include "platform/NSTextViewMBS.h"

#include "platform/TextArea.h"

#include <QTextEdit>

namespace platform {

void NSTextViewMBS::SetDrawsBackground(bool draws) {
    m_area.Editor().viewport()->setAutoFillBackground(draws);
}

} // namespace platform
