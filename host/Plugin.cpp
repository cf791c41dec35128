/*
 * Runs a plug-in's life between startup and shutdown and routes each host message to one virtual
 * handler. StartupPlugin must come first: it stores the host's basic suite, through which the
 * other suites are acquired, then registers the notifier whose handle Dispatch later compares.
 * From then on messages go through Message to Dispatch, which picks the record type from the
 * caller and the handler from the selector. ShutdownPlugin gives back what startup acquired, also
 * after a startup that stopped halfway.
 */
#include "host/Plugin.h"

#include "host/DebugSuite.h"
#include "host/NotifierSuite.h"
#include "host/UserSuite.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace ai {

namespace {

// A null on either side never matches, so a null caller or selector ends as unhandled instead of
// reaching strcmp.
bool is(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

// A null name becomes an empty one, because std::string cannot be built from null.
Plugin::Plugin(PluginRef ref, const char* name) : ref_(ref), name_(name ? name : "") {}

Plugin::~Plugin() = default;

Err Plugin::AcquireSuites() {
    // The base's own suites come before the derived class's, so they are also the last to be
    // released.
    std::vector<SuiteEntry> wanted = {
        {NotifierSuite::kName, NotifierSuite::kVersion, reinterpret_cast<const void**>(&notifier_)},
        {DebugSuite::kName, DebugSuite::kVersion, reinterpret_cast<const void**>(&debug_)},
        {UserSuite::kName, UserSuite::kVersion, reinterpret_cast<const void**>(&user_)},
    };
    for (const SuiteEntry& e : Suites())
        wanted.push_back(e);
    for (const SuiteEntry& e : wanted) {
        *e.slot = nullptr;
        Err err = basic_->AcquireSuite(e.name, e.version, e.slot);
        if (err != kNoErr)
            return err;
        // Recorded only after success, so ReleaseSuites returns exactly what was acquired: if the
        // fourth entry fails, three are released.
        acquired_.push_back(e);
    }
    return kNoErr;
}

void Plugin::ReleaseSuites() {
    // Without a basic suite nothing was acquired, as when shutdown comes before startup.
    if (!basic_)
        return;
    for (auto it = acquired_.rbegin(); it != acquired_.rend(); ++it) {
        basic_->ReleaseSuite(it->name, it->version);
        *it->slot = nullptr;
    }
    // Emptying the list makes a second call harmless.
    acquired_.clear();
}

Err Plugin::StartupPlugin(InterfaceMessage* message) {
    basic_ = message->d.basic;
    // A failure leaves the earlier suites held; PluginMain then calls ShutdownPlugin, which
    // releases them.
    if (Err e = AcquireSuites())
        return e;
    char notifierName[256];
    // A long plug-in name is cut so that the text fits in 255 bytes plus the terminator.
    std::snprintf(notifierName, sizeof notifierName, "%s App Started Notifier", name_.c_str());
    return notifier_->AddNotifier(ref_, notifierName, kAIApplicationStartedNotifier,
                                  &appStartedNotifier_);
}

Err Plugin::ShutdownPlugin(InterfaceMessage*) {
    ReleaseSuites();
    return kNoErr;
}

Err Plugin::PostStartupPlugin() {
    return kNoErr;
}
Err Plugin::Notify(NotifierMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::GoMenuItem(MenuMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::UpdateMenuItem(MenuMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::EditTool(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::TrackToolCursor(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::ToolMouseDown(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::ToolMouseDrag(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::ToolMouseUp(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::SelectTool(ToolMessage*) {
    return kUnhandledMsgErr;
}
Err Plugin::DeselectTool(ToolMessage*) {
    return kUnhandledMsgErr;
}

Err Plugin::Message(const char* caller, const char* selector, void* message) {
    return Dispatch(caller, selector, message);
}

Err Plugin::Dispatch(const char* caller, const char* selector, void* message) {
    if (is(caller, kCallerAINotify) && is(selector, kSelectorAINotify)) {
        auto* m = static_cast<NotifierMessage*>(message);
        // The null test keeps a message without a handle from matching appStartedNotifier_ while
        // that is still null.
        if (m->notifier && m->notifier == appStartedNotifier_)
            return PostStartupPlugin();
        return Notify(m);
    }
    // A known caller with an unknown selector falls through the later tests to kUnhandledMsgErr.
    if (is(caller, kCallerAIMenu)) {
        auto* m = static_cast<MenuMessage*>(message);
        if (is(selector, kSelectorAIGoMenuItem))
            return GoMenuItem(m);
        if (is(selector, kSelectorAIUpdateMenuItem))
            return UpdateMenuItem(m);
    }
    if (is(caller, kCallerAITool)) {
        auto* m = static_cast<ToolMessage*>(message);
        if (is(selector, kSelectorAIEditToolOptions))
            return EditTool(m);
        if (is(selector, kSelectorAITrackToolCursor))
            return TrackToolCursor(m);
        if (is(selector, kSelectorAIToolMouseDown))
            return ToolMouseDown(m);
        if (is(selector, kSelectorAIToolMouseDrag))
            return ToolMouseDrag(m);
        if (is(selector, kSelectorAIToolMouseUp))
            return ToolMouseUp(m);
        if (is(selector, kSelectorAISelectTool))
            return SelectTool(m);
        if (is(selector, kSelectorAIDeselectTool))
            return DeselectTool(m);
    }
    return kUnhandledMsgErr;
}

void Plugin::ReportError(Err error, const char*, const char*, void*) {
    // user_ is null before its suite is acquired and after release, and then the error is not
    // shown.
    if (error != kNoErr && user_)
        user_->ErrorAlert(error);
}

void Plugin::LogUnhandled(const char* caller, const char* selector) const {
    char line[512];
    // Nulls are replaced by empty text because %s needs a valid string.
    std::snprintf(line, sizeof line,
                  "Warning: Unhandled plugin message: caller \"%s\" selector \"%s\"\n",
                  caller ? caller : "", selector ? selector : "");
    if (debug_)
        debug_->Warning(line);
    else
        std::fputs(line, stderr);
}

} // namespace ai
