/*
 * Steps a cursor through the drag's items, never past the last.
 */
#include "platform/DragItem.h"

#include "platform/Runtime.h"

#include <utility>

namespace platform {

DragItem::DragItem(std::vector<platform::FolderItem> items) : m_items(std::move(items)) {}

platform::FolderItem DragItem::FolderItem() const {
    // With no items, the cursor (0) is out of range, which gives nil.
    if (m_current >= m_items.size())
        return {};
    return m_items[m_current];
}

bool DragItem::NextItem() {
    if (m_current + 1 >= m_items.size() || Quitting())
        return false;
    ++m_current;
    return true;
}

} // namespace platform
