#pragma once

// The application class.

#include "platform/Application.h"

class TarvikHUD : public platform::Application {
public:
    TarvikHUD();
};

// The registered application object; nullptr while none is registered.
TarvikHUD* App();
