#pragma once

// The framework's string type and string functions. Text is held as Unicode
// code points, so lengths and positions count characters, as the system's
// logic expects. Substring search and comparison ignore letter case.
//
// File names are bytes and need not be UTF-8. A byte that is not part of
// valid UTF-8 is held as one code point U+DC80..U+DCFF (U+DC00 + the byte),
// so such a name comes back from ToUtf8 with exactly its bytes.

#include <string>
#include <string_view>

namespace platform {

using String = std::u32string;

String FromUtf8(std::string_view utf8);
std::string ToUtf8(const String& text);

// The text as it is shown: each held byte (and any other lone surrogate)
// becomes the replacement mark U+FFFD.
String Displayable(const String& text);

// The platform's default line break.
const String& EndOfLine();

String Chr(char32_t code);

inline int Len(const String& text) {
    return static_cast<int>(text.size());
}

// The characters at the 1-based positions start .. start + length - 1 that
// exist; a start below 1 covers fewer characters, as the cut begins before the text.
String Mid(const String& text, int start, int length);
// The rest of the text from the 1-based position start.
String Mid(const String& text, int start);
String Left(const String& text, int count);

// 1-based position of the first occurrence of fragment, 0 when absent; letter case ignored.
int InStr(const String& text, const String& fragment);

// Every occurrence replaced, in one pass from the left; letter case ignored.
String ReplaceAll(const String& text, const String& fragment, const String& replacement);

String RTrim(const String& text);

// The field number `index` (from 1) of text split at separator; the whole text
// for field 1 when the separator does not occur.
String NthField(const String& text, const String& separator, int index);

// The framework's string equality: letter case ignored.
bool EqualsIgnoringCase(const String& a, const String& b);

// Simple case folding, code point by code point.
String FoldCase(const String& text);

// Decimal text of an integer, with a minus sign before a negative value.
String Str(long long value);

// The number that the text begins with (leading blanks skipped), 0 when none.
double Val(const String& text);

} // namespace platform
