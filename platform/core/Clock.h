#pragma once
// The host's one clock, in seconds. Scripts and tests use the virtual clock,
// which only advance() moves; the desktop application reads the real one.

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Counts whole microseconds, so that scripted waits add exactly: two waits
// of 0.05 s are one of 0.1 s.
class VirtualClock final : public Clock {
public:
    // The longest single wait, about 31 years.
    static constexpr double kMaxAdvance = 1e9;

    double now() const override { return static_cast<double>(micros_) / 1e6; }
    // `seconds` is rounded to the microsecond; negative, non-finite or longer
    // than kMaxAdvance is refused (false, the clock unchanged).
    bool advance(double seconds);

private:
    std::int64_t micros_ = 1'000'000'000; // 1000 s: arbitrary, so that 0 is never a real time
};

class RealClock final : public Clock {
public:
    double now() const override;
};

} // namespace platform
