/*
 * Reads and sets a control's opacity through a Qt opacity effect on its widget, which is made on
 * the first set.
 */
#include "platform/NSViewMBS.h"

#include "platform/Control.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>
#include <algorithm>

namespace platform {

double NSViewMBS::AlphaValue() const {
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_control.Widget().graphicsEffect());
    // No effect, or an effect of another kind, reads as fully opaque.
    return effect ? effect->opacity() : 1.0;
}

void NSViewMBS::SetAlphaValue(double alpha) {
    QWidget& widget = m_control.Widget();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect); // the widget takes ownership
    }
    // Out-of-range values are pinned: 1.5 becomes 1 and -0.2 becomes 0.
    effect->setOpacity(std::clamp(alpha, 0.0, 1.0));
}

} // namespace platform
