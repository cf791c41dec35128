/*
 * Converts text between Mac Roman bytes and UTF-8 in both directions and checks the UTF-8 validity
 * test beside it. Text that Mac Roman can hold must come back unchanged, while a character it
 * lacks becomes one question mark. Malformed input is replaced piece by piece, so the readable
 * text around it survives.
 */
#include "platform/core/MacRoman.h"

#include <gtest/gtest.h>

namespace {

using platform::isValidUtf8;
using platform::macRomanToUtf8;
using platform::utf8ToMacRoman;

TEST(MacRoman, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Byte 0 is included, so both conversions have to go by the string's length and not stop at a
    // terminator.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = macRomanToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToMacRoman(utf8), all);
}

TEST(MacRoman, CharactersOfTheUpperHalf) {
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case cases[] = {
        {"Ä", 0x80}, {"é", 0x8E},      {"ü", 0x9F},      {"†", 0xA0}, {"π", 0xB9}, {"Ω", 0xBD},
        {"«", 0xC7}, {"»", 0xC8},      {"\u00A0", 0xCA}, {"œ", 0xCF}, {"’", 0xD5}, {"€", 0xDB},
        {"ﬁ", 0xDE}, {"\uF8FF", 0xF0}, {"ı", 0xF5},      {"ˇ", 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(utf8ToMacRoman(c.utf8), byte);
        EXPECT_EQ(macRomanToUtf8(byte), c.utf8);
    }
}

TEST(MacRoman, AccentedTextRoundTrips) {
    const std::string text = "Légende à côté — « œuvre » naïve, Ça coûte 5 € ‰";
    const std::string roman = utf8ToMacRoman(text);
    EXPECT_EQ(roman.size(), 48u); // one byte a character
    EXPECT_EQ(macRomanToUtf8(roman), text);
}

TEST(MacRoman, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToMacRoman("a→b"), "a?b");
    // A hex escape swallows any hex digits after it, so the literal is split to keep the d out of
    // \x97. Ł and ź are missing from Mac Roman; ó and d are kept.
    EXPECT_EQ(utf8ToMacRoman("Łódź"), "?\x97"
                                      "d?");
    // The emoji takes four bytes in UTF-8 but is one character, hence one mark.
    EXPECT_EQ(utf8ToMacRoman("x😀y"), "x?y");
    EXPECT_EQ(utf8ToMacRoman("e\u0301"), "e?"); // a combining accent is no letter of its own
}

TEST(MacRoman, EachInvalidSequenceBecomesOneQuestionMark) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string roman;
    };
    // The number of marks depends on where a sequence goes wrong. E2 82 is a proper start that was
    // cut off, so its two bytes share one mark. Where the second byte already rules the sequence
    // out, as 80 after E0, A0 after ED or 90 after F4, the lead byte and the bytes after it are
    // marked one by one.
    const Case cases[] = {
        {"stray continuation", "a\x80z", "a?z"},
        {"lead byte at the end", "a\xC3", "a?"},
        {"lead byte before ASCII", "\xC3(", "?("},
        {"truncated three bytes",
         "\xE2\x82"
         "A",
         "?A"},
        {"overlong two bytes", "\xC0\xAF", "??"},
        {"overlong three bytes", "\xE0\x80\xAF", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"impossible byte",
         "\xFF"
         "b",
         "?b"},
        {"valid after invalid", "\xC3\xC3\xA9", "?\x8E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToMacRoman(c.utf8), c.roman);
        EXPECT_FALSE(isValidUtf8(c.utf8));
    }
    EXPECT_TRUE(isValidUtf8("plain, é, €, 😀"));
    EXPECT_TRUE(isValidUtf8(""));
}

} // namespace
