#pragma once
// The host's font list: every outline font fontconfig finds, or only the font
// files of one folder (the `--polices DIR` setting), sorted by full name so
// that a font keeps its index from one run to the next. Each file of a folder
// is read once, by one FreeType scan of its faces.
//
// The host's default font, used for new text and for any font it lacks, is
// the one fontconfig chooses for "sans-serif" among the listed fonts; the
// generic families "serif" and "monospace" are chosen the same way. The
// choice reads fontconfig's rules, which takes longer than scanning a folder
// of fonts, so it is made when first asked for.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontEntry {
    std::string fullName; // "DejaVu Sans Bold", UTF-8
    std::filesystem::path file;
    int faceIndex = 0; // as FreeType opens it (named instances in the high 16 bits)
};

class FontCatalog {
public:
    // An empty folder means every font fontconfig finds. Files of the folder
    // that are not fonts are skipped; its subfolders are not searched.
    explicit FontCatalog(const std::filesystem::path& folder = {});

    const std::vector<FontEntry>& fonts() const { return fonts_; }
    int size() const { return static_cast<int>(fonts_.size()); }
    // Null for an index outside 0 … size()−1.
    const FontEntry* at(int index) const;
    // The index of the first font of that full name, or −1.
    int indexOf(const std::string& fullName) const;

    // The font for "sans-serif"; 0 for an empty list.
    int fallback() const;
    // The font for a generic family ("sans-serif", "serif", "monospace"; any
    // case), or −1 for another name.
    int generic(std::string_view family) const;

private:
    struct Source; // what fontconfig chooses among
    const std::array<int, 3>& generics() const;

    std::vector<FontEntry> fonts_;
    std::shared_ptr<Source> source_;
    // The fonts of "sans-serif", "serif" and "monospace", once chosen.
    mutable std::optional<std::array<int, 3>> generics_;
};

} // namespace platform
