#pragma once

// The framework's menus: a MenuItem holds its children in order; a MenuBar
// is a MenuItem that serves as a menu bar, its children the top-level menus.
// On this platform no menu bar is drawn (a window holds one without showing
// it), and the application menu's Quit command is the runtime's Ctrl+Q.

#include "platform/Strings.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class MenuItem {
  public:
    MenuItem();
    // An entry with its text.
    explicit MenuItem(const String& text);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // The design name, by which Child finds the item.
    const String& Name() const { return m_name; }
    void SetName(const String& name) { m_name = name; }
    const String& Text() const { return m_text; }
    void SetText(const String& text) { m_text = text; }
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }
    // Empty for none.
    const String& KeyboardShortcut() const { return m_keyboardShortcut; }
    void SetKeyboardShortcut(const String& shortcut) { m_keyboardShortcut = shortcut; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }

    // Adds a child at the end.
    void Append(std::unique_ptr<MenuItem> child);
    // The first child with that design name; nullptr when there is none.
    MenuItem* Child(const String& name) const;
    int Count() const { return static_cast<int>(m_children.size()); }
    // The child at `index` (from 0); nullptr outside 0 .. Count() - 1.
    MenuItem* Item(int index) const;

    // Shows the children as a popup menu at the screen point x, y, checked
    // ones with a check mark, and waits until it closes. Gives the chosen
    // child, or nullptr when the menu was dismissed.
    MenuItem* PopUp(int x, int y);
    // Tests answer popup menus in place of the user: the stand-in gets the
    // menu and the point and gives the chosen child or nullptr. An empty
    // function restores the real menu.
    using PopUpStandIn = std::function<MenuItem*(MenuItem& menu, int x, int y)>;
    static void SubstitutePopUp(PopUpStandIn standIn);

  private:
    String m_name;
    String m_text;
    bool m_autoEnable = false;
    String m_keyboardShortcut;
    bool m_checked = false;
    std::vector<std::unique_ptr<MenuItem>> m_children;
};

// An item that belongs in the application menu, wherever it is appended.
class AppleMenuItem : public MenuItem {};

class MenuBar : public MenuItem {};

} // namespace platform
