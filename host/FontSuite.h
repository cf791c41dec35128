#pragma once
// "AI Font Suite" 1005: the host's font list, in a stable order by full name.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct FontSuite {
    static constexpr const char* kName = "AI Font Suite";
    static constexpr int32 kVersion = 1005;

    virtual Err CountFonts(int32* count) const = 0;
    // kBadParameterErr for an index outside 0 … count−1.
    virtual Err IndexFontList(int32 index, FontKey* font) const = 0;
    // The full name ("DejaVu Sans Bold"), zero-terminated and cut to fit maxLen bytes.
    virtual Err GetFullFontName(FontKey font, char* name, int32 maxLen) const = 0;
    // The text-engine font for a host font.
    virtual Err FontToTextFont(FontKey font, FontKey* textFont) const = 0;

protected:
    ~FontSuite() = default;
};

} // namespace ai
