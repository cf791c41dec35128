/*
 * Builds a sorted list of scalable fonts and answers lookups in it by position, full name or
 * generic family. The fonts come either from the system's fontconfig configuration or from
 * scanning one folder with FreeType; both routes end as a set of fontconfig patterns that addAll()
 * turns into entries. The constructor fills and sorts the list, so an index is a position in that
 * sorted order. Generic families are resolved on first request by fontconfig matching, against the
 * configuration or set that source_ keeps, and the answer is cached.
 */
#include "platform/text/FontCatalog.h"

// FreeType first: fontconfig's FreeType header needs its types.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fontconfig/fontconfig.h>

#include <fontconfig/fcfreetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <tuple>

namespace platform {

namespace {

// The deleters let unique_ptr release library objects through the library's own destroy functions,
// which also covers the early returns below.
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
struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

std::string patternString(FcPattern* p, const char* object) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, 0, &s) != FcResultMatch || !s)
        return {};
    return reinterpret_cast<const char*>(s);
}

int patternIndex(FcPattern* p) {
    int index = 0;
    return FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
}

// A property missing from the pattern gives the caller's default instead of an error.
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
    e.faceIndex = patternIndex(p);
    e.fullName = patternString(p, FC_FULLNAME);
    if (e.fullName.empty()) {
        // Without a full name, family and style are joined: "Foo" and "Bold" give "Foo Bold". The
        // space is dropped when the family is empty, and the file's stem is the last resort.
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

// A file mapped into memory, so that FreeType reads every face of it from
// one opening.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        // An empty file is refused here because mmap fails on a zero length. Every failure leaves
        // data_ null, which scanFile() tests through bytes().
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE,
                              fd, 0);
            if (at != MAP_FAILED) {
                data_ = at;
                size_ = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_)
            ::munmap(data_, size_);
    }
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const FT_Byte* bytes() const { return static_cast<const FT_Byte*>(data_); }
    FT_Long size() const { return static_cast<FT_Long>(size_); }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// Every face and named instance of the file, as fontconfig describes them.
void scanFile(FT_Library library, const std::filesystem::path& file, FcFontSet* into) {
    // Declared before any face, so it is destroyed after them: FreeType reads from this memory for
    // as long as a face is open.
    const MappedFile mapped(file);
    if (!mapped.bytes())
        return;
    const std::string name = file.string();
    // Opens one face and adds its pattern to the set. Null means FreeType could not open it; a
    // face that fontconfig cannot describe is still returned, so its instances can be counted.
    auto query = [&](FT_Long id) -> FacePtr {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, mapped.bytes(), mapped.size(), id, &face) != 0)
            return nullptr;
        FacePtr owned(face);
        if (FcPattern* p = FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(name.c_str()),
                                               static_cast<unsigned>(id), nullptr))
            if (!FcFontSetAdd(into, p))
                FcPatternDestroy(p);
        return owned;
    };
    // Face 0 is opened first to learn how many faces there are, then moved into the loop, since
    // querying it again would add its pattern twice.
    FacePtr first = query(0);
    if (!first)
        return;
    const FT_Long faces = first->num_faces;
    for (FT_Long i = 0; i < faces; ++i) {
        FacePtr face = i == 0 ? std::move(first) : query(i);
        if (!face)
            continue;
        // FreeType keeps the number of named instances in the upper 16 bits of style_flags.
        const FT_Long instances = face->style_flags >> 16;
        // The instance number goes above the face index, counted from 1 because 0 there means no
        // instance: instance 2 of face 1 is (2 << 16) | 1 = 131073. The returned face closes at
        // once, as only the added pattern matters.
        for (FT_Long n = 1; n <= instances; ++n)
            query((n << 16) | i);
    }
}

