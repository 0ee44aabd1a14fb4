#pragma once

// The text encodings that streams read and write.

#include "platform/Strings.h"

#include <string>

namespace platform {

enum class TextEncoding { UTF8, MacRoman };

String Decode(const std::string& bytes, TextEncoding encoding);
std::string Encode(const String& text, TextEncoding encoding);

} // namespace platform
