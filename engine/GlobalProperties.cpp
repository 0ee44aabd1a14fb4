/*
 * Defines the shared values: both strings start empty and isLion starts false.
 */
#include "engine/GlobalProperties.h"

namespace GlobalProperties {

platform::String DataTekst;
platform::String DataTitle;
bool isLion = false;

} // namespace GlobalProperties
