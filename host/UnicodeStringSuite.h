#pragma once
// "AI Unicode String Suite" 1007: conversion between the platform's 8-bit
// character set (Mac OS Roman) and the host's Unicode strings (UTF-8 here).

#include "host/Types.h"

#include <string>

namespace ai {

struct UnicodeStringSuite {
    static constexpr const char* kName = "AI Unicode String Suite";
    static constexpr int32 kVersion = 1007;

    // Every Mac OS Roman byte has a Unicode character: this never fails.
    virtual Err PlatformToUnicode(const std::string& platform, std::string* utf8) const = 0;
    // Characters Mac OS Roman lacks become '?'; invalid UTF-8 bytes too.
    virtual Err UnicodeToPlatform(const std::string& utf8, std::string* platform) const = 0;

protected:
    ~UnicodeStringSuite() = default;
};

} // namespace ai
