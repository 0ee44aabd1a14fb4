// A library that exports one data symbol holding a known pointer-sized value,
// for the symbol lookup to read.

#include <cstdint>

extern "C" const std::uintptr_t TarvikFixtureMode = 0x5A17C0DE;
