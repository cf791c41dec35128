// Fuzz target for the SVG reader: any bytes either open as a document or are
// refused with a message, without a crash, a leak or undefined behaviour.
//
// Not part of the build. With clang, from the source folder:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//       fuzz/fuzz_svg.cpp platform/svg/*.cpp platform/document/*.cpp \
//       platform/text/*.cpp platform/core/*.cpp -lpugixml \
//       $(pkg-config --cflags --libs freetype2 harfbuzz fontconfig) -o fuzz_svg
//   ./fuzz_svg -max_len=65536 tests/svg/files
// (the sample files make a good starting corpus).

#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/TextMeasurer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class ZeroMeasurer final : public platform::TextMeasurer {
public:
    platform::LineMetrics measure(const std::string&, int, double, double) const override {
        return {};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read once: the font names are what the reader looks fonts up by.
    static const platform::FontCatalog fonts("/usr/share/fonts/truetype/dejavu");
    const ZeroMeasurer measurer;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::SvgOpened opened = platform::readSvg(text, "fuzz.svg", measurer, fonts);
    if (opened.document)
        (void)platform::svgText(*opened.document, fonts);
    return 0;
}
