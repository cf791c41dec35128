/*
 * Checks how the font catalog lists, names, finds and chooses fonts, both for a given folder and
 * for the system's own list. The folder tests copy chosen DejaVu files into subfolders of a
 * temporary folder and build catalogs from them, so the expected names and order are known
 * exactly. The system tests depend on the machine: one compares the default font with a direct
 * fontconfig query, the other expects DejaVu Sans Bold to be installed.
 */
#include "platform/text/FontCatalog.h"

#include "platform/core/TemporaryFolder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::FontCatalog;
using platform::FontEntry;

const fs::path kDejaVu = OVRETTES_TEST_FONTS;

// Keeps the catalog's own order, so the tests can check sorting and compare whole lists.
std::vector<std::string> namesOf(const FontCatalog& catalog) {
    std::vector<std::string> names;
    for (const FontEntry& e : catalog.fonts())
        names.push_back(e.fullName);
    return names;
}

class FontFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        // With an empty path, make() would create its folders in the working directory. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_FALSE(dir_.empty());
    }

    fs::path make(const std::string& name) {
        fs::create_directories(dir_ / name);
        return dir_ / name;
    }

    platform::TemporaryFolder folder_{"fonts"};
    fs::path dir_;
};

TEST(FontCatalog, ListsEachFontOfTheFolderOnceSortedByFullName) {
    FontCatalog catalog(kDejaVu);
    int files = 0;
    // Looks at the folder itself and not below it, as the catalog does. The count must be above
    // zero, or an empty folder would pass the size check for nothing.
    for (const auto& item : fs::directory_iterator(kDejaVu))
        files += item.path().extension() == ".ttf";
    ASSERT_GT(files, 0);
    EXPECT_EQ(catalog.size(), files);

    const std::vector<std::string> names = namesOf(catalog);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const FontEntry& e : catalog.fonts()) {
        EXPECT_EQ(e.file.parent_path(), kDejaVu);
        EXPECT_EQ(e.faceIndex, 0);
    }
}

TEST(FontCatalog, FullNamesJoinFamilyAndStyle) {
    FontCatalog catalog(kDejaVu);
    struct Case {
        const char* fullName;
        const char* file;
    };
    const Case cases[] = {
        {"DejaVu Sans", "DejaVuSans.ttf"},
        {"DejaVu Sans Bold", "DejaVuSans-Bold.ttf"},
        {"DejaVu Sans Mono", "DejaVuSansMono.ttf"},
        {"DejaVu Serif Italic", "DejaVuSerif-Italic.ttf"},
        {"DejaVu Serif Condensed Bold", "DejaVuSerifCondensed-Bold.ttf"},
    };
    // Looks each name up and goes back through at(), so index and entry must agree. A regular face
    // has the family name alone: DejaVuSans.ttf is "DejaVu Sans".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        const int index = catalog.indexOf(c.fullName);
        ASSERT_GE(index, 0);
        EXPECT_EQ(catalog.at(index)->fullName, c.fullName);
        EXPECT_EQ(catalog.at(index)->file.filename(), c.file);
    }
    // Names match as a whole: this one merely begins like an existing font. As at(-1) is null, a
    // failed lookup can be passed straight to at().
    EXPECT_EQ(catalog.indexOf("DejaVu Sans Bolder"), -1);
    EXPECT_EQ(catalog.at(-1), nullptr);
    EXPECT_EQ(catalog.at(catalog.size()), nullptr);
}

