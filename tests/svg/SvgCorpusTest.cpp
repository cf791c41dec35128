// SVG files that Debian packages ship, opened and saved without edits: each
// opens, renders as it did (rsvg-convert of the original against the saved
// copy), and saving what was saved gives the same bytes. The packages are in
// the Makefile's list, so `make test` installs them; a sample of each
// package's files keeps the test short (the README names them).

#include "tests/support/SvgRenders.h"
#include "tests/svg/SvgTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

using namespace platform::testing;

struct Corpus {
    const char* package;
    const char* folder;
    std::size_t sample; // files taken, evenly spread over the sorted list
};

constexpr Corpus kCorpora[] = {
    {"adwaita-icon-theme", "/usr/share/icons/Adwaita/scalable", 40},
    {"tango-icon-theme", "/usr/share/icons/Tango/scalable", 40},
    {"libwacom-common", "/usr/share/libwacom/layouts", 30},
    {"inkscape-tutorials", "/usr/share/inkscape/tutorials", 12},
    {"aisleriot", "/usr/share/aisleriot/cards", 2},
};

// Files that still render differently once saved, and why.
struct Exception {
    const char* file; // the end of its path
    const char* reason;
};
constexpr Exception kExceptions[] = {
    {"", ""}, // none so far
};

const char* exceptionFor(const std::string& file) {
    for (const Exception& e : kExceptions)
        if (*e.file && file.ends_with(e.file))
            return e.reason;
    return nullptr;
}

std::vector<std::filesystem::path> sampleOf(const Corpus& corpus) {
    std::vector<std::filesystem::path> all;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(corpus.folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (it->is_regular_file() && (p.extension() == ".svg" || p.extension() == ".svgz"))
            all.push_back(p);
    }
    std::sort(all.begin(), all.end());
    if (all.size() <= corpus.sample)
        return all;
    std::vector<std::filesystem::path> out;
    for (std::size_t i = 0; i < corpus.sample; ++i)
        out.push_back(all[i * all.size() / corpus.sample]);
    return out;
}

class SvgCorpusTest : public ::testing::TestWithParam<Corpus> {
protected:
    std::string saved(const std::string& svg, const std::string& name) {
        SvgOpened opened = readSvg(svg, name, measurer, testFonts());
        EXPECT_EQ(opened.error, "") << name;
        return opened.document ? svgText(*opened.document, testFonts()) : std::string();
    }

    FakeMeasurer measurer;
    ScratchFolder folder;
};

TEST_P(SvgCorpusTest, EveryFileOpensAndSavesAsItRenders) {
    const Corpus& corpus = GetParam();
    const std::vector<std::filesystem::path> files = sampleOf(corpus);
    ASSERT_FALSE(files.empty()) << corpus.folder << ": install the Debian package "
                                << corpus.package << " (make deps)";
    int n = 0;
    for (const std::filesystem::path& file : files) {
        SvgOpened opened = openSvg(file, measurer, testFonts());
        ASSERT_EQ(opened.error, "") << file;
        const std::string once = svgText(*opened.document, testFonts());
        EXPECT_EQ(saved(once, file.string()), once) << file << ": saved twice differs";

        const std::filesystem::path copy = folder.path() / (std::to_string(n++) + ".svg");
        std::ofstream(copy, std::ios::binary) << once;
        const auto before = svg_renders::render(file, folder.path() / "before.png");
        const auto after = svg_renders::render(copy, folder.path() / "after.png");
        if (!before)
            continue; // librsvg itself does not draw it: nothing to compare
        ASSERT_TRUE(after) << file << ": the saved copy does not render";
        const svg_renders::Difference d = svg_renders::compare(*before, *after);
        if (const char* reason = exceptionFor(file.string())) {
            RecordProperty(file.string(), reason);
            continue;
        }
        EXPECT_TRUE(d.sameSize) << file;
        EXPECT_LT(d.fraction(), 0.01)
            << file << ": " << d.differ << " of " << d.drawn << " drawn pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, SvgCorpusTest, ::testing::ValuesIn(kCorpora),
                         [](const ::testing::TestParamInfo<Corpus>& info) {
                             std::string name = info.param.package;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace platform
