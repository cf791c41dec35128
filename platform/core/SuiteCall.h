#pragma once
// The shape of every suite call of the stand-in host: the body checks what
// it is given and throws ai::Error with the result code at the first fault;
// guarded() runs it and answers that code (kNoErr when it returned).

#include "host/Types.h"

#include <new>

namespace platform {

template <class F> ai::Err guarded(F&& f) noexcept {
    try {
        f();
        return ai::kNoErr;
    } catch (const ai::Error& e) {
        return e.code();
    } catch (const std::bad_alloc&) {
        return ai::kOutOfMemoryErr;
    } catch (...) {
        return ai::kCantHappenErr;
    }
}

// The result pointer a call writes through; kBadParameterErr when null.
template <class T> T& out(T* p) {
    if (!p)
        throw ai::Error(ai::kBadParameterErr);
    return *p;
}

// The object a handle names, as its table found it; kNoSuchObjectErr when
// the table has none (a stale, foreign or null handle).
template <class T> T& existing(T* p) {
    if (!p)
        throw ai::Error(ai::kNoSuchObjectErr);
    return *p;
}

// An argument the call cannot take: kBadParameterErr unless `ok`.
inline void require(bool ok) {
    if (!ok)
        throw ai::Error(ai::kBadParameterErr);
}

} // namespace platform
