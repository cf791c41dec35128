#include "platform/text/FontCatalog.h"

#include "platform/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::FontCatalog;
using platform::FontEntry;

const fs::path kDejaVu = OVRETTES_TEST_FONTS;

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        const int index = catalog.indexOf(c.fullName);
        ASSERT_GE(index, 0);
        EXPECT_EQ(catalog.at(index)->fullName, c.fullName);
        EXPECT_EQ(catalog.at(index)->file.filename(), c.file);
    }
    EXPECT_EQ(catalog.indexOf("DejaVu Sans Bolder"), -1);
    EXPECT_EQ(catalog.at(-1), nullptr);
    EXPECT_EQ(catalog.at(catalog.size()), nullptr);
}

TEST_F(FontFolder, OrderDoesNotDependOnTheFolder) {
    const char* files[] = {"DejaVuSerif.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                           "DejaVuSans.ttf"};
    const fs::path forwards = make("a"), backwards = make("b");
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
    std::ofstream(top / "notes.ttf") << "not a font";
    fs::create_directories(top / "more");
    fs::copy_file(kDejaVu / "DejaVuSerif.ttf", top / "more" / "DejaVuSerif.ttf");

    EXPECT_EQ(namesOf(FontCatalog(top)), std::vector<std::string>{"DejaVu Sans"});
    EXPECT_EQ(FontCatalog(dir_ / "missing").size(), 0);
}

TEST(FontCatalog, SystemListHasTheInstalledFonts) {
    FontCatalog catalog;
    const std::vector<std::string> names = namesOf(catalog);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const int index = catalog.indexOf("DejaVu Sans Bold");
    ASSERT_GE(index, 0);
    EXPECT_EQ(catalog.at(index)->file.filename(), "DejaVuSans-Bold.ttf");
}

} // namespace
