#pragma once
// Other desktop services the plug-in uses: sounds, addresses, time, the
// current event's modifiers, Mac OS Roman text and the synthetic key press.

#include <string>

namespace ui {

class Services {
public:
    // Plays the sound file of the resources folder once ("Pop.aiff").
    virtual void playSound(const std::string& fileName) = 0;
    // Opens the address with the desktop's default application.
    virtual void openURL(const std::string& address) = 0;
    // Seconds on the host's clock.
    virtual double currentTime() const = 0;
    // The k…Key bits (View.h) of the event being handled.
    virtual int currentModifierFlags() const = 0;

    // UTF-8 to Mac OS Roman: each character it lacks, and each invalid UTF-8
    // sequence, becomes '?'. The other way is lossless.
    virtual std::string toMacRoman(const std::string& utf8) const = 0;
    virtual std::string fromMacRoman(const std::string& macRoman) const = 0;

    // Posts one key-down event of this virtual key code. It is delivered
    // after the current action has returned, never during it.
    virtual void postKeyPress(int keyCode) = 0;

protected:
    ~Services() = default;
};

} // namespace ui
