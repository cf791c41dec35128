#pragma once
// How the shell's services reach a plug-in. They build the message record
// (menu, tool, notifier, annotator) and hand it here; the host's composition
// knows the loaded modules, fills the record's MessageData (basic suite,
// plug-in reference, globals) and calls the plug-in's entry.
//
// Some messages follow from a plug-in's own suite call (a tool it makes
// current gets "AI Select"), so they arrive while that plug-in is still in
// one of its handlers; the composition delivers them at once or queues them.

#include "host/Handles.h"
#include "host/Types.h"

namespace platform {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // `message` starts with an ai::MessageData. Returns the plug-in's result,
    // or kNoSuchObjectErr when `plugin` is not loaded.
    virtual ai::Err send(ai::PluginRef plugin, const char* caller, const char* selector,
                         void* message) = 0;
};

} // namespace platform