TEST_F(FontFolder, OrderDoesNotDependOnTheFolder) {
    const char* files[] = {"DejaVuSerif.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                           "DejaVuSans.ttf"};
    const fs::path forwards = make("a"), backwards = make("b");
    // The same files are copied in opposite orders, so that a listing in order of creation would
    // differ between the two folders.
    for (const char* f : files)
        fs::copy_file(kDejaVu / f, forwards / f);
    for (auto it = std::rbegin(files); it != std::rend(files); ++it)
        fs::copy_file(kDejaVu / *it, backwards / *it);

    const std::vector<std::string> expected = {"DejaVu Sans", "DejaVu Sans Bold",
                                               "DejaVu Sans Mono", "DejaVu Serif"};
    EXPECT_EQ(namesOf(FontCatalog(forwards)), expected);
    EXPECT_EQ(namesOf(FontCatalog(backwards)), expected);
}

TEST_F(FontFolder, SkipsOtherFilesAndSubfolders) {
    const fs::path top = make("top");
    fs::copy_file(kDejaVu / "DejaVuSans.ttf", top / "DejaVuSans.ttf");
    // Has the right extension but no font data, so the extension alone must not admit a file. The
    // temporary stream closes at the end of the statement, before the catalog reads the folder.
    std::ofstream(top / "notes.ttf") << "not a font";
    fs::create_directories(top / "more");
    fs::copy_file(kDejaVu / "DejaVuSerif.ttf", top / "more" / "DejaVuSerif.ttf");

    EXPECT_EQ(namesOf(FontCatalog(top)), std::vector<std::string>{"DejaVu Sans"});
    // A folder that does not exist gives an empty catalog, not an error.
    EXPECT_EQ(FontCatalog(dir_ / "missing").size(), 0);
}

// Turns an index without a font, such as the −1 of generic(), into "none", so a failure prints a
// name and no null pointer is followed.
std::string nameOf(const FontCatalog& catalog, int index) {
    return catalog.at(index) ? catalog.at(index)->fullName : "none";
}

// The generic families are fontconfig's choice among the listed fonts, not
// the first font by name: here the first is a bold face.
TEST_F(FontFolder, GenericFamiliesAreFontconfigsChoiceAmongTheFolder) {
    const fs::path some = make("some");
    for (const char* f : {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf", "DejaVuSerif.ttf",
                          "DejaVuSansMono.ttf"})
        fs::copy_file(kDejaVu / f, some / f);
    const FontCatalog catalog(some);
    ASSERT_EQ(nameOf(catalog, 0), "DejaVu Sans Bold");
    struct Case {
        const char* family;
        const char* font;
    };
    const Case cases[] = {{"sans-serif", "DejaVu Sans Condensed"},
                          {"Sans-Serif", "DejaVu Sans Condensed"},
                          {"serif", "DejaVu Serif"},
                          {"MONOSPACE", "DejaVu Sans Mono"}};
    // Family names are matched without regard to case, as "Sans-Serif" and "MONOSPACE" show.
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(catalog, catalog.generic(c.family)), c.font) << c.family;
    EXPECT_EQ(nameOf(catalog, catalog.fallback()), "DejaVu Sans Condensed");
    // Just the three families above are recognised: another generic name, the name of a listed
    // font, an empty string and the short "sans" all give −1.
    for (const char* other : {"cursive", "DejaVu Serif", "", "sans"})
        EXPECT_EQ(catalog.generic(other), -1) << other;

    // With the regular faces present they are chosen, where the smaller folder had to settle for
    // the condensed one.
    const FontCatalog all(kDejaVu);
    EXPECT_EQ(nameOf(all, all.fallback()), "DejaVu Sans");
    EXPECT_EQ(nameOf(all, all.generic("serif")), "DejaVu Serif");
    EXPECT_EQ(nameOf(all, all.generic("monospace")), "DejaVu Sans Mono");

    const FontCatalog none(make("empty"));
    // Unlike generic(), fallback() gives 0 and not −1 when there is no font. Here 0 equals size(),
    // for which at() returns null, so callers must still check the entry.
    EXPECT_EQ(none.fallback(), 0);
    EXPECT_EQ(none.generic("sans-serif"), -1);
}

// The system list's default is the font fontconfig itself matches for
// "sans-serif".
TEST(FontCatalog, SystemDefaultIsFontconfigsSansSerif) {
    // A configuration of the test's own: fontconfig's default one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    ASSERT_NE(config, nullptr);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    ASSERT_NE(match, nullptr);
    FcChar8* file = nullptr;
    const bool named = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    // The file name belongs to the match, so it is copied before the match is destroyed. The
    // assertion on it waits until everything is freed, as a failure returns at once.
    const fs::path expected = named ? reinterpret_cast<const char*>(file) : "";
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    ASSERT_TRUE(named);

    FontCatalog catalog;
    ASSERT_NE(catalog.at(catalog.fallback()), nullptr);
    EXPECT_EQ(catalog.at(catalog.fallback())->file, expected);
}

TEST(FontCatalog, SystemListHasTheInstalledFonts) {
    FontCatalog catalog;
    const std::vector<std::string> names = namesOf(catalog);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Found by full name in the system list just as in a folder; this needs DejaVu Sans Bold
    // installed on the machine.
    const int index = catalog.indexOf("DejaVu Sans Bold");
    ASSERT_GE(index, 0);
    EXPECT_EQ(catalog.at(index)->file.filename(), "DejaVuSans-Bold.ttf");
}

} // namespace
