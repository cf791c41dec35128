// ovrettes-curseurs: draws the tool's twenty cursors on one PNG sheet so that
// the pictures can be checked by eye. The cursors are built exactly as the
// plug-in builds them, by CalculerCurseurs into the toolkit model; each one is
// shown enlarged on a mid-grey background (grey is transparent), its hot spot
// outlined in red and its name below.
//
//   ovrettes-curseurs SHEET.png [--police FONT.ttf]

#include "Source/Contexte.h"
#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/toolkit/ToolkitModel.h"
#include "views/Curseurs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each cursor pixel becomes a block of 8 × 8 sheet pixels, large enough for the two-pixel hot spot
// frame to leave 4 × 4 of the pixel's own colour inside it.
constexpr int kScale = 8;
constexpr int kColumns = 5;
constexpr int kCellWidth = 176; // the longest name at the label size
constexpr int kPadding = 16;
constexpr int kLabelSize = 12; // pixels
constexpr int kLabelHeight = 20;
constexpr int kPicture = kCoteCurseur * kScale;
constexpr int kCellHeight = kPadding + kPicture + kLabelHeight + kPadding;

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb kBackground{128, 128, 128}, kHotSpot{230, 0, 0}, kText{0, 0, 0};

class Sheet {
public:
    // Three bytes per pixel, all filled with one byte value: this gives the background only
    // because its r, g and b are equal. A tinted background would need a fill per channel. The
    // width is widened before the multiplication so that the product is not computed in int.
    Sheet(int width, int height)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * height * 3, kBackground.r) {}

    // Rows from the top; `coverage` 0 … 1 blends over what is there.
    void blend(int x, int y, Rgb c, double coverage = 1) {
        // Pixels off the sheet are dropped here, so fill and Font::draw pass their coordinates on
        // without clipping.
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
        // The difference is taken in int, so it may be negative, and 0.5 rounds to the nearest
        // level. Black text at level 128 over grey 128: 128 - 128 × 0.502 + 0.5 = 64.2, stored as
        // 64. A coverage outside 0 … 1 could leave the range of a byte.
        auto mix = [&](std::uint8_t below, std::uint8_t over) {
            return static_cast<std::uint8_t>(below + (over - below) * coverage + 0.5);
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
    }
    void fill(int x, int y, int width, int height, Rgb c) {
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i)
                blend(i, j, c);
    }

    // `error` is written only on failure and must not be null.
    bool write(const std::string& file, std::string* error) const {
        png_image image;
        // libpng's simplified interface wants the structure zeroed, then its version set, before
        // the call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width_);
        image.height = static_cast<png_uint_32>(height_);
        image.format = PNG_FORMAT_RGB;
        // The first 0 asks for no conversion to 8 bits, as the samples already are; the second is
        // the row stride, 0 meaning rows packed without gaps, as pixels_ holds them.
        if (png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr))
            return true;
        *error = image.message;
        return false;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Grey-level text through FreeType, at one pixel size.
class Font {
public:
    // Each handle goes to its owner as soon as it exists, so a throw at a later step still
    // releases what was opened before it.
    explicit Font(const std::string& file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType does not start");
        library_.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            throw std::runtime_error(file + ": not a font FreeType can read");
        face_.reset(face);
        // A width of 0 means the same as the height.
        if (FT_Set_Pixel_Sizes(face, 0, kLabelSize) != 0)
            throw std::runtime_error(file + ": no " + std::to_string(kLabelSize) + " px size");
    }

    // Sums the advances exactly as draw steps its pen, skipping the same characters that fail to
    // load, so that a text centred by this width really is centred. Advances are in 64ths of a
    // pixel: 448 >> 6 is 7.
    int width(const std::string& text) const {
        int w = 0;
        for (unsigned char ch : text)
            if (FT_Load_Char(face_.get(), ch, FT_LOAD_DEFAULT) == 0)
                w += static_cast<int>(face_->glyph->advance.x >> 6);
        return w;
    }

    void draw(Sheet& sheet, int x, int baseline, const std::string& text, Rgb colour) const {
        // Each byte is taken as one character code; unsigned char keeps bytes above 127 from
        // turning negative.
        for (unsigned char ch : text) {
            if (FT_Load_Char(face_.get(), ch, FT_LOAD_RENDER) != 0)
                continue;
            // The face has a single glyph slot, overwritten by each load: the bitmap and the
            // advance must be used before the next character.
            const FT_GlyphSlot g = face_->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    // Rows are `pitch` bytes apart, which can be more than the bitmap's width.
                    const std::uint8_t level = g->bitmap.buffer[row * g->bitmap.pitch + col];
                    if (level)
                        sheet.blend(x + g->bitmap_left + static_cast<int>(col),
                                    baseline - g->bitmap_top + static_cast<int>(row), colour,
                                    level / 255.0);
                }
            x += static_cast<int>(g->advance.x >> 6);
        }
    }

