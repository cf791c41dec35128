#pragma once
// The host's font list: every outline font fontconfig finds, or only the font
// files of one folder (the `--polices DIR` setting), sorted by full name so
// that a font keeps its index from one run to the next.

#include <filesystem>
#include <string>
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

private:
    std::vector<FontEntry> fonts_;
};

} // namespace platform
