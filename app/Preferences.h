#pragma once

// The drop zone's position between runs, kept in a small text file in the
// user's Preferences folder. The text looks like a property list but is
// written from fixed pieces and read by text search.

namespace GlobalMethodes {

// Moves the drop zone to the left and top edges that the preferences file
// holds, each where the file has it, then brings it within reach of the
// screens it finds now (see WindowReach). A file that is missing, cannot be
// read, is no regular file or holds more than 64 KiB moves nothing. Always
// returns true.
bool Load_Preferences();

// Writes the drop zone's left and top edges to the preferences file, replacing
// it. A file that cannot be written is left as it was. Always returns true;
// raises NilObjectException, writing nothing, when there is no Preferences folder.
bool Save_Preferences();

} // namespace GlobalMethodes
