/*
 * Loads each window image from the Resources folder beside the executable's folder the first time
 * it is asked for, and keeps it in a static slot that belongs to that image's accessor. Every
 * accessor goes through Cached. Cached returns the kept picture when there is one; otherwise it
 * looks up the folder again and opens the file. A failed open leaves the slot empty, so the next
 * call tries again.
 */
#include "app/windows/WindowImages.h"

#include "app/TarvikHUD.h"
#include "platform/RuntimeException.h"

using platform::FolderItem;
using platform::Need;

namespace {

// Looked up afresh at every load, so a bundle that moves or gains its
// Resources folder later is still found.
FolderItem _GetApplicationBundleResources() {
    TarvikHUD* app = App();
    const FolderItem executable = Need(app, "no application object")->ExecutableFile();
    // Two levels up from the executable, then Resources: for Contents/MacOS/TarvikHUD this is
    // Contents/Resources.
    return executable.Parent().Parent().Child(U"Resources");
}

WindowImage Cached(WindowImage& pic, const platform::String& fileName) {
    if (pic)
        return pic;
    const FolderItem resources = _GetApplicationBundleResources();
    // Without a folder nothing is stored in the slot, so a later call looks for the folder again.
    if (!resources)
        return nullptr;
    // The result is stored even when the open fails; an empty slot fails the check above, so the
    // file is opened anew next time.
    pic = platform::Picture::Open(resources.Child(fileName));
    return pic;
}

} // namespace

// clang-format off
WindowImage butleftactive() { static WindowImage pic; return Cached(pic, U"but-left-active.tiff"); }
WindowImage butleftpush() { static WindowImage pic; return Cached(pic, U"but-left-push.tiff"); }
WindowImage butmiddleactive() { static WindowImage pic; return Cached(pic, U"but-middle-active.tiff"); }
WindowImage butmiddlepush() { static WindowImage pic; return Cached(pic, U"but-middle-push.tiff"); }
WindowImage butrightactive() { static WindowImage pic; return Cached(pic, U"but-right-active.tiff"); }
WindowImage butrightpush() { static WindowImage pic; return Cached(pic, U"but-right-push.tiff"); }
WindowImage hudpopupleftactive() { static WindowImage pic; return Cached(pic, U"hud-popup-left-active.tiff"); }
WindowImage hudpopupleftpush() { static WindowImage pic; return Cached(pic, U"hud-popup-left-push.tiff"); }
WindowImage hudpopupmiddleactive() { static WindowImage pic; return Cached(pic, U"hud-popup-middle-active.tiff"); }
WindowImage hudpopupmiddlepush() { static WindowImage pic; return Cached(pic, U"hud-popup-middle-push.tiff"); }
WindowImage hudpopuprightactive() { static WindowImage pic; return Cached(pic, U"hud-popup-right-active.tiff"); }
WindowImage hudpopuprightpush() { static WindowImage pic; return Cached(pic, U"hud-popup-right-push.tiff"); }
WindowImage closebuttonHUD() { static WindowImage pic; return Cached(pic, U"closebuttonHUD.png"); }
WindowImage dropzonemask() { static WindowImage pic; return Cached(pic, U"dropzonemask.png"); }
WindowImage dropzone() { static WindowImage pic; return Cached(pic, U"dropzone.png"); }
// clang-format on
