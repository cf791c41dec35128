#include "platform/text/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace platform {

namespace {

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* os) const { FcObjectSetDestroy(os); }
};
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

std::string patternString(FcPattern* p, const char* object) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, 0, &s) != FcResultMatch || !s)
        return {};
    return reinterpret_cast<const char*>(s);
}

bool patternFlag(FcPattern* p, const char* object, bool absent) {
    FcBool b = FcFalse;
    if (FcPatternGetBool(p, object, 0, &b) != FcResultMatch)
        return absent;
    return b == FcTrue;
}

// Only outline faces the measurer can scale; the whole-font pattern of a
// variable font is left out since its named instances are listed one by one.
std::optional<FontEntry> entryFrom(FcPattern* p) {
    if (!patternFlag(p, FC_SCALABLE, false) || patternFlag(p, FC_VARIABLE, false))
        return std::nullopt;
    FontEntry e;
    e.file = patternString(p, FC_FILE);
    if (e.file.empty())
        return std::nullopt;
    int index = 0;
    if (FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch)
        e.faceIndex = index;
    e.fullName = patternString(p, FC_FULLNAME);
    if (e.fullName.empty()) {
        e.fullName = patternString(p, FC_FAMILY);
        std::string style = patternString(p, FC_STYLE);
        if (!style.empty())
            e.fullName += (e.fullName.empty() ? "" : " ") + style;
    }
    if (e.fullName.empty())
        e.fullName = e.file.stem().string();
    return e;
}

void addAll(FcFontSet* set, std::vector<FontEntry>& out) {
    if (!set)
        return;
    for (int i = 0; i < set->nfont; ++i) {
        if (std::optional<FontEntry> e = entryFrom(set->fonts[i]))
            out.push_back(std::move(*e));
    }
}

std::vector<FontEntry> systemFonts() {
    std::vector<FontEntry> out;
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config)
        return out;
    std::unique_ptr<FcPattern, PatternDeleter> all(FcPatternCreate());
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FULLNAME, FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_SCALABLE, FC_VARIABLE, nullptr));
    FontSetPtr set(FcFontList(config.get(), all.get(), objects.get()));
    addAll(set.get(), out);
    return out;
}

// Queries each file with FreeType through fontconfig's own reader, so that a
// font has the same name in both kinds of list.
std::vector<FontEntry> folderFonts(const std::filesystem::path& folder) {
    std::vector<FontEntry> out;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (!item.is_regular_file(ec))
            continue;
        FontSetPtr set(FcFontSetCreate());
        const std::string file = item.path().string();
        // Face −1: every face and named instance of the file.
        FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.c_str()),
                           static_cast<unsigned>(-1), nullptr, nullptr, set.get());
        addAll(set.get(), out);
    }
    return out;
}

} // namespace

FontCatalog::FontCatalog(const std::filesystem::path& folder)
    : fonts_(folder.empty() ? systemFonts() : folderFonts(folder)) {
    std::sort(fonts_.begin(), fonts_.end(), [](const FontEntry& a, const FontEntry& b) {
        return std::tie(a.fullName, a.file, a.faceIndex) <
               std::tie(b.fullName, b.file, b.faceIndex);
    });
}

const FontEntry* FontCatalog::at(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    return &fonts_[static_cast<std::size_t>(index)];
}

int FontCatalog::indexOf(const std::string& fullName) const {
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const FontEntry& e) { return e.fullName == fullName; });
    return it == fonts_.end() ? -1 : static_cast<int>(it - fonts_.begin());
}

} // namespace platform
