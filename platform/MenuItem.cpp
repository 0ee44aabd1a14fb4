#include "platform/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <utility>

namespace platform {

namespace {

MenuItem::PopUpStandIn& PopUpAnswer() {
    static MenuItem::PopUpStandIn standIn;
    return standIn;
}

} // namespace

MenuItem::MenuItem() = default;

MenuItem::MenuItem(const String& text) : m_text(text) {}

MenuItem::~MenuItem() = default;

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
    // A null child is ignored, so Count and Item never see an empty slot.
    if (child)
        m_children.push_back(std::move(child));
}

MenuItem* MenuItem::Child(const String& name) const {
    for (const auto& child : m_children)
        if (EqualsIgnoringCase(child->Name(), name))
            return child.get();
    return nullptr;
}

MenuItem* MenuItem::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[index].get();
}

MenuItem* MenuItem::PopUp(int x, int y) {
    if (PopUpAnswer())
        return PopUpAnswer()(*this, x, y);
    QMenu menu;
    for (const auto& child : m_children) {
        QAction* action = menu.addAction(QString::fromStdU32String(child->Text()));
        action->setCheckable(child->Checked());
        action->setChecked(child->Checked());
    }
    const QList<QAction*> actions = menu.actions();
    const qsizetype chosen = actions.indexOf(menu.exec(QPoint(x, y)));
    // Actions are added in child order, so the action's index is the child's index; a dismissed
    // menu gives no action, its index is -1, and the result is nullptr.
    return chosen < 0 ? nullptr : m_children[static_cast<size_t>(chosen)].get();
}

void MenuItem::SubstitutePopUp(PopUpStandIn standIn) {
    PopUpAnswer() = std::move(standIn);
}

} // namespace platform