private:
    struct LibraryDeleter {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };
    struct FaceDeleter {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    // Members are destroyed in reverse order, so the face goes before its library. Swapping these
    // two would free the face after FT_Done_FreeType had already destroyed it.
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face_;
};

// One cursor in the cell whose top-left corner is (left, top).
void drawCursor(Sheet& sheet, const Font& font, const ui::Cursor& cursor, int left, int top) {
    // An image of another class throws std::bad_cast, which main reports like its other errors.
    const auto& image = dynamic_cast<const platform::ImageData&>(*cursor.image());
    const int x0 = left + (kCellWidth - kPicture) / 2;
    const int y0 = top + kPadding;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const platform::Rgba p = image.pixel(x, y);
            // Any alpha above 0 is drawn fully opaque. With 16 rows, image row 15 lands at y0 and
            // row 0 at y0 + 120.
            if (p.a > 0) // image rows go upwards, the sheet's downwards
                sheet.fill(x0 + x * kScale, y0 + (image.height() - 1 - y) * kScale, kScale, kScale,
                           {p.r, p.g, p.b});
        }
    // The hot spot is measured from the top, as the sheet is: a frame two
    // pixels wide around its enlarged pixel leaves the pixel's colour visible.
    const int hx = x0 + static_cast<int>(cursor.hotSpot().x) * kScale;
    const int hy = y0 + static_cast<int>(cursor.hotSpot().y) * kScale;
    sheet.fill(hx, hy, kScale, 2, kHotSpot);
    sheet.fill(hx, hy + kScale - 2, kScale, 2, kHotSpot);
    sheet.fill(hx, hy, 2, kScale, kHotSpot);
    sheet.fill(hx + kScale - 2, hy, 2, kScale, kHotSpot);

    const std::string& name = cursor.name();
    // The baseline lies 4 pixels above the bottom of the label strip, leaving room for descenders.
    font.draw(sheet, left + (kCellWidth - font.width(name)) / 2, y0 + kPicture + kLabelHeight - 4,
              name, kText);
}

// Exit status 2 marks a wrong command line, 1 a failure while drawing or writing.
int usage() {
    std::cerr << "usage: ovrettes-curseurs SHEET.png [--police FONT.ttf]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string output;
    std::string fontFile = OVRETTES_POLICE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A final --police without a font fails this test, then the next one because of its dash,
        // and so ends in usage. So does a second sheet name.
        if (arg == "--police" && i + 1 < argc)
            fontFile = argv[++i];
        else if (output.empty() && !arg.starts_with("-"))
            output = arg;
        else
            return usage();
    }
    if (output.empty())
        return usage();

    try {
        const Font font(fontFile);
        platform::Journal journal;
        platform::VirtualClock clock;
        // Declared before the context, which keeps pointers to its suites, so that it outlives the
        // context.
        platform::ToolkitModel toolkit(journal, clock, {});
        Contexte c;
        c.s.sUIDrawing = &toolkit.drawingSuite();
        c.s.sUICursor = &toolkit.cursorSuite();
        // Needs both suites set above, and must run before c.curseurs is read below.
        CalculerCurseurs(c);

        const auto pictures = DessinsCurseurs();
        const int count = static_cast<int>(pictures.size());
        // Rounds up so that a partly filled last row gets its space: 20 cursors give 24 / 5 = 4
        // rows, 21 give 5.
        const int rows = (count + kColumns - 1) / kColumns;
        Sheet sheet(kColumns * kCellWidth, rows * kCellHeight);
        for (int i = 0; i < count; ++i) {
            // `reference` is a pointer to member, selecting this picture's cursor within
            // c.curseurs. A null one stops the run before the sheet is written.
            const ui::Cursor* cursor = c.curseurs.*pictures[i].reference;
            if (!cursor)
                throw std::runtime_error(std::string(pictures[i].nom) + " was not built");
            // Cells fill row by row: cursor 7 goes to column 2 of row 1, at left 352.
            drawCursor(sheet, font, *cursor, (i % kColumns) * kCellWidth,
                       (i / kColumns) * kCellHeight);
        }
        std::string error;
        if (!sheet.write(output, &error))
            throw std::runtime_error(output + ": " + error);
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-curseurs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
