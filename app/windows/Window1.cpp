#include "app/windows/Window1.h"

Window1* Window1::ImplicitInstance() {
    if (Window1* window = Find<Window1>())
        return window;
    return Create<Window1>();
}

platform::TextArea& Window1::Buffer() { return m_buffer; }

void Window1::Layout() {
    SetFrame(BorderlessFrame);
    SetWidth(120);
    SetHeight(120);
    SetTitle(U"Tarvik Inspector");
}
