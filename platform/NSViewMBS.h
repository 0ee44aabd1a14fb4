#pragma once

// The plugin kit's wrapper of a control's native view.

namespace platform {

class Control;

class NSViewMBS {
  public:
    explicit NSViewMBS(Control& control) : m_control(control) {}

    // The view's opacity, from 0 (invisible) to 1 (opaque), for all it draws.
    double AlphaValue() const;
    void SetAlphaValue(double alpha);

  private:
    Control& m_control;
};

} // namespace platform
