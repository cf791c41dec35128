/*
 * Converts text between UTF-8 and Mac OS Roman and checks UTF-8 for validity. Both directions
 * share one table of the upper 128 bytes, indexed by byte one way and searched by character the
 * other. The strict decoder serves both conversion, which turns each failure into '?', and
 * validation, which stops at the first one. No state is kept between calls.
 */
#include "platform/core/MacRoman.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

// Unicode characters of the bytes 0x80 … 0xFF; the bytes below are ASCII.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// Decodes the character at s[i] and moves i past it. An ill-formed sequence
// gives nothing and moves i past its longest valid-looking prefix (at least
// one byte), so that each bad sequence is replaced once.
std::optional<char32_t> decode(std::string_view s, std::size_t& i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // Needs i < s.size(). Advancing before any check keeps the callers' loops from stalling on a
    // bad byte.
    const unsigned char lead = at(i++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the next byte
    // C0 and C1 could only start overlong two-byte forms, so they fall to the last branch with
    // stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        lo = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        hi = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        lo = lead == 0xF0 ? 0x90 : 0x80; // no overlong forms
        hi = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed but decoded afresh: E2 82 41 gives one failure, then
        // the letter A.
        if (i >= s.size() || at(i) < lo || at(i) > hi)
            return std::nullopt;
        // Each continuation byte adds six bits: for E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (at(i++) & 0x3F);
        // The narrowed range applies to the second byte only.
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}

// The lead byte's high bits give the length and each later byte carries six bits, so 0xE9 becomes
// C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toMacRoman(char32_t cp) {
    if (cp < 0x80)
        return static_cast<char>(cp);
    auto it = std::find(kHighHalf.begin(), kHighHalf.end(), cp);
    if (it == kHighHalf.end())
        return '?';
    // The table position is the offset from 0x80: 0x20AC is found at 91, giving 0xDB.
    return static_cast<char>(0x80 + (it - kHighHalf.begin()));
}

} // namespace

std::string utf8ToMacRoman(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: every character or failure uses at least one input byte and
    // yields one output byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::optional<char32_t> cp = decode(utf8, i);
        out += cp ? toMacRoman(*cp) : '?';
    }
    return out;
}

std::string macRomanToUtf8(std::string_view macRoman) {
    std::string out;
    out.reserve(macRoman.size());
    for (char c : macRoman) {
        // Where char is signed, a high byte would be negative and pass for ASCII in the test
        // below.
        const auto b = static_cast<unsigned char>(c);
        appendUtf8(out, b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80]);
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!decode(text, i))
            return false;
    }
    return true;
}

} // namespace platform
