#pragma once
// What poppler's pdfinfo and pdffonts say of a PDF file: whether it opens,
// its page count and page size, the fonts it embeds. No shell: names are
// arguments as they are.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace pdf_info {

// The standard output of `program file`; nullopt when it cannot run or
// fails (pdfinfo fails on a file that does not open as a PDF).
inline std::optional<std::string> outputOf(const char* program, const std::filesystem::path& file) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    const std::string name = file.string();
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(name.c_str()), nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    if (!spawned || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

struct Info {
    int pages = 0;
    double width = 0, height = 0; // of the first page, points
    std::string fonts;            // pdffonts' table
};

// nullopt when the file does not open as a PDF.
inline std::optional<Info> read(const std::filesystem::path& file) {
    const std::optional<std::string> info = outputOf("pdfinfo", file);
    if (!info)
        return std::nullopt;
    Info result;
    std::smatch m;
    if (std::regex_search(*info, m, std::regex("Pages: +([0-9]+)")))
        result.pages = std::stoi(m[1]);
    if (std::regex_search(*info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) {
        result.width = std::stod(m[1]);
        result.height = std::stod(m[2]);
    }
    result.fonts = outputOf("pdffonts", file).value_or("");
    return result;
}

} // namespace pdf_info
