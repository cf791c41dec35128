#pragma once
// A call of the host into a plug-in's callback (a drawn view, a delegate, an
// action, a fly-out menu procedure): callbacks must not throw, and one that
// does anyway must not take the host down.

#include <exception>

namespace platform {

// Runs `callback`; when it throws, `fault` gets what it said and the caller
// goes on as if the callback had returned.
template <class Callback, class Fault> void shielded(Callback&& callback, Fault&& fault) {
    try {
        callback();
    } catch (const std::exception& e) {
        fault(e.what());
    } catch (...) {
        fault("an unknown exception");
    }
}

} // namespace platform
