#pragma once

// The items of a drag or a drop, in the order of the drag, with a cursor that
// stands at the first. An item that carries no local file or folder (a web
// address, say) holds a nil FolderItem.

#include "platform/FolderItem.h"

#include <cstddef>
#include <vector>

namespace platform {

class DragItem {
  public:
    explicit DragItem(std::vector<platform::FolderItem> items);

    // The current item's file or folder; nil when it carries none.
    platform::FolderItem FolderItem() const;
    // Moves to the next item; False, staying put, when there is none or
    // the application quits (the rest of a drop is then passed over).
    bool NextItem();

  private:
    std::vector<platform::FolderItem> m_items;
    std::size_t m_current = 0;
};

} // namespace platform
