// The module's entry: creates the plug-in object at "Startup", keeps it in
// the message's globals, frees it at "Shutdown", and turns exceptions and the
// unhandled-message answer into result codes.

#include "host/Plugin.h"

#include <cstring>
#include <new>

namespace {

bool is(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

using namespace ai;

// The module's only exported symbol.
extern "C" __attribute__((visibility("default"))) Err
PluginMain(const char* caller, const char* selector, void* message) {
    if (!message)
        return kBadParameterErr;
    // Works for every record type because each begins with its MessageData.
    auto* data = static_cast<MessageData*>(message);
    auto* plugin = static_cast<Plugin*>(data->globals);
    Err error = kNoErr;
    try {
        if (is(caller, kSPInterfaceCaller) && is(selector, kSPStartupSelector)) {
            // Drops whatever globals held, so an AllocatePlugin that reports success without
            // setting the pointer is caught below.
            plugin = nullptr;
            error = AllocatePlugin(data->self, &plugin);
            if (error == kNoErr && plugin) {
                data->globals = plugin;
                error = plugin->StartupPlugin(static_cast<InterfaceMessage*>(message));
                if (error != kNoErr) {
                    // Releases the suites acquired before the failure. Its result is ignored so
                    // that the host receives the startup error.
                    plugin->ShutdownPlugin(static_cast<InterfaceMessage*>(message));
                    delete plugin;
                    data->globals = nullptr;
                }
            } else if (error == kNoErr) {
                error = kOutOfMemoryErr;
            }
            return error;
        }
        // Every message except startup needs the object that startup stored.
        if (!plugin)
            return kBadParameterErr;
        if (is(caller, kSPInterfaceCaller) && is(selector, kSPShutdownSelector)) {
            // The object is deleted even if this returns an error, which is still passed to the
            // host.
            error = plugin->ShutdownPlugin(static_cast<InterfaceMessage*>(message));
            delete plugin;
            data->globals = nullptr;
            return error;
        }
        if (is(caller, kSPAccessCaller) && is(selector, kSPReloadSelector)) {
            // Runs before any virtual call on the object, whose dispatch table may have moved with
            // the module.
            FixupReload(plugin);
            return kNoErr;
        }
        // The object stays alive in globals, ready for a later reload.
        if (is(caller, kSPAccessCaller) && is(selector, kSPUnloadSelector))
            return kNoErr;
        error = plugin->Message(caller, selector, message);
        // For example, "AI Menu" with an unknown selector comes back from the base's Dispatch as
        // kUnhandledMsgErr, is logged, and reaches the host as kNoErr.
        if (error == kUnhandledMsgErr) {
            plugin->LogUnhandled(caller, selector);
            error = kNoErr;
        }
    } catch (const ai::Error& e) {
        // Exceptions end here as result codes, since the host calls through a C interface and
        // expects an Err.
        error = e.code();
    } catch (const std::bad_alloc&) {
        error = kOutOfMemoryErr;
    } catch (...) {
        error = kCantHappenErr;
    }
    return error;
}
