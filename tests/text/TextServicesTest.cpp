/*
 * Calls the font and Unicode string suites through the registry, as a client that acquires them
 * would. Setup registers the services first and then acquires both suites, and the tests work
 * through those two pointers. Font keys stand for catalog indexes, so the results can be checked
 * against the catalog held by the services. Failures come back as error codes, and the tests also
 * check what happens to the output then.
 */
#include "platform/text/TextServices.h"

#include "platform/core/SuiteRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::TextServices;

class TextSuites : public ::testing::Test {
protected:
    void SetUp() override {
        services_.registerInto(registry_);
        // This works only after the registration above. A failed assertion in SetUp also keeps the
        // test body from running with null suite pointers.
        ASSERT_EQ(ai::AcquireSuite(&registry_, &fonts_), ai::kNoErr);
        ASSERT_EQ(ai::AcquireSuite(&registry_, &unicode_), ai::kNoErr);
    }

    std::string nameOf(ai::FontKey key, ai::int32 maxLen = 256) const {
        // The buffer is longer than the length passed on and filled with 'x', so a write just past
        // maxLen shows up. Returning it as a string relies on the terminator being inside maxLen.
        std::vector<char> buffer(static_cast<std::size_t>(maxLen) + 4, 'x');
        EXPECT_EQ(fonts_->GetFullFontName(key, buffer.data(), maxLen), ai::kNoErr);
        EXPECT_EQ(buffer[static_cast<std::size_t>(maxLen)], 'x'); // nothing past maxLen
        return buffer.data();
    }

    // Declared before the registry, so the services are destroyed after the registry they
    // registered into.
    TextServices services_{OVRETTES_TEST_FONTS};
    platform::SuiteRegistry registry_;
    const ai::FontSuite* fonts_ = nullptr;
    const ai::UnicodeStringSuite* unicode_ = nullptr;
};

TEST_F(TextSuites, ListsTheCatalogInOrder) {
    ai::int32 count = 0;
    ASSERT_EQ(fonts_->CountFonts(&count), ai::kNoErr);
    ASSERT_EQ(count, services_.fonts().size());
    // Without this an empty catalog would let the loop pass with nothing checked.
    ASSERT_GT(count, 0);
    for (ai::int32 i = 0; i < count; ++i) {
        ai::FontKey key = nullptr;
        ASSERT_EQ(fonts_->IndexFontList(i, &key), ai::kNoErr);
        EXPECT_EQ(key, platform::fontKeyOf(i));
        EXPECT_EQ(platform::fontIndexOf(key, services_.fonts()), i);
        EXPECT_EQ(nameOf(key), services_.fonts().at(i)->fullName);
        ai::FontKey textFont = nullptr;
        ASSERT_EQ(fonts_->FontToTextFont(key, &textFont), ai::kNoErr);
        EXPECT_EQ(textFont, key);
    }
}

TEST_F(TextSuites, RefusesWhatNamesNoFont) {
    ai::int32 count = 0;
    fonts_->CountFonts(&count);
    // An arbitrary key that the refused calls below must leave as it is.
    ai::FontKey key = platform::fontKeyOf(5);
    EXPECT_EQ(fonts_->IndexFontList(-1, &key), ai::kBadParameterErr);
    EXPECT_EQ(fonts_->IndexFontList(count, &key), ai::kBadParameterErr);
    EXPECT_EQ(key, platform::fontKeyOf(5));

    // A null key, and the key one past the last font.
    for (ai::FontKey bad : {ai::FontKey{}, platform::fontKeyOf(count)}) {
        char name[16] = "unchanged";
        EXPECT_EQ(fonts_->GetFullFontName(bad, name, sizeof name), ai::kNoSuchObjectErr);
        // On failure the name is emptied, while the key output below keeps its old value.
        EXPECT_STREQ(name, "");
        ai::FontKey textFont = key;
        EXPECT_EQ(fonts_->FontToTextFont(bad, &textFont), ai::kNoSuchObjectErr);
        EXPECT_EQ(textFont, key);
    }
}

TEST_F(TextSuites, NamesAreCutToTheBuffer) {
    const ai::FontKey bold = platform::fontKeyOf(services_.fonts().indexOf("DejaVu Sans Bold"));
    // The name has 16 characters, so 17 bytes hold it with its terminator; 16 bytes leave room for
    // 15 characters, and 1 byte for the terminator alone.
    EXPECT_EQ(nameOf(bold, 17), "DejaVu Sans Bold");
    EXPECT_EQ(nameOf(bold, 16), "DejaVu Sans Bol");
    EXPECT_EQ(nameOf(bold, 8), "DejaVu ");
    EXPECT_EQ(nameOf(bold, 1), "");
    char name[4];
    // With length 0 not even the terminator fits, so the call is refused instead of cutting the
    // name.
    EXPECT_EQ(fonts_->GetFullFontName(bold, name, 0), ai::kBadParameterErr);
}

TEST_F(TextSuites, ConvertsBetweenMacRomanAndUtf8) {
    std::string out;
    ASSERT_EQ(unicode_->PlatformToUnicode("L\x8Egende \xC7\xDB\xC8", &out), ai::kNoErr);
    EXPECT_EQ(out, "Légende «€»");
    // The same string is used for the second result, so a conversion has to replace the old
    // content and not append to it. The arrow has no Mac Roman byte and becomes a question mark.
    ASSERT_EQ(unicode_->UnicodeToPlatform("Légende → «€»", &out), ai::kNoErr);
    EXPECT_EQ(out, "L\x8Egende ? \xC7\xDB\xC8");
    EXPECT_EQ(unicode_->UnicodeToPlatform("x", nullptr), ai::kBadParameterErr);
    EXPECT_EQ(unicode_->PlatformToUnicode("x", nullptr), ai::kBadParameterErr);
}

} // namespace
