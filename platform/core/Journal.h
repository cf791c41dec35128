#pragma once
// The host's journal: one line per event the user would notice (alerts,
// sounds, opened addresses, warnings). Scripts print it on standard output.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Journal {
public:
    // Escapes a string for a journal line: \r, \n, \" and \\.
    static std::string quote(const std::string& text);

    void alert(const std::string& text) { add("alerte " + quote(text)); }
    void sound(const std::string& fileName) { add("son " + fileName); }
    void url(const std::string& address) { add("url " + quote(address)); }
    void warning(const std::string& text) { add("avertissement " + quote(text)); }
    void add(std::string line);

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Called for every new line (the command line prints them as they come).
    void setListener(std::function<void(const std::string&)> listener) {
        listener_ = std::move(listener);
    }

private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> listener_;
};

} // namespace platform
