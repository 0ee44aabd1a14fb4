#pragma once

// The framework's "System" font: the face of drawn text that names no font,
// and of text areas set to "System". Internal to the platform layer.

#include <QFont>

namespace platform {

// Liberation Sans, a hinted face with the classic desktop font's metrics:
// it stays crisp at 12 px, white on the inspector's dark translucent panel,
// and labels drawn into boxes sized for those metrics fit ("Drop Media Here"
// at 10 px in 82 points), where the wider DejaVu Sans would not. Faces with
// the same metrics stand in where it is missing, the application's font last.
QFont SystemFont();

} // namespace platform
