#pragma once
// Mac OS Roman, the 8-bit character set the plug-in keeps its label texts in,
// and UTF-8, the host's. Every Mac OS Roman byte has a Unicode character, so
// that direction is lossless; the other replaces what Mac OS Roman lacks.

#include <string>
#include <string_view>

namespace platform {

// Each character outside Mac OS Roman, and each maximal invalid UTF-8
// sequence (stray continuation byte, truncated or overlong sequence,
// surrogate, code point above U+10FFFF), becomes one '?'.
std::string utf8ToMacRoman(std::string_view utf8);

std::string macRomanToUtf8(std::string_view macRoman);

bool isValidUtf8(std::string_view text);

} // namespace platform
