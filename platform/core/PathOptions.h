#pragma once
// The host programs' command lines: `--name VALUE` options that each name a
// file or folder, and at most one plain word (the script or the document).

#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using PathOption = std::pair<const char*, std::filesystem::path*>;

// Reads args[first…] into the options' paths and `word`; `what` names the
// plain word in messages ("script"). Returns the reason the words are not a
// command line, empty when they are one.
std::string parsePathOptions(const std::vector<std::string>& args, std::size_t first,
                             std::span<const PathOption> options, std::filesystem::path& word,
                             const char* what);

} // namespace platform
