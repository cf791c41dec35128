#pragma once
// "SP Access Suite" 3: the plug-in's own files. Every loaded plug-in has a
// resource folder (its bundle: the interface file, images, sounds) that the
// host learnt when it loaded the module.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

struct SPAccessSuite {
    static constexpr const char* kName = "SP Access Suite";
    static constexpr int32 kVersion = 3;

    // The folder as an absolute path without a trailing slash. kNoSuchObjectErr
    // for a plug-in the host did not load.
    virtual Err GetPluginResourceFolder(PluginRef plugin, std::string* folder) const = 0;
    // The path of the regular file `name` (a path relative to the folder, e.g.
    // "Pop.aiff"). kNotFoundErr, with *path emptied, when there is no such file.
    virtual Err GetPluginResourcePath(PluginRef plugin, const char* name,
                                      std::string* path) const = 0;

protected:
    ~SPAccessSuite() = default;
};

} // namespace ai
