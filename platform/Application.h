#pragma once

// The framework's application object: the program derives its application
// class from it and registers one instance, which App() then returns.

#include "platform/FolderItem.h"

namespace platform {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application object; nullptr while none is registered.
    static Application* Registered();
    void RegisterAppObject();

    // The running executable's file.
    virtual FolderItem ExecutableFile() const;

    // One turn of the event loop, waiting at most `milliseconds` for an event
    // to arrive; a wait of 0 or less handles what is pending and returns.
    void DoEvents(int milliseconds);

    // Fired by the event loop: once when the application opens, then once
    // for each document the application is asked to open.
    virtual void Event_Open() {}
    virtual void Event_OpenDocument(const FolderItem& item) { (void)item; }
};

} // namespace platform
