#pragma once

// The window images in the bundle's Resources folder, one accessor per file.
// An image is read at its first successful load and kept for the process; a
// load that fails is tried again at the next call. nullptr means no image.
// A bundle whose executable or its folders cannot be had raises
// platform::NilObjectException.

#include "platform/Picture.h"

#include <memory>

using WindowImage = std::shared_ptr<platform::Picture>;

WindowImage butleftactive();
WindowImage butleftpush();
WindowImage butmiddleactive();
WindowImage butmiddlepush();
WindowImage butrightactive();
WindowImage butrightpush();
WindowImage hudpopupleftactive();
WindowImage hudpopupleftpush();
WindowImage hudpopupmiddleactive();
WindowImage hudpopupmiddlepush();
WindowImage hudpopuprightactive();
WindowImage hudpopuprightpush();
WindowImage closebuttonHUD();
WindowImage dropzonemask();
WindowImage dropzone();
