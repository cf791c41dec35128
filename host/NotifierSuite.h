#pragma once
// "AI Notifier Suite" 1003: asking the host to tell the plug-in about events.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct NotifierSuite {
    static constexpr const char* kName = "AI Notifier Suite";
    static constexpr int32 kVersion = 1003;

    // Registers `plugin` for notifications of `type` (one of the kAI…Notifier
    // strings of Messages.h) under the owner name `name`. Each later event of
    // that type reaches the plug-in as "AI Notifier"/"AI Notify" with the
    // returned handle. Fails with kBadParameterErr on a null or empty name or type.
    virtual Err AddNotifier(PluginRef plugin, const char* name, const char* type,
                            NotifierHandle* notifier) const = 0;

protected:
    ~NotifierSuite() = default;
};

} // namespace ai
