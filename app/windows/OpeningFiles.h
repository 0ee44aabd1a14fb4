#pragma once

// The road that a dropped file and a file opened with the application share:
// its basic report in a new inspector, titled with its path.

#include "platform/FolderItem.h"

namespace OpeningFiles {

// Makes the basic report of the file or folder and shows it, in white, in a
// new inspector under the file's path; the report is empty when the tool
// leaves none. A report that ends after a quit request gets no inspector.
void OpenInInspector(const platform::FolderItem& item);

// Brings the application forward, its front window only.
void BringApplicationToFront();

} // namespace OpeningFiles
