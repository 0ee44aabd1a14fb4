/*
 * Checks the platform string helpers on UTF-32 text: one-based positions and fields, search and
 * replace that ignore letter case, reading numbers from the start of a text, and a UTF-8
 * conversion that holds bytes which are not UTF-8 so that they convert back unchanged.
 */
#include "platform/Strings.h"

#include <gtest/gtest.h>

using namespace platform;

// Mid("abcdef", 0, 3) gives "ab" because its window covers positions 0 to 2, and position 0 lies
// before the text, so only positions 1 and 2 remain. An emoji counts as one position.
TEST(Strings, MidCountsFromOneAndCutsBeforeTheTextShort) {
    EXPECT_EQ(Mid(U"abcdef", 2, 3), U"bcd");
    EXPECT_EQ(Mid(U"abcdef", 0, 3), U"ab");
    EXPECT_EQ(Mid(U"abcdef", 5, 10), U"ef");
    EXPECT_EQ(Mid(U"abcdef", 7, 1), U"");
    EXPECT_EQ(Mid(U"abcdef", 4), U"def");
    EXPECT_EQ(Mid(U"a😀b", 2, 1), U"😀");
}

TEST(Strings, SearchAndReplaceIgnoreLetterCase) {
    // InStr gives a one-based position and 0 when nothing is found. Case is ignored beyond ASCII
    // too, as "ÄRGER" shows.
    EXPECT_EQ(InStr(U"Bit rate mode", U"MODE"), 10);
    EXPECT_EQ(InStr(U"Bit rate", U"mode"), 0);
    EXPECT_EQ(InStr(U"ÄRGER", U"ärg"), 1);
    // Replacing works left to right and does not look again at its own result. The four spaces
    // lose both pairs, and the three spaces lose one pair and keep one, which gives "ab c".
    EXPECT_EQ(ReplaceAll(U"a    b   c", U"  ", U""), U"ab c");
    EXPECT_EQ(ReplaceAll(U"Path:to:x", U":", U"/"), U"Path/to/x");
    EXPECT_TRUE(EqualsIgnoringCase(U"Basic Info", U"basic info"));
    EXPECT_FALSE(EqualsIgnoringCase(U"Basic Info", U"Basic Inf"));
}

TEST(Strings, FieldsAndTrimming) {
    // Fields are numbered from 1, and a text without the separator is its own first field.
    EXPECT_EQ(NthField(U"Format : AAC", U":", 1), U"Format ");
    EXPECT_EQ(NthField(U"no colon", U":", 1), U"no colon");
    EXPECT_EQ(NthField(U"a:b:c", U":", 3), U"c");
    EXPECT_EQ(RTrim(U"label   "), U"label");
    EXPECT_EQ(RTrim(U"   "), U"");
}

TEST(Strings, NumbersFromText) {
    const struct {
        const char32_t* text;
        double value;
    } cases[] = {
        {U"120", 120}, {U"-35</key", -35}, {U"  7x", 7},   {U"", 0},   {U"abc", 0}, {U"2.75", 2.75},
        {U"0x1A", 0},  {U"inf", 0},        {U"1e3", 1000}, {U"+5", 5}, {U"-", 0},   {U"12e", 12},
    };
    // Val reads only a leading decimal number and stops at the first character that does not fit
    // it, so "0x1A" gives 0 and "12e" gives 12. An empty text or one without digits gives 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << ToUtf8(c.text);
    EXPECT_EQ(Str(-42), U"-42");
}

TEST(Strings, Utf8RoundTrip) {
    const std::string text = "Fil\xC3\xA9 \xF0\x9F\x8E\xAC.mp4";
    EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
    // Each code point is one character, so é and the four-byte emoji count once each: 10 in all.
    EXPECT_EQ(Len(FromUtf8(text)), 10);
}

TEST(Strings, BytesThatAreNotUtf8ComeBackUnchanged) {
    struct Case {
        std::string bytes;
        String text;
    };
    // Each byte that is not part of valid UTF-8 is held as its own code point U+DC00 plus the
    // byte's value, so 0xFF becomes U+DCFF. In a broken sequence each byte is held on its own.
    const Case cases[] = {
        {"bad\xFF\xFE.wav", U"bad\xDCFF\xDCFE.wav"},
        {"\xC3", U"\xDCC3"},                               // cut short
        {"\xE2\x82x", U"\xDCE2\xDC82x"},                   // cut short before ASCII
        {"\xC0\xAF", U"\xDCC0\xDCAF"},                     // overlong "/"
        {"\xED\xB3\xBF", U"\xDCED\xDCB3\xDCBF"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", U"\xDCF4\xDC90\xDC80\xDC80"}, // beyond U+10FFFF
        {"\x80\xC3\xA9", U"\xDC80\u00E9"},                 // a stray continuation, then "é"
        {"\xEF\xBF\xBD", U"\uFFFD"},                       // the replacement mark itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(ToUtf8(FromUtf8(c.bytes)), c.bytes) << c.bytes;
    }
    // A genuine U+FFFD in the text stays distinct from held bytes, so two different byte names
    // never read as the same text.
    EXPECT_NE(FromUtf8("\xFF\xFE"), FromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD"))
        << "a name that is not UTF-8 never meets its lossy twin";
}

TEST(Strings, HeldBytesAndLoneSurrogatesShowAsReplacementMarks) {
    // Displayable shows each held byte as U+FFFD. A surrogate outside the held-byte form, such as
    // U+D800, is written as the bytes of U+FFFD.
    EXPECT_EQ(Displayable(FromUtf8("bad\xFF\xFE \xC3\xA9")), U"bad\uFFFD\uFFFD \u00E9");
    EXPECT_EQ(ToUtf8(String(1, char32_t(0xD800))), "\xEF\xBF\xBD")
        << "a surrogate that holds no byte has no bytes of its own";
}
