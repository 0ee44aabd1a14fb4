#pragma once

// The framework's "System" font for drawn text: the face a paint's strings
// take when it names no font. Internal to the platform layer.

#include <QFont>

namespace platform {

// A sans face with the metrics of the classic desktop font where one is
// installed, so labels drawn into fixed boxes ("Drop Media Here" in 82
// points) fit as designed; the application's font otherwise.
QFont SystemFont();

} // namespace platform
