#pragma once
// Renders of SVG files by librsvg's rsvg-convert, and how much two renders
// differ: what the tests of drawings kept whole compare.

#include <png.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace svg_renders {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The file drawn `width` pixels wide (its height keeps the page's
// proportions); nullopt when rsvg-convert fails. No shell: names are
// arguments as they are.
inline std::optional<Image> render(const std::filesystem::path& svg,
                                   const std::filesystem::path& png, int width = 300) {
    const std::string widthText = std::to_string(width), in = svg.string(), out = png.string();
    std::vector<char*> argv{const_cast<char*>("rsvg-convert"),
                            const_cast<char*>("-w"),
                            const_cast<char*>(widthText.c_str()),
                            const_cast<char*>("-o"),
                            const_cast<char*>(out.c_str()),
                            const_cast<char*>(in.c_str()),
                            nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, out.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Image result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr))
        return std::nullopt;
    return result;
}

struct Difference {
    std::size_t drawn = 0;  // pixels drawn in either image
    std::size_t differ = 0; // of those, the ones that differ visibly
    bool sameSize = true;
    double fraction() const { return drawn ? double(differ) / double(drawn) : 0; }
};

// A pixel differs when one of its components moves by more than `tolerance`
// (anti-aliasing rounds alike on both sides of a faithful copy).
inline Difference compare(const Image& a, const Image& b, int tolerance = 16) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.sameSize = false;
        return d;
    }
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        if (a.rgba[i + 3] == 0 && b.rgba[i + 3] == 0)
            continue;
        ++d.drawn;
        for (std::size_t k = 0; k < 4; ++k)
            if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > tolerance) {
                ++d.differ;
                break;
            }
    }
    return d;
}

} // namespace svg_renders
