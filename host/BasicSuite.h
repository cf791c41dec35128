#pragma once
// The one service every message carries: acquiring the host's other suites
// by name and version.

#include "host/Types.h"

namespace ai {

struct BasicSuite {
    // Finds the suite `name` at exactly `version`. On success *suite points to
    // it and stays valid until the matching release; otherwise *suite is null
    // and the result is kSuiteNotFoundErr.
    virtual Err AcquireSuite(const char* name, int32 version, const void** suite) = 0;
    virtual Err ReleaseSuite(const char* name, int32 version) = 0;

protected:
    ~BasicSuite() = default;
};

// Every suite interface names itself: `static constexpr const char* kName` and
// `static constexpr int32 kVersion`. This acquires one by its type.
template <class S> Err AcquireSuite(BasicSuite* basic, const S** out) {
    const void* p = nullptr;
    *out = nullptr;
    if (!basic)
        return kBadParameterErr;
    Err e = basic->AcquireSuite(S::kName, S::kVersion, &p);
    if (e == kNoErr)
        *out = static_cast<const S*>(p);
    return e;
}

template <class S> Err ReleaseSuite(BasicSuite* basic) {
    return basic ? basic->ReleaseSuite(S::kName, S::kVersion) : kBadParameterErr;
}

} // namespace ai
