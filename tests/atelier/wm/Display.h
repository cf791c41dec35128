#pragma once
// An X display for tests: Xvfb on the first free display number, and the
// openbox window manager on it, each waited for with a generous limit (a
// loaded machine starts them slowly), and the stacking order the window
// manager keeps, read with xprop.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace wm_test {

class Display {
public:
    Display() = default;
    ~Display() { stop(); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Empty once both run; else what could not start, and why.
    std::string start(std::chrono::seconds limit = std::chrono::seconds(90));
    void stop();
    const std::string& name() const { return name_; }

private:
    std::string name_; // ":N"
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

// The output of a program run with these words (on the display in the
// environment); empty when it could not run or failed.
std::string output(const std::vector<std::string>& words);

// The client windows the window manager manages, bottom to top
// (_NET_CLIENT_LIST_STACKING).
std::vector<unsigned long> stacking();

} // namespace wm_test
