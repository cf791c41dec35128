/*
 * Stores pictures as tightly packed RGBA rows from the top, while pixel access counts y from the
 * bottom and converts on each call. Loading a PNG checks the size in its header before allocating,
 * then lets libpng write straight into the new image's buffer.
 */
#include "platform/toolkit/Image.h"

#include <png.h>

#include <cstring>

namespace platform {

// The width is widened first so that the product is computed in std::size_t; the sides must not be
// negative.
ImageData::ImageData(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

Rgba ImageData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    // The row is flipped here: in an image 8 wide and 10 high, pixel (2, 0) is in stored row 9, at
    // byte (9 × 8 + 2) × 4 = 296.
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void ImageData::setPixel(int x, int y, Rgba value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

std::unique_ptr<ImageData> loadPng(const std::filesystem::path& file, std::string* error) {
    // libpng's simplified API: it converts every PNG format to RGBA and
    // reports failures without longjmp through our frames.
    png_image image;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const std::string& why) -> std::unique_ptr<ImageData> {
        if (error)
            *error = file.string() + ": " + why;
        // Releases what libpng holds after a header that was read but refused; it does nothing
        // when there is nothing to release.
        png_image_free(&image);
        return nullptr;
    };
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return fail(image.message);
    // The header alone may claim any size: the pixels are not made for it.
    constexpr png_uint_32 kSide = kMaxImageSide;
    if (image.width > kSide || image.height > kSide)
        return fail("the image is " + std::to_string(image.width) + " × " +
                    std::to_string(image.height) + " pixels, more than the " +
                    std::to_string(kMaxImageSide) + " × " + std::to_string(kMaxImageSide) +
                    " the toolkit takes");
    // Set between the two reading calls: the first fills in the file's own format, the second
    // converts to the one found here.
    image.format = PNG_FORMAT_RGBA;
    auto data =
        std::make_unique<ImageData>(file.filename().string(), int(image.width), int(image.height));
    // A row stride of 0 means rows without padding, top row first, which is the layout of the
    // buffer.
    if (!png_image_finish_read(&image, nullptr, data->rgba().data(), 0, nullptr))
        return fail(image.message);
    return data;
}

} // namespace platform
