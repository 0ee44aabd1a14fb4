#pragma once

// The plugin kit's masked image: the picture with the mask's brightness as
// its opacity, white showing the picture and black hiding it.

#include <memory>

namespace platform {

class Picture;

// A new picture; nullptr when either picture is missing. The mask is
// stretched to the picture's size.
std::shared_ptr<const Picture> CGCreateImageMBS(const std::shared_ptr<const Picture>& picture,
                                                const std::shared_ptr<const Picture>& mask);

} // namespace platform
