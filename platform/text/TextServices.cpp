/*
 * Answers the plug-in's font and string calls from the host's font list. A font travels as an
 * opaque key that encodes its list index, so each call that takes a key turns it back into an
 * index and checks it against the list first. Results go through out-pointers, and a null one is
 * refused with an error code. The services object owns the list that the measurer and the font
 * suite refer to.
 */
#include "platform/text/TextServices.h"

#include "platform/core/MacRoman.h"
#include "platform/core/SuiteRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

ai::FontKey fontKeyOf(int index) {
    return reinterpret_cast<ai::FontKey>(static_cast<std::uintptr_t>(index) + 1);
}

int fontIndexOf(ai::FontKey key, const FontCatalog& fonts) {
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    // With three fonts the keys 1 to 3 are good; 0 and 4 give −1.
    if (value == 0 || value > static_cast<std::uintptr_t>(fonts.size()))
        return -1;
    return static_cast<int>(value - 1);
}

ai::Err FontSuiteImpl::CountFonts(ai::int32* count) const {
    if (!count)
        return ai::kBadParameterErr;
    *count = fonts_.size();
    return ai::kNoErr;
}

ai::Err FontSuiteImpl::IndexFontList(ai::int32 index, ai::FontKey* font) const {
    if (!font || !fonts_.at(index))
        return ai::kBadParameterErr;
    *font = fontKeyOf(index);
    return ai::kNoErr;
}

ai::Err FontSuiteImpl::GetFullFontName(ai::FontKey font, char* name, ai::int32 maxLen) const {
    if (!name || maxLen <= 0)
        return ai::kBadParameterErr;
    // The buffer is known to hold at least one byte here, so even an unknown key can leave an
    // empty string in it.
    const int index = fontIndexOf(font, fonts_);
    if (index < 0) {
        name[0] = '\0';
        return ai::kNoSuchObjectErr;
    }
    const std::string& full = fonts_.at(index)->fullName;
    // One byte of maxLen is kept for the terminator. With maxLen 5, "aéé" (5 bytes) is first cut
    // at 4, inside the second "é", then moved back to 3, which leaves "aé".
    std::size_t n = std::min(full.size(), static_cast<std::size_t>(maxLen) - 1);
    // A cut name ends on a whole UTF-8 character.
    if (n < full.size()) {
        while (n > 0 && (static_cast<unsigned char>(full[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(name, full.data(), n);
    name[n] = '\0';
    return ai::kNoErr;
}

ai::Err FontSuiteImpl::FontToTextFont(ai::FontKey font, ai::FontKey* textFont) const {
    if (!textFont)
        return ai::kBadParameterErr;
    if (fontIndexOf(font, fonts_) < 0)
        return ai::kNoSuchObjectErr;
    *textFont = font;
    return ai::kNoErr;
}

ai::Err UnicodeStringSuiteImpl::PlatformToUnicode(const std::string& platform,
                                                  std::string* utf8) const {
    if (!utf8)
        return ai::kBadParameterErr;
    *utf8 = macRomanToUtf8(platform);
    return ai::kNoErr;
}

ai::Err UnicodeStringSuiteImpl::UnicodeToPlatform(const std::string& utf8,
                                                  std::string* platform) const {
    if (!platform)
        return ai::kBadParameterErr;
    *platform = utf8ToMacRoman(utf8);
    return ai::kNoErr;
}

TextServices::TextServices(const std::filesystem::path& fontFolder)
    : TextServices(FontCatalog(fontFolder)) {}

// The measurer and the suite must be given the member, not the parameter, which ends with the
// constructor. The member is declared first, so it is already built here and is destroyed last.
TextServices::TextServices(FontCatalog fonts)
    : fonts_(std::move(fonts)), measurer_(fonts_), fontSuite_(fonts_) {}

// The registry receives pointers to members of this object, which therefore has to outlive their
// use.
void TextServices::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::FontSuite>(&fontSuite_);
    registry.add<ai::UnicodeStringSuite>(&unicodeSuite_);
}

} // namespace platform
