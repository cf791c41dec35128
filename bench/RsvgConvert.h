#pragma once
// librsvg's rsvg-convert drawing an SVG file into a PNG beside it, as the
// benchmarks' yardstick: run in the same process run as what it is compared
// with, so that the ratio holds on any machine.

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace banc {

inline void rsvgConvert(const std::filesystem::path& svg) {
    const std::string in = svg.string(), out = in + ".png";
    std::vector<char*> argv{const_cast<char*>("rsvg-convert"), const_cast<char*>("-o"),
                            const_cast<char*>(out.c_str()), const_cast<char*>(in.c_str()), nullptr};
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("rsvg-convert failed");
    std::error_code ignored;
    std::filesystem::remove(out, ignored);
}

} // namespace banc
