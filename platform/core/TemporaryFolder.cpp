/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "platform/core/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern =
        ((error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the six characters over the X's in place; on failure path_ stays empty and
    // the destructor removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

} // namespace platform
