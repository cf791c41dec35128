#pragma once
// A gesture script as the player takes it: its lines, the name its messages
// give it, and the folder its relative file names start from.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Script {
    std::string name;             // as messages name it: the path as given
    std::filesystem::path folder; // where `ouvrir` and `enregistrer` start
    std::vector<std::string> lines;
};

// Splits the text into lines (LF or CR LF); a leading byte-order mark is dropped.
Script scriptFromText(std::string name, std::string_view text, std::filesystem::path folder = {});
// Reads the file; ScriptError when it cannot be read.
Script readScript(const std::filesystem::path& file);

} // namespace platform
