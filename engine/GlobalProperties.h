#pragma once

// The shared state of the application.

#include "platform/Strings.h"

namespace GlobalProperties {

// The rearranged report of the last run that ended before a quit request;
// empty when its tool left no log.
extern platform::String DataTekst;
// The path given to that run, exactly as given.
extern platform::String DataTitle;
// True on a system whose scroll bars overlay the content (decided once, when
// the application opens).
extern bool isLion;

} // namespace GlobalProperties
