#include "ImageSet.h"

#include "CloseButtonArt.h"
#include "ControlArt.h"
#include "DropZoneArt.h"

namespace {

// The control is drawn whole and cut where the inspector's paint puts the
// slices back together: left cap, one middle column, right cap.
void AddSlices(std::vector<NamedImage>& set, const QString& prefix, const ControlShape& shape,
               ControlLook look) {
    const QImage whole = DrawControl(shape, look);
    const QString suffix = look == ControlLook::Active ? "-active.tiff" : "-push.tiff";
    const int height = whole.height();
    set.push_back({prefix + "-left" + suffix, whole.copy(0, 0, shape.leftCap, height)});
    set.push_back({prefix + "-middle" + suffix, whole.copy(shape.leftCap, 0, 1, height)});
    set.push_back({prefix + "-right" + suffix,
                   whole.copy(shape.width - shape.rightCap, 0, shape.rightCap, height)});
}

} // namespace

std::vector<NamedImage> DrawImageSet() {
    std::vector<NamedImage> set;
    for (ControlLook look : {ControlLook::Active, ControlLook::Push}) {
        AddSlices(set, "but", kButtonShape, look);
        AddSlices(set, "hud-popup", kPopupShape, look);
    }
    set.push_back({"closebuttonHUD.png", DrawCloseButton()});
    set.push_back({"dropzonemask.png", DrawDropZoneMask()});
    set.push_back({"dropzone.png", DrawDropZone()});
    return set;
}
