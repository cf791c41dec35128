#pragma once
// The plug-in base: turns the entry's (caller, selector, message) triples into
// calls of virtual handlers, acquires the suites the plug-in lists, and
// reports failures.
//
// The module defines AllocatePlugin and FixupReload; PluginMain (PluginMain.cpp)
// creates the object at "Startup", keeps it in MessageData::globals, hands
// every other message to Message and frees the object at "Shutdown".

#include "host/Messages.h"

#include <string>
#include <vector>

namespace ai {

struct NotifierSuite;
struct DebugSuite;
struct UserSuite;

// One suite the plug-in needs: acquired at startup into *slot.
struct SuiteEntry {
    const char* name;
    int32 version;
    const void** slot;
};

class Plugin {
public:
    Plugin(PluginRef ref, const char* name);
    virtual ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Handlers, in slot order. Each returns a result code; the defaults answer
    // kUnhandledMsgErr except StartupPlugin and ShutdownPlugin.
    virtual Err StartupPlugin(InterfaceMessage* message);
    virtual Err ShutdownPlugin(InterfaceMessage* message);
    virtual Err PostStartupPlugin();
    virtual Err Message(const char* caller, const char* selector, void* message);
    virtual Err Notify(NotifierMessage* message);
    virtual Err GoMenuItem(MenuMessage* message);
    virtual Err UpdateMenuItem(MenuMessage* message);
    virtual Err EditTool(ToolMessage* message);
    virtual Err TrackToolCursor(ToolMessage* message);
    virtual Err ToolMouseDown(ToolMessage* message);
    virtual Err ToolMouseDrag(ToolMessage* message);
    virtual Err ToolMouseUp(ToolMessage* message);
    virtual Err SelectTool(ToolMessage* message);
    virtual Err DeselectTool(ToolMessage* message);

    // Shows a non-zero result to the user through the host's error alert.
    virtual void ReportError(Err error, const char* caller, const char* selector, void* message);

    PluginRef GetPluginRef() const { return ref_; }
    const std::string& GetPluginName() const { return name_; }
    BasicSuite* Basic() const { return basic_; }
    NotifierHandle AppStartedNotifier() const { return appStartedNotifier_; }

    // Logs "Warning: Unhandled plugin message: …" through the host's log.
    void LogUnhandled(const char* caller, const char* selector) const;

protected:
    // The suites to acquire at startup, beyond those the base needs itself.
    virtual std::vector<SuiteEntry> Suites() { return {}; }

    // The base's dispatch by caller and selector; derived classes extend Message
    // and call this for everything else. A message no handler takes is answered
    // with kUnhandledMsgErr, which PluginMain logs and turns into success.
    Err Dispatch(const char* caller, const char* selector, void* message);

private:
    Err AcquireSuites();
    void ReleaseSuites();

    PluginRef ref_;
    std::string name_;
    BasicSuite* basic_ = nullptr;
    const NotifierSuite* notifier_ = nullptr;
    const DebugSuite* debug_ = nullptr;
    const UserSuite* user_ = nullptr;
    std::vector<SuiteEntry> acquired_;
    NotifierHandle appStartedNotifier_ = nullptr;
};

} // namespace ai

// Defined by the module: create the plug-in object, and restore it after the
// host reloaded the module (its dispatch table may have moved).
ai::Err AllocatePlugin(ai::PluginRef ref, ai::Plugin** plugin);
void FixupReload(ai::Plugin* plugin);
