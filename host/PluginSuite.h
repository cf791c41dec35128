#pragma once
// "AI Plugin Suite" 1004: the host's record of a plug-in: its name and the
// option bits that tell the host how to treat it.
//
// Every call on a plug-in the host did not load fails with kNoSuchObjectErr.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

// Option bits. The host keeps bits it does not know as they were set.
// Bit 2: keep the module loaded for the whole session (never unloaded to
// save memory; the stand-in host never unloads a module anyway).
inline constexpr int32 kPluginStaysLoadedOption = 1 << 2;

struct PluginSuite {
    static constexpr const char* kName = "AI Plugin Suite";
    static constexpr int32 kVersion = 1004;

    // A freshly loaded plug-in has options 0.
    virtual Err GetPluginOptions(PluginRef plugin, int32* options) const = 0;
    virtual Err SetPluginOptions(PluginRef plugin, int32 options) const = 0;
    // The name the host loaded the plug-in under (UTF-8).
    virtual Err GetPluginName(PluginRef plugin, std::string* name) const = 0;

protected:
    ~PluginSuite() = default;
};

} // namespace ai
