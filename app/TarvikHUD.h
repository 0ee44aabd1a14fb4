#pragma once

// The application class: the application opens with the system checks and
// opens the documents it is given.

#include "platform/Application.h"

class TarvikHUD : public platform::Application {
  public:
    TarvikHUD();

  protected:
    void Event_Open() override;
    void Event_OpenDocument(const platform::FolderItem& item) override;
};

// The registered application object; nullptr while none is registered.
TarvikHUD* App();
