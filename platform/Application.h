#pragma once

// The framework's application object: the program derives its application
// class from it and registers one instance, which App() then returns.

#include "platform/FolderItem.h"

#include <memory>

namespace platform {

class MenuBar;

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application object; nullptr while none is registered.
    static Application* Registered();
    void RegisterAppObject();
    // Registers the application object and owns it until ReleaseAppObject.
    static void RegisterAppObject(std::unique_ptr<Application> application);
    static void ReleaseAppObject();

    // The application's default menu bar; shared with the windows that show it.
    const std::shared_ptr<platform::MenuBar>& MenuBar() const { return m_menuBar; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> menuBar);

    // The running executable's file.
    virtual FolderItem ExecutableFile() const;

    // One turn of the event loop, waiting at most `milliseconds` for an event
    // to arrive; a wait of 0 or less handles what is pending and returns.
    void DoEvents(int milliseconds);
    // While held, DoEvents leaves user input (clicks, keys) waiting in the
    // queue; the runtime holds it while the Open event runs.
    static void HoldUserInput(bool held);

    // Fired by the event loop: once when the application opens, then once
    // for each document the application is asked to open.
    virtual void Event_Open() {}
    virtual void Event_OpenDocument(const FolderItem& item) { (void)item; }

  private:
    std::shared_ptr<platform::MenuBar> m_menuBar;
};

} // namespace platform
