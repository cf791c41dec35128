#pragma once
// The host's one clock, in seconds. Scripts and tests use the virtual clock,
// which only advance() moves; the desktop application reads the real one.

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class VirtualClock final : public Clock {
public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_ = 1000.0; // arbitrary start, so that 0 is never a real time
};

class RealClock final : public Clock {
public:
    double now() const override;
};

} // namespace platform
