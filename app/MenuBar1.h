#pragma once

// The application's one menu bar, shared by the application and the drop
// zone: one top-level menu with empty text holding the About item.

#include "platform/MenuItem.h"

#include <memory>

class MenuBar1 : public platform::MenuBar {
  public:
    // Builds the items.
    MenuBar1();

    // The one instance, built on the first request.
    static std::shared_ptr<MenuBar1> ImplicitInstance();
    // For the end of the process: clears the reference, then releases the
    // instance.
    static void _implicitInstance_Exit();

    void Untitled0();

    // Nil until the first request.
    static std::shared_ptr<MenuBar1> _implicitInstance;
};
