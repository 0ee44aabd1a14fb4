#include "platform/Strings.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

String FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

std::string ToUtf8(const String& text) {
    return QString::fromStdU32String(text).toStdString();
}

const String& EndOfLine() {
    static const String lineBreak = U"\n";
    return lineBreak;
}

String Chr(char32_t code) { return String(1, code); }

String Mid(const String& text, int start, int length) {
    if (length <= 0)
        return {};
    const long long first = std::max(start, 1);
    const long long end = std::min<long long>(static_cast<long long>(start) + length, Len(text) + 1LL);
    if (first >= end)
        return {};
    return text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(end - first));
}

String Mid(const String& text, int start) {
    const int first = std::max(start, 1);
    if (first > Len(text))
        return {};
    return text.substr(static_cast<size_t>(first - 1));
}

String Left(const String& text, int count) {
    if (count <= 0)
        return {};
    return text.substr(0, static_cast<size_t>(count));
}

String FoldCase(const String& text) {
    String folded(text);
    for (char32_t& c : folded)
        c = QChar::toCaseFolded(c);
    return folded;
}

int InStr(const String& text, const String& fragment) {
    const size_t found = FoldCase(text).find(FoldCase(fragment));
    return found == String::npos ? 0 : static_cast<int>(found) + 1;
}

String ReplaceAll(const String& text, const String& fragment, const String& replacement) {
    if (fragment.empty())
        return text;
    const String foldedText = FoldCase(text);
    const String foldedFragment = FoldCase(fragment);
    String result;
    size_t from = 0;
    for (size_t at = foldedText.find(foldedFragment); at != String::npos;
         at = foldedText.find(foldedFragment, from)) {
        result.append(text, from, at - from).append(replacement);
        from = at + fragment.size();
    }
    return result.append(text, from);
}

String RTrim(const String& text) {
    const size_t last = text.find_last_not_of(U' ');
    return last == String::npos ? String() : text.substr(0, last + 1);
}

String NthField(const String& text, const String& separator, int index) {
    if (index < 1 || separator.empty())
        return {};
    size_t from = 0;
    for (int field = 1; field < index; ++field) {
        const size_t at = text.find(separator, from);
        if (at == String::npos)
            return {};
        from = at + separator.size();
    }
    return text.substr(from, text.find(separator, from) - from);
}

bool EqualsIgnoringCase(const String& a, const String& b) {
    return a.size() == b.size() && FoldCase(a) == FoldCase(b);
}

String Str(long long value) { return FromUtf8(std::to_string(value)); }

double Val(const String& text) {
    // Optional blanks, an optional sign, digits with an optional fraction and
    // exponent; whatever follows is ignored. No hex, "inf" or "nan".
    const std::string utf8 = ToUtf8(text);
    size_t at = utf8.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    const size_t begin = at;
    const auto digits = [&] {
        const size_t from = at;
        while (at < utf8.size() && std::isdigit(static_cast<unsigned char>(utf8[at])))
            ++at;
        return at > from;
    };
    if (utf8[at] == '+' || utf8[at] == '-')
        ++at;
    bool any = digits();
    if (at < utf8.size() && utf8[at] == '.') {
        ++at;
        any = digits() || any;
    }
    if (!any)
        return 0;
    if (at < utf8.size() && (utf8[at] == 'e' || utf8[at] == 'E')) {
        const size_t mantissaEnd = at++;
        if (at < utf8.size() && (utf8[at] == '+' || utf8[at] == '-'))
            ++at;
        if (!digits())
            at = mantissaEnd;
    }
    std::string number = utf8.substr(begin, at - begin);
    if (number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool underflow = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        const double magnitude = underflow ? 0.0 : HUGE_VAL;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

} // namespace platform
