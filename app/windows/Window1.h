#pragma once

// The drop zone: the application's one permanent window.

#include "platform/TextArea.h"
#include "platform/Window.h"

class Window1 : public platform::Window {
public:
    // The implicit instance: the open drop zone, made when there is none.
    static Window1* ImplicitInstance();

    // The hidden line buffer that the report engine reads the tool's log through.
    platform::TextArea& Buffer();

protected:
    void Layout() override;

private:
    platform::TextArea m_buffer;
};
