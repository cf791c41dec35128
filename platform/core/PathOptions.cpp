/*
 * Walks the arguments once, filling option paths and the plain word, and stops at the first fault
 * with a message; paths stored before it keep their values.
 */
#include "platform/core/PathOptions.h"

namespace platform {

std::string parsePathOptions(const std::vector<std::string>& args, std::size_t first,
                             std::span<const PathOption> options, std::filesystem::path& word,
                             const char* what) {
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (!word.empty())
                return std::string("one ") + what + " only (\"" + arg + "\")";
            word = arg;
            continue;
        }
        std::filesystem::path* slot = nullptr;
        for (const auto& [name, target] : options)
            if (arg == name)
                slot = target;
        if (!slot)
            return "unknown option " + arg;
        // The next argument is taken as the value even when it starts with "--".
        if (i + 1 == args.size() || args[i + 1].empty())
            return arg + " needs a value";
        // An empty path means not yet given, so the caller must pass the targets in empty.
        if (!slot->empty())
            return arg + " is given twice";
        *slot = args[++i];
    }
    return {};
}

} // namespace platform
