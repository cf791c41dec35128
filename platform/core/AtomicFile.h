#pragma once
// Replacing a file so that a reader sees either the old content or the whole
// new one, never a part: a temporary file beside it, synced, renamed over it.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Returns an empty string when written, else the reason (the system's
// message); the old file is then untouched and no temporary file is left.
// A symbolic link is written through: its target is replaced, the link
// stays. Temporary files of `file` that interrupted saves left (named
// FILE.tmp-DIGITS, held locked by no save under way) are removed.
// The new file keeps the old one's permissions; a file made anew gets
// `newFileMode` less the process's umask.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                unsigned newFileMode = 0666);

} // namespace platform
