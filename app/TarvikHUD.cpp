#include "app/TarvikHUD.h"

TarvikHUD::TarvikHUD() = default;

TarvikHUD* App() { return static_cast<TarvikHUD*>(platform::Application::Registered()); }
