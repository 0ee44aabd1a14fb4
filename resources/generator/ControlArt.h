#pragma once

// The inspector's popup and buttons drawn whole, at 1x, 20 pixels high. The
// body is uniform from side to side between the two caps, so any column there
// serves as the middle slice.

#include <QImage>

enum class ControlLook { Active, Push };

struct ControlShape {
    int width;
    int leftCap;
    int rightCap;
    double cornerRadius;
    bool popupIndicator;
};

extern const ControlShape kPopupShape;
extern const ControlShape kButtonShape;

QImage DrawControl(const ControlShape& shape, ControlLook look);
