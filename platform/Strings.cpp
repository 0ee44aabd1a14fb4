/*
 * Converts between UTF-8 bytes and code-point Strings so that any byte sequence comes back
 * unchanged, and supplies 1-based, case-insensitive string helpers. FromUtf8 keeps each
 * well-formed sequence as its code point and each stray byte as kHeldByte plus the byte. ToUtf8,
 * through Encode, writes held bytes back raw. The search functions compare FoldCase copies but cut
 * the original text, which works because folding maps each code point to exactly one code point.
 */
#include "platform/Strings.h"

#include <QChar>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// A stray byte b is stored as 0xDC00 + b, so 0xFF becomes U+DCFF. Only bytes of 0x80 or more are
// ever held.
constexpr char32_t kHeldByte = 0xDC00;
constexpr char32_t kReplacementMark = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (shortest form, no
// surrogates, at most U+10FFFF); 0 when there is none.
size_t SequenceLength(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = *at;
    const auto left = static_cast<size_t>(end - at);
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && IsContinuation(at[1]) ? 2 : 0;
    // For a three-byte lead, E0 needs a second byte of A0 or more, or the code point would fit in
    // two bytes. ED with A0 or more would encode U+D800..U+DFFF.
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !IsContinuation(at[1]) || !IsContinuation(at[2]))
            return 0;
        const bool overlong = lead == 0xE0 && at[1] < 0xA0;
        const bool surrogate = lead == 0xED && at[1] >= 0xA0;
        return overlong || surrogate ? 0 : 3;
    }
    // F0 with a second byte below 90 is overlong, and F4 with 90 or more goes past U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !IsContinuation(at[1]) || !IsContinuation(at[2]) || !IsContinuation(at[3]))
            return 0;
        const bool overlong = lead == 0xF0 && at[1] < 0x90;
        const bool beyondUnicode = lead == 0xF4 && at[1] >= 0x90;
        return overlong || beyondUnicode ? 0 : 4;
    }
    // Continuation bytes, C0, C1 and F5..FF never start a sequence.
    return 0;
}

