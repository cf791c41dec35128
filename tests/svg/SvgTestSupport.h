#pragma once
// What the SVG tests share: the test fonts, a measurer, reading SVG text,
// scratch folders, and a comparison of two documents that goes beyond the dump
// (corner flags, dashes, paragraph features, user attributes…).

#include "platform/document/Dump.h"
#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace platform::testing {

inline const FontCatalog& testFonts() {
    static const FontCatalog fonts(OVRETTES_TEST_FONTS);
    return fonts;
}

inline FontNamer fontNamer() {
    return [](int index) {
        const FontEntry* f = testFonts().at(index);
        return f ? f->fullName : std::string("?");
    };
}

inline std::filesystem::path svgSamples() {
    return std::filesystem::path(OVRETTES_SOURCE_DIR) / "tests/svg/files";
}

// An SVG page of 100 × 100 user units, one unit a point: document v = 100 − y.
inline std::string page(const std::string& content) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
           "viewBox=\"0 0 100 100\">" +
           content + "</svg>";
}

// A fresh folder of this test and process under the system's temporary
// folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("ovrettes-svg-" + std::to_string(::getpid()) + "-" +
                 std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every field of every art and layer, in paint order.
void expectSameDocument(const Document& a, const Document& b);

} // namespace platform::testing
