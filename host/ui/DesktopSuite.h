#pragma once
// "Platform Desktop Suite" 1: the desktop services around the toolkit —
// sounds, addresses, the clock, the current event's modifiers, Mac OS Roman
// text and the synthetic key press.
//
// The plug-in calls it on the main thread, from its message handlers and
// its callbacks. Nothing it answers refers to an object.

#include "host/Types.h"

#include <string>

namespace ui {

struct DesktopSuite {
    static constexpr const char* kName = "Platform Desktop Suite";
    static constexpr ai::int32 kVersion = 1;

    // Plays the sound file of the resources folder once ("Pop.aiff").
    virtual void playSound(const std::string& fileName) const = 0;
    // Opens the address with the desktop's default application.
    virtual void openURL(const std::string& address) const = 0;
    // Seconds on the host's clock.
    virtual double currentTime() const = 0;
    // The k…Key bits (View.h) of the event being handled; 0 outside one.
    virtual int currentModifierFlags() const = 0;

    // UTF-8 to Mac OS Roman: each character it lacks, and each invalid UTF-8
    // sequence, becomes '?'. The other way is lossless.
    virtual std::string toMacRoman(const std::string& utf8) const = 0;
    virtual std::string fromMacRoman(const std::string& macRoman) const = 0;

    // Posts one key-down event of this virtual key code. It is delivered
    // after the current action has returned, never during it.
    virtual void postKeyPress(int keyCode) const = 0;

protected:
    ~DesktopSuite() = default;
};

} // namespace ui
