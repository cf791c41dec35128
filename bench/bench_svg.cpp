// Opening and saving a large drawing made elsewhere (about 30 MB: groups,
// curves, gradients, clones and texts), beside librsvg's rsvg-convert
// rendering the same file, in the same run, so that their ratio shows on
// any machine. Both should grow linearly with the file.

#include "bench/RsvgConvert.h"
#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "tests/document/FakeMeasurer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// 30 × 1,048,576 = 31,457,280 bytes.
constexpr std::size_t kTargetBytes = 30u << 20;

// Builds the SVG text in memory from a fixed seed, so that the random sequence restarts
// identically on each call.
std::string largeDrawing() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    auto n = [&] {
        // The longest value, "1000.00", takes 8 bytes with its terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", coordinate(random));
        return std::string(text);
    };
    // The gradient and the motif are defined once; each block below refers to them by id, so that
    // opening must resolve many references to the same two elements.
    std::string svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"1000\" "
                      "height=\"1000\" viewBox=\"0 0 1000 1000\">\n<defs>"
                      "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#036\"/>"
                      "<stop offset=\"1\" stop-color=\"#9cf\"/></linearGradient>"
                      "<path id=\"motif\" d=\"M 0 0 L 10 0 L 5 8 Z\" fill=\"#c60\"/></defs>\n";
    // The size is tested only between blocks, so the last one is complete and the text ends
    // slightly above the target.
    for (int block = 0; svg.size() < kTargetBytes; ++block) {
        // The scale applies before the translation: coordinates of 0 … 1000 shrink to 0 … 100,
        // then move to the block's random place.
        svg += "<g id=\"b" + std::to_string(block) + "\" transform=\"translate(" + n() + " " + n() +
               ") scale(0.1)\">\n";
        // Eight paths of ten cubic curves each: 80 curves per block.
        for (int p = 0; p < 8; ++p) {
            svg +=
                "<path fill=\"none\" stroke=\"#333\" stroke-width=\"0.5\" d=\"M " + n() + " " + n();
            for (int c = 0; c < 10; ++c)
                svg += " C " + n() + " " + n() + " " + n() + " " + n() + " " + n() + " " + n();
            svg += "\"/>\n";
        }
        svg += "<rect x=\"" + n() + "\" y=\"" + n() +
               "\" width=\"40\" height=\"20\" "
               "fill=\"url(#g)\"/>\n<use xlink:href=\"#motif\" x=\"" +
               n() + "\" y=\"" + n() + "\"/>\n<text x=\"" + n() + "\" y=\"" + n() +
               "\" font-size=\"12\" font-family=\"DejaVu Sans\">Pièce " + std::to_string(block) +
               "</text>\n</g>\n";
    }
    return svg + "</svg>\n";
}

// The drawing, written once per run and removed at its end.
struct DrawingFile {
    // The process number keeps two simultaneous runs from writing, or removing, the same file.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("ovrettes-bench-" + std::to_string(::getpid()) + ".svg");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out.
    DrawingFile() { std::ofstream(path, std::ios::binary) << largeDrawing(); }
    ~DrawingFile() {
        // The overload taking an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

// Built on the first call, shared by the three benchmarks and destroyed at normal program exit,
// which removes the file.
const std::filesystem::path& drawingFile() {
    static const DrawingFile file;
    return file.path;
}

const platform::FontCatalog& fonts() {
    static const platform::FontCatalog catalog(OVRETTES_TEST_FONTS);
    return catalog;
}

void BM_OpenLargeDrawing(benchmark::State& state) {
    platform::testing::FakeMeasurer measurer;
    for (auto _ : state) {
        // The document is destroyed at the end of each pass, so its release counts in the measured
        // time as well.
        platform::SvgOpened opened = platform::openSvg(drawingFile(), measurer, fonts());
        if (!opened.document)
            throw std::runtime_error(opened.error);
        benchmark::DoNotOptimize(opened.document->layerCount());
    }
    // Iterations times file size lets the library report a throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(drawingFile())));
}

void BM_SaveLargeDrawing(benchmark::State& state) {
    platform::testing::FakeMeasurer measurer;
    // Opened once, before the timed loop, so that only the writing is measured.
    platform::SvgOpened opened = platform::openSvg(drawingFile(), measurer, fonts());
    if (!opened.document)
        throw std::runtime_error(opened.error);
    // The text is produced in memory: no disk write enters this figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::svgText(*opened.document, fonts()).size());
}

// rsvg-convert drawing the same file, into a PNG file.
void BM_RsvgConvertLargeDrawing(benchmark::State& state) {
    // Each pass includes starting the process, writing the PNG and removing it.
    for (auto _ : state)
        banc::rsvgConvert(drawingFile());
}

BENCHMARK(BM_OpenLargeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RsvgConvertLargeDrawing)->Unit(benchmark::kMillisecond);

} // namespace
