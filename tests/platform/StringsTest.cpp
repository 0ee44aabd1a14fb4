#include "platform/Strings.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Strings, MidCountsFromOneAndCutsBeforeTheTextShort) {
    EXPECT_EQ(Mid(U"abcdef", 2, 3), U"bcd");
    EXPECT_EQ(Mid(U"abcdef", 0, 3), U"ab");
    EXPECT_EQ(Mid(U"abcdef", 5, 10), U"ef");
    EXPECT_EQ(Mid(U"abcdef", 7, 1), U"");
    EXPECT_EQ(Mid(U"abcdef", 4), U"def");
    EXPECT_EQ(Mid(U"a😀b", 2, 1), U"😀");
}

TEST(Strings, SearchAndReplaceIgnoreLetterCase) {
    EXPECT_EQ(InStr(U"Bit rate mode", U"MODE"), 10);
    EXPECT_EQ(InStr(U"Bit rate", U"mode"), 0);
    EXPECT_EQ(InStr(U"ÄRGER", U"ärg"), 1);
    EXPECT_EQ(ReplaceAll(U"a    b   c", U"  ", U""), U"ab c");
    EXPECT_EQ(ReplaceAll(U"Path:to:x", U":", U"/"), U"Path/to/x");
    EXPECT_TRUE(EqualsIgnoringCase(U"Basic Info", U"basic info"));
    EXPECT_FALSE(EqualsIgnoringCase(U"Basic Info", U"Basic Inf"));
}

TEST(Strings, FieldsAndTrimming) {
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
        {U"120", 120},      {U"-35</key", -35}, {U"  7x", 7},   {U"", 0},
        {U"abc", 0},        {U"2.75", 2.75},    {U"0x1A", 0},   {U"inf", 0},
        {U"1e3", 1000},     {U"+5", 5},         {U"-", 0},      {U"12e", 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << ToUtf8(c.text);
    EXPECT_EQ(Str(-42), U"-42");
}

TEST(Strings, Utf8RoundTrip) {
    const std::string text = "Fil\xC3\xA9 \xF0\x9F\x8E\xAC.mp4";
    EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
    EXPECT_EQ(Len(FromUtf8(text)), 10);
}
