#include "platform/TextAreaWidget.h"

#include "platform/TextArea.h"

namespace platform {

TextAreaWidget::TextAreaWidget(TextArea& area) : m_area(area) {
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, [this] { m_area.TakeTextFromWidget(); });
}

void TextAreaWidget::showEvent(QShowEvent* event) {
    m_area.PushTextToWidget();
    QTextEdit::showEvent(event);
}

} // namespace platform