char32_t Decode(const unsigned char* at, size_t length) {
    // The lead keeps 7 - length payload bits. For C3 A9 the mask is 0x1F, giving 0x03, then (0x03
    // << 6) | 0x29 = U+00E9.
    char32_t code = at[0] & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (at[i] & 0x3F);
    return code;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool IsHeldByte(char32_t c) {
    return c >= kHeldByte + 0x80 && c <= kHeldByte + 0xFF;
}

void Encode(char32_t c, std::string& bytes) {
    // A held byte goes back as the single byte it stood for, so invalid bytes in a file name
    // survive the round trip.
    if (IsHeldByte(c)) {
        bytes.push_back(static_cast<char>(c - kHeldByte));
        return;
    }
    // Any other surrogate, or a value past U+10FFFF, has no UTF-8 form and is written as U+FFFD.
    if (IsSurrogate(c) || c > 0x10FFFF)
        c = kReplacementMark;
    // Callers pass only values of 0x80 or more, so this branch writes a two-byte sequence. The
    // last continuation byte, below, is added for every length.
    if (c < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

} // namespace

String FromUtf8(std::string_view utf8) {
    // Each byte yields at most one code point, so a buffer sized to the byte count cannot
    // overflow. It is cut to the written length at the end.
    String text(utf8.size(), U'\0');
    char32_t* out = text.data();
    const auto* at = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const end = at + utf8.size();
    while (at < end) {
        if (*at < 0x80) {
            *out++ = *at++;
            continue;
        }
        const size_t length = SequenceLength(at, end);
        // Only the lead byte is held. The bytes after it are examined again, each as a possible
        // start.
        if (length == 0) {
            *out++ = kHeldByte + *at++;
            continue;
        }
        *out++ = Decode(at, length);
        at += length;
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

std::string ToUtf8(const String& text) {
    std::string bytes;
    // Every code point takes at least one byte.
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80)
            bytes.push_back(static_cast<char>(c));
        else
            Encode(c, bytes);
    }
    return bytes;
}

String Displayable(const String& text) {
    String shown(text);
    // The held-byte range lies inside the surrogates, so every held byte shows as U+FFFD.
    std::replace_if(shown.begin(), shown.end(), IsSurrogate, kReplacementMark);
    return shown;
}

const String& EndOfLine() {
    static const String lineBreak = U"\n";
    return lineBreak;
}

String Chr(char32_t code) {
    return String(1, code);
}

String Mid(const String& text, int start, int length) {
    if (length <= 0)
        return {};
    // The long long sum keeps start + length from overflowing int. Mid("abcde", 0, 3) gives first
    // 1 and end 3, so "ab": position 0 uses up part of the length.
    const long long first = std::max(start, 1);
    const long long end =
        std::min<long long>(static_cast<long long>(start) + length, Len(text) + 1LL);
    if (first >= end)
        return {};
    return text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(end - first));
}

String Mid(const String& text, int start) {
    // A start below 1 counts as 1, and a start past the end gives an empty String.
    const int first = std::max(start, 1);
    if (first > Len(text))
        return {};
    return text.substr(static_cast<size_t>(first - 1));
}

String Left(const String& text, int count) {
    if (count <= 0)
        return {};
    // substr stops at the end of the text when count exceeds its length.
    return text.substr(0, static_cast<size_t>(count));
}

String FoldCase(const String& text) {
    String folded(text);
    for (char32_t& c : folded)
        c = QChar::toCaseFolded(c);
    return folded;
}

int InStr(const String& text, const String& fragment) {
    // An empty fragment is found at index 0, so InStr gives 1 for it.
    const size_t found = FoldCase(text).find(FoldCase(fragment));
    return found == String::npos ? 0 : static_cast<int>(found) + 1;
}

String ReplaceAll(const String& text, const String& fragment, const String& replacement) {
    // An empty fragment would match at every position without advancing, so the text is returned
    // unchanged.
    if (fragment.empty())
        return text;
    const String foldedText = FoldCase(text);
    const String foldedFragment = FoldCase(fragment);
    String result;
    size_t from = 0;
    // Matches are found in the folded copy and the original is cut at the same indices. The search
    // resumes after each match, so replacing "aa" in "aaa" makes one replacement and keeps the
    // final "a".
    for (size_t at = foldedText.find(foldedFragment); at != String::npos;
         at = foldedText.find(foldedFragment, from)) {
        result.append(text, from, at - from).append(replacement);
        from = at + fragment.size();
    }
    return result.append(text, from);
}

String RTrim(const String& text) {
    // Only U+0020 is trimmed, not tabs, and an all-space text becomes empty.
    const size_t last = text.find_last_not_of(U' ');
    return last == String::npos ? String() : text.substr(0, last + 1);
}

String NthField(const String& text, const String& separator, int index) {
    if (index < 1 || separator.empty())
        return {};
    size_t from = 0;
    // Skips index - 1 separators. If there are too few separators, the result is empty.
    for (int field = 1; field < index; ++field) {
        const size_t at = text.find(separator, from);
        if (at == String::npos)
            return {};
        from = at + separator.size();
    }
    // When no separator follows, find gives npos and substr takes the rest of the text.
    return text.substr(from, text.find(separator, from) - from);
}

bool EqualsIgnoringCase(const String& a, const String& b) {
    // The length test spares folding texts that cannot match.
    return a.size() == b.size() && FoldCase(a) == FoldCase(b);
}

String Str(long long value) {
    // to_string writes only ASCII digits and a minus sign.
    return FromUtf8(std::to_string(value));
}

double Val(const String& text) {
    // Optional blanks, an optional sign, digits with an optional fraction and
    // exponent; whatever follows is ignored. No hex, "inf" or "nan".
    const std::string utf8 = ToUtf8(text);
    size_t at = utf8.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    const size_t begin = at;
    // Moves the shared position past a run of digits and reports whether there was at least one.
    const auto digits = [&] {
        const size_t from = at;
        while (at < utf8.size() && std::isdigit(static_cast<unsigned char>(utf8[at])))
            ++at;
        return at > from;
    };
    // at is in range here, since find_first_not_of found a non-blank character.
    if (utf8[at] == '+' || utf8[at] == '-')
        ++at;
    bool any = digits();
    if (at < utf8.size() && utf8[at] == '.') {
        ++at;
        any = digits() || any;
    }
    if (!any)
        return 0;
    // An e with no exponent digits is not part of the number. For "1e" or "2e+" the scan steps
    // back to the mantissa, giving 1 or 2.
    if (at < utf8.size() && (utf8[at] == 'e' || utf8[at] == 'E')) {
        const size_t mantissaEnd = at++;
        if (at < utf8.size() && (utf8[at] == '+' || utf8[at] == '-'))
            ++at;
        if (!digits())
            at = mantissaEnd;
    }
    std::string number = utf8.substr(begin, at - begin);
    // std::from_chars accepts a leading minus sign but not a plus.
    if (number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out_of_range, from_chars leaves value untouched, so the result is chosen here. A negative
    // exponent means underflow to zero, otherwise HUGE_VAL, each with the number's sign. "1e999"
    // gives infinity and "-1e-999" gives -0.0.
    if (error == std::errc::result_out_of_range) {
        const bool underflow =
            number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        const double magnitude = underflow ? 0.0 : HUGE_VAL;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

} // namespace platform
