/*
 * Turns a script file or a text into the lines the player runs. readScript takes the bytes whole
 * and passes them to scriptFromText, which cuts them; blank lines keep their place, so a line's
 * index plus one is its number in messages.
 */
#include "platform/script/Script.h"

#include "platform/script/Tokenizer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

Script scriptFromText(std::string name, std::string_view text, std::filesystem::path folder) {
    Script script{std::move(name), std::move(folder), {}};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        script.lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return script;
}

Script readScript(const std::filesystem::path& file) {
    std::error_code ignored;
    // Asked first, since on some platforms a folder opens as a stream and fails only when read.
    if (std::filesystem::is_directory(file, ignored))
        throw ScriptError("cannot read " + file.string() + ": it is a folder");
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ScriptError("cannot read " + file.string() + ": " +
                          (errno ? std::strerror(errno) : "cannot open"));
    std::ostringstream text;
    text << in.rdbuf();
    return scriptFromText(file.string(), text.str(), file.parent_path());
}

} // namespace platform
