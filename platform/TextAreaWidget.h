#pragma once

// The Qt editor behind a platform::TextArea: it takes the area's text when it
// first shows and hands the user's edits back. Internal to the platform layer.

#include <QTextEdit>

namespace platform {

class TextArea;

class TextAreaWidget : public QTextEdit {
  public:
    explicit TextAreaWidget(TextArea& area);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TextArea& m_area;
};

} // namespace platform
