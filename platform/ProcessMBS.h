#pragma once

// The plugin kit's Process Manager process: here only ever the running
// application, which it can bring to the front.

namespace platform {

class ProcessMBS {
  public:
    // Brings only the process's front window forward.
    static constexpr int kFrontWindowOnly = 1;

    // Makes this object stand for the running application.
    void GetCurrentProcess() { m_isCurrent = true; }
    // Brings the process forward: its front window (Window::Front) is raised
    // and activated. Only the front window comes forward, whatever the
    // options; an object that stands for no process does nothing.
    void SetFrontProcessWithOptions(int options);

    // How often the application has been brought forward; for tests.
    static int TimesBroughtForward();

  private:
    bool m_isCurrent = false;
};

} // namespace platform
