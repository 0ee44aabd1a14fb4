#include "platform/MenuItem.h"

namespace platform {

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() = default;

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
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

} // namespace platform