// The listed font fontconfig's rules choose for a family: −1 when the
// chosen font is not in the list.
int chosen(FcConfig* config, FcFontSet* among, const char* family,
           const std::vector<FontEntry>& fonts) {
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
    if (!pattern)
        return -1;
    // Both substitutions must come before matching: the first applies the configuration's rules,
    // such as aliases for generic names, and the second fills in defaults.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // With a set, only its fonts compete; without one, the configuration's own fonts do.
    PatternPtr match(among ? FcFontSetMatch(config, &among, 1, pattern.get(), &result)
                           : FcFontMatch(config, pattern.get(), &result));
    if (!match)
        return -1;
    const std::filesystem::path file = patternString(match.get(), FC_FILE);
    const int face = patternIndex(match.get());
    // The match is a newly made pattern, so it is recognised by file and face index together; the
    // file alone would confuse the faces of a collection.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].file == file && fonts[i].faceIndex == face)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// The system's configuration with its fonts, or a folder's scanned faces.
struct FontCatalog::Source {
    // Set only for the system's fonts; when null, generics() loads the rules itself.
    ConfigPtr config;
    FontSetPtr set;
};

FontCatalog::FontCatalog(const std::filesystem::path& folder)
    : source_(std::make_shared<Source>()) {
    if (folder.empty()) {
        source_->config.reset(FcInitLoadConfigAndFonts());
        if (!source_->config)
            return;
        PatternPtr all(FcPatternCreate());
        std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
            FcObjectSetBuild(FC_FULLNAME, FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_SCALABLE,
                             FC_VARIABLE, nullptr));
        // The temporary set lasts until addAll() has returned, by which time the entries hold
        // their own strings.
        addAll(FontSetPtr(FcFontList(source_->config.get(), all.get(), objects.get())).get(),
               fonts_);
    } else {
        source_->set.reset(FcFontSetCreate());
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            return;
        // Released at the end of this block, after scanFile() has closed its faces.
        const std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(lib);
        std::error_code ec;
        // Subfolders are not entered. A folder that cannot be opened yields no items, because the
        // error goes to ec.
        for (const auto& item : std::filesystem::directory_iterator(folder, ec))
            if (item.is_regular_file(ec))
                scanFile(lib, item.path(), source_->set.get());
        addAll(source_->set.get(), fonts_);
    }
    // File and face index break ties between equal names, so the order does not depend on how the
    // fonts were enumerated.
    std::sort(fonts_.begin(), fonts_.end(), [](const FontEntry& a, const FontEntry& b) {
        return std::tie(a.fullName, a.file, a.faceIndex) <
               std::tie(b.fullName, b.file, b.faceIndex);
    });
}

const std::array<int, 3>& FontCatalog::generics() const {
    if (generics_)
        return *generics_;
    std::array<int, 3> found{0, 0, 0};
    // A folder's fonts are chosen among by the system's rules alone.
    ConfigPtr rules;
    FcConfig* config = source_->config.get();
    if (!config && !fonts_.empty()) {
        // Loads the rules without the system's fonts; the folder's set supplies the candidates.
        rules.reset(FcInitLoadConfig());
        config = rules.get();
    }
    if (config) {
        const int sans = chosen(config, source_->set.get(), "sans-serif", fonts_);
        const int serif = chosen(config, source_->set.get(), "serif", fonts_);
        const int mono = chosen(config, source_->set.get(), "monospace", fonts_);
        // A missing sans-serif becomes the first font, and the other two fall back to it: results
        // 4, −1 and 7 are stored as 4, 4 and 7.
        found[0] = std::max(sans, 0);
        found[1] = serif < 0 ? found[0] : serif;
        found[2] = mono < 0 ? found[0] : mono;
    }
    return generics_.emplace(found);
}

// Gives 0 even when the list is empty.
int FontCatalog::fallback() const {
    return generics()[0];
}

const FontEntry* FontCatalog::at(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    return &fonts_[static_cast<std::size_t>(index)];
}

// When several entries share a name, the first in sorted order is returned.
int FontCatalog::indexOf(const std::string& fullName) const {
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const FontEntry& e) { return e.fullName == fullName; });
    return it == fonts_.end() ? -1 : static_cast<int>(it - fonts_.begin());
}

int FontCatalog::generic(std::string_view family) const {
    // Only the family is lowercased, so the names compared must be lower case already. Lengths
    // must agree too: "Serif" matches, "Sans" does not.
    auto is = [&](std::string_view name) {
        return std::equal(
            family.begin(), family.end(), name.begin(), name.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    // Checked first because generics() would answer 0 for an empty list.
    if (fonts_.empty())
        return -1;
    // The order must match the slots filled by generics().
    const char* const names[] = {"sans-serif", "serif", "monospace"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (is(names[i]))
            return generics()[i];
    return -1;
}

} // namespace platform
