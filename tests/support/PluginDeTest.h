#pragma once
// The plumbing the test plug-ins share: the entry point's dispatch of the
// start, stop and every other message to one plug-in object kept in the
// host's globals, the acquisition and release of a set of suites, and the
// small text helpers of their journal lines.
//
// The plug-in object P is made with P(self, basic) on the startup message and
// answers `ai::Err startup()`, `void shutdown()` and
// `ai::Err message(caller, selector, message)`. A startup that fails leaves
// the object destroyed without a shutdown; a message sent before a startup
// (or after a failed one) is answered `notStarted`. An `ai::Error` thrown by
// the object becomes the entry point's answer.

#include "host/BasicSuite.h"
#include "host/Messages.h"
#include "host/ToolSuite.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>

namespace test_support {

inline bool is(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// A tool message's modifiers as the journal shows them: "0x0200".
inline std::string modifierText(int modifiers) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(modifiers));
    return buffer;
}

// The Info panel's values the test tools fill: h, v and a text.
inline constexpr ai::int32 kInfoVars[] = {ai::kInfoDocumentH, ai::kInfoDocumentV, ai::kInfoText,
                                          ai::kInfoEndOfList};

// Acquires every suite of `suites` (a std::tie of suite pointers), all of
// them, then answers the first error.
template <class... S> ai::Err acquireAll(ai::BasicSuite* basic, std::tuple<const S*&...> suites) {
    return std::apply(
        [basic](const S*&... slot) -> ai::Err {
            for (ai::Err e : {ai::AcquireSuite(basic, &slot)...})
                if (e != ai::kNoErr)
                    return e;
            return ai::kNoErr;
        },
        suites);
}

// Releases every suite of `suites`, acquired or not.
template <class... S> void releaseAll(ai::BasicSuite* basic, std::tuple<const S*&...> suites) {
    std::apply([basic](const S*&...) { (ai::ReleaseSuite<S>(basic), ...); }, suites);
}

template <class P>
ai::Err dispatch(const char* caller, const char* selector, void* message, ai::Err notStarted) {
    if (!message)
        return ai::kBadParameterErr;
    auto* data = static_cast<ai::MessageData*>(message);
    try {
        if (is(caller, ai::kSPInterfaceCaller) && is(selector, ai::kSPStartupSelector)) {
            auto plugin = std::make_unique<P>(data->self, data->basic);
            if (ai::Err e = plugin->startup(); e != ai::kNoErr)
                return e;
            data->globals = plugin.release();
            return ai::kNoErr;
        }
        auto* plugin = static_cast<P*>(data->globals);
        if (!plugin)
            return notStarted;
        if (is(caller, ai::kSPInterfaceCaller) && is(selector, ai::kSPShutdownSelector)) {
            plugin->shutdown();
            delete plugin;
            data->globals = nullptr;
            return ai::kNoErr;
        }
        return plugin->message(caller, selector, message);
    } catch (const ai::Error& e) {
        return e.code();
    }
}

} // namespace test_support
