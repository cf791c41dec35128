#pragma once
// Images of the toolkit model: 8-bit RGBA pixels, read from PNG files with
// libpng or created empty for the plug-in to paint (cursor pictures).

#include "host/ui/Drawing.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class ImageData final : public ui::Image {
public:
    ImageData(std::string name, int width, int height); // transparent
    virtual ~ImageData() = default;

    const std::string& name() const override { return name_; }
    ui::Size size() const override { return {double(width_), double(height_)}; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Image coordinates: origin at the bottom-left pixel, y upwards. Outside
    // the image a pixel reads transparent and writes nowhere.
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba value);
    // Rows from the top, 4 bytes a pixel, as PNG stores them.
    std::vector<std::uint8_t>& rgba() { return rgba_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

// The largest width and height of an image, read or created.
inline constexpr int kMaxImageSide = 4096;

// Reads any PNG (palette, grey, 16-bit, with or without alpha) as RGBA.
// Null with *error set when the file is missing, not a readable PNG, or
// wider or taller than kMaxImageSide.
std::unique_ptr<ImageData> loadPng(const std::filesystem::path& file, std::string* error);

} // namespace platform
