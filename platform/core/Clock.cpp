/*
 * Steps the virtual clock and reads the steady one.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>

namespace platform {

bool VirtualClock::advance(double seconds) {
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= kMaxAdvance))
        return false;
    micros_ += std::llround(seconds * 1e6);
    return true;
}

double RealClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
