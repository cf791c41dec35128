/*
 * Measures a line of text by shaping it at one pixel per font unit, keeping the result in ems and
 * scaling that to the size asked for. A measurement settles the font index, opens the face or
 * takes it from a map, shapes the line or takes it from a second map, then applies size and
 * tracking. Both maps are filled from const methods through the pointer to the implementation.
 */
#include "platform/text/FreeTypeMeasurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <utility>

namespace platform {

namespace {

struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct FontDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// An opened face, set to one pixel per font unit so that HarfBuzz's advances
// are exact font units; measurements then scale linearly to any size.
struct Face {
    std::unique_ptr<FT_FaceRec_, FaceDeleter> ft;
    std::unique_ptr<hb_font_t, FontDeleter> hb; // declared last: released first
    double unitsPerEm = 1;
};

// A shaped line, in ems.
struct Shaped {
    double advance = 0;
    int characters = 0;
};

// Past this many shaped lines the cache starts again, so that a long session
// does not keep every text it ever measured.
constexpr std::size_t kMaxShaped = 4096;

// Counts code points, not glyphs, by leaving out UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9
// and counts as 1.
int countCharacters(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

struct FreeTypeMeasurer::Impl {
    const FontCatalog& fonts;
    // Declared before the faces so that it is destroyed after them: FT_Done_FreeType also discards
    // the faces still open, and their own deleters would then release them again.
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library;
    std::map<int, Face> faces; // an entry without hb font could not be opened
    std::map<std::pair<std::string, int>, Shaped> shaped;

    const Face* face(int index);
    Shaped shape(const std::string& utf8, int index, const Face& f);
};

const Face* FreeTypeMeasurer::Impl::face(int index) {
    auto [it, added] = faces.try_emplace(index);
    Face& f = it->second;
    // A failed opening leaves its empty entry in the map, so the same font is not tried again on
    // each measurement.
    if (added && library) {
        const FontEntry* entry = fonts.at(index);
        FT_Face ft = nullptr;
        if (FT_New_Face(library.get(), entry->file.c_str(), entry->faceIndex, &ft) == 0) {
            f.ft.reset(ft);
            // With 1000 units per em the size is 64000 in 26.6 points, which at 72 dpi is 1000
            // pixels. Bitmap-only faces have no such units and are refused.
            if (FT_IS_SCALABLE(ft) && ft->units_per_EM > 0 &&
                FT_Set_Char_Size(ft, 0, FT_F26Dot6{ft->units_per_EM} * 64, 72, 72) == 0) {
                f.unitsPerEm = ft->units_per_EM;
                f.hb.reset(hb_ft_font_create_referenced(ft));
            }
        }
    }
    return f.hb ? &f : nullptr;
}

Shaped FreeTypeMeasurer::Impl::shape(const std::string& utf8, int index, const Face& f) {
    auto key = std::make_pair(utf8, index);
    // Size and tracking are not part of the key, since the kept advance is in ems and holds for
    // any of them.
    if (auto it = shaped.find(key); it != shaped.end())
        return it->second;
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    // Shaping needs a direction and script, which are taken here from the text itself.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(f.hb.get(), buffer.get(), nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
    double units = 0;
    for (unsigned int i = 0; i < count; ++i)
        units += pos[i].x_advance / 64.0; // 26.6 pixels, one pixel per font unit
    if (shaped.size() >= kMaxShaped)
        shaped.clear();
    Shaped s{units / f.unitsPerEm, countCharacters(utf8)};
    shaped.emplace(std::move(key), s);
    return s;
}

FreeTypeMeasurer::FreeTypeMeasurer(const FontCatalog& fonts) : impl_(new Impl{fonts, {}, {}, {}}) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0)
        impl_->library.reset(lib);
}

FreeTypeMeasurer::~FreeTypeMeasurer() = default;

int FreeTypeMeasurer::defaultFont() const {
    return impl_->fonts.fallback();
}

LineMetrics FreeTypeMeasurer::measure(const std::string& utf8, int fontIndex, double size,
                                      double tracking) const {
    if (impl_->fonts.size() == 0)
        return {};
    // The index is replaced before the lookup below, because face() uses the catalog entry without
    // a null check.
    if (!impl_->fonts.at(fontIndex))
        fontIndex = impl_->fonts.fallback();
    const Face* f = impl_->face(fontIndex);
    if (!f)
        return {};
    size = std::max(size, 0.0);
    const Shaped s = impl_->shape(utf8, fontIndex, *f);
    LineMetrics m;
    // At size 12, one character of 0.6 em with tracking 50 gives 12 × (0.6 + 0.05) = 7.8 points.
    m.width = size * (s.advance + s.characters * tracking / 1000.0);
    m.ascender = std::max(0.0, size * f->ft->ascender / f->unitsPerEm);
    // FreeType gives the descender as negative below the baseline, hence the change of sign.
    m.descender = std::max(0.0, -size * f->ft->descender / f->unitsPerEm);
    return m;
}

} // namespace platform
