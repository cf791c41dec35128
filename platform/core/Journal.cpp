/*
 * Stores journal lines, passing each to the listener if one is set, and escapes text for them.
 */
#include "platform/core/Journal.h"

namespace platform {

std::string Journal::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '"':
            out += "\\\"";
            break;
        // Doubled so that a literal backslash followed by n differs from an escaped newline.
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

void Journal::add(std::string line) {
    lines_.push_back(std::move(line));
    if (listener_)
        listener_(lines_.back());
}

} // namespace platform
