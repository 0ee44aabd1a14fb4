#pragma once

// The framework's save dialog, with its default settings: no title, no
// suggested name, no file-type filter. It asks before replacing a file.

#include "platform/FolderItem.h"

#include <functional>

namespace platform {

class Window;

class SaveAsDialog {
  public:
    // Shows the dialog as a sheet of `parent`: only that window waits for
    // it. Gives the chosen place, nil when the user cancels.
    FolderItem ShowModalWithin(Window& parent);

    // Tests answer the dialog in place of the user: the stand-in gets the
    // parent window and gives a place or nil. An empty function restores
    // the real dialog.
    using StandIn = std::function<FolderItem(Window& parent)>;
    static void Substitute(StandIn standIn);
};

} // namespace platform
