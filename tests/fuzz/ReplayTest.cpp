// The fuzz corpora replayed through the fuzz targets' bodies: the seeds, and
// every input a fuzzer once found a fault with (fuzz/regressions/), under the
// project's own builds and sanitizers.

#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name; // the folder of its inputs under fuzz/corpus and fuzz/regressions
    void (*body)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"svg", fuzz::svg},
    {"script", fuzz::script},
    {"preferences", fuzz::preferences},
    {"interface", fuzz::interfaceFile},
};

std::vector<fs::path> inputsOf(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(OVRETTES_SOURCE_DIR) / "fuzz" / kind / target;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryInputIsReadOrRefusedWithoutFault) {
    const std::vector<fs::path> inputs = inputsOf(GetParam().name);
    ASSERT_FALSE(inputs.empty()) << "no seed corpus for " << GetParam().name;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NO_THROW(GetParam().body(bytes.data(), bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
