#include "platform/TextAreaWidget.h"

#include "platform/TextArea.h"

namespace platform {

// The framework's default tab stops; a report's value column lies on them.
constexpr double kTabStopDistance = 28;

TextAreaWidget::TextAreaWidget(TextArea& area) : m_area(area) {
    setAcceptRichText(false);
    setTabStopDistance(kTabStopDistance);
    connect(this, &QTextEdit::textChanged, this, [this] { m_area.TakeTextFromWidget(); });
}

void TextAreaWidget::showEvent(QShowEvent* event) {
    m_area.PushTextToWidget();
    QTextEdit::showEvent(event);
}

} // namespace platform
