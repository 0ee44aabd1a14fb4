/*
 * Maps style mask bits onto the window's frame, buttons and background, and keeps the other
 * settings in fields of the Window itself, where every wrapper of that window reads them.
 */
#include "platform/NSWindowMBS.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

namespace platform {

namespace {

bool IsEdge(int edge) {
    return edge >= 0 && edge < 4;
}

} // namespace

int NSWindowMBS::StyleMask() const {
    return m_window.m_styleMask;
}

void NSWindowMBS::SetStyleMask(int mask) {
    m_window.m_styleMask = mask;
    // Without the titled bit the utility bit is not looked at; kTitled|kUtility|kClosable (19)
    // gives a floating frame with a close button, no minimize button and no resizing.
    if (!(mask & kTitled))
        m_window.SetFrame(Window::BorderlessFrame);
    else
        m_window.SetFrame(mask & kUtility ? Window::FloatingFrame : Window::DocumentFrame);
    m_window.SetCloseButton(mask & kClosable);
    m_window.SetMinimizeButton(mask & kMiniaturizable);
    m_window.SetResizeable(mask & kResizable);
    if (mask & kHUD)
        m_window.Widget().setAttribute(Qt::WA_TranslucentBackground);
}

int NSWindowMBS::BackingType() const {
    return m_window.m_backingType;
}

void NSWindowMBS::SetBackingType(int type) {
    m_window.m_backingType = type;
}

double NSWindowMBS::ContentBorderThickness(int edge) const {
    // Edges outside 0 to 3 read as 0, and writes to them are dropped.
    return IsEdge(edge) ? m_window.m_contentBorderThickness[static_cast<size_t>(edge)] : 0;
}

void NSWindowMBS::SetContentBorderThickness(double thickness, int edge) {
    if (IsEdge(edge))
        m_window.m_contentBorderThickness[static_cast<size_t>(edge)] = thickness;
}

int NSWindowMBS::AnimationBehavior() const {
    return m_window.m_animationBehavior;
}

void NSWindowMBS::SetAnimationBehavior(int behavior) {
    m_window.m_animationBehavior = behavior;
}

} // namespace platform
