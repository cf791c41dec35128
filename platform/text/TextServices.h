#pragma once
// The host's text services: the font list, text measurement, and the suites
// through which the plug-in reaches them ("AI Font Suite", "AI Unicode String
// Suite").

#include "host/FontSuite.h"
#include "host/UnicodeStringSuite.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/FreeTypeMeasurer.h"

#include <filesystem>

namespace platform {

class SuiteRegistry;

// A host font is its list index + 1, so that no font is the null key. The
// text engine's font for it is the same value.
ai::FontKey fontKeyOf(int index);
// The list index of a key, or −1 when the key names no font of `fonts`.
int fontIndexOf(ai::FontKey key, const FontCatalog& fonts);

class FontSuiteImpl final : public ai::FontSuite {
public:
    explicit FontSuiteImpl(const FontCatalog& fonts) : fonts_(fonts) {}

    ai::Err CountFonts(ai::int32* count) const override;
    ai::Err IndexFontList(ai::int32 index, ai::FontKey* font) const override;
    ai::Err GetFullFontName(ai::FontKey font, char* name, ai::int32 maxLen) const override;
    ai::Err FontToTextFont(ai::FontKey font, ai::FontKey* textFont) const override;

private:
    const FontCatalog& fonts_;
};

class UnicodeStringSuiteImpl final : public ai::UnicodeStringSuite {
public:
    ai::Err PlatformToUnicode(const std::string& platform, std::string* utf8) const override;
    ai::Err UnicodeToPlatform(const std::string& utf8, std::string* platform) const override;
};

class TextServices {
public:
    // An empty folder: every font fontconfig finds; else only that folder's.
    explicit TextServices(const std::filesystem::path& fontFolder = {});
    explicit TextServices(FontCatalog fonts);
    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;

    const FontCatalog& fonts() const { return fonts_; }
    const TextMeasurer& measurer() const { return measurer_; }
    const ai::FontSuite* fontSuite() const { return &fontSuite_; }
    const ai::UnicodeStringSuite* unicodeStringSuite() const { return &unicodeSuite_; }

    void registerInto(SuiteRegistry& registry) const;

private:
    FontCatalog fonts_;
    FreeTypeMeasurer measurer_;
    FontSuiteImpl fontSuite_;
    UnicodeStringSuiteImpl unicodeSuite_;
};

} // namespace platform
