/*
 * Keeps the application's font settings but puts fixed fallback families first and the
 * application's own family last.
 */
#include "platform/SystemFont.h"

#include <QApplication>

namespace platform {

QFont SystemFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), font.family()});
    return font;
}

} // namespace platform
