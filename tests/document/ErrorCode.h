#pragma once
// The code of the ai::Error a call throws, or kNoErr when it returns.

#include "host/Types.h"

#include <functional>

namespace platform {

inline ai::Err codeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ai::Error& e) {
        return e.code();
    }
    return ai::kNoErr;
}

} // namespace platform
