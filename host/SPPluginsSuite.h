#pragma once
// "SP Plug-ins Suite" 4: what the host knows of a loaded plug-in's module.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

struct SPPluginsSuite {
    static constexpr const char* kName = "SP Plug-ins Suite";
    static constexpr int32 kVersion = 4;

    // The absolute path of the module file the plug-in was loaded from.
    // kNoSuchObjectErr for a plug-in the host did not load.
    virtual Err GetPluginFilePath(PluginRef plugin, std::string* path) const = 0;

protected:
    ~SPPluginsSuite() = default;
};

} // namespace ai
