/*
 * Converts floating-point values to text through one bounds-checked helper, growing the buffer for
 * shortest forms and falling back to them when a fixed form does not fit.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace platform {

namespace {

template <class T, class... Format>
std::optional<std::string> convert(std::size_t room, T value, Format... format) {
    std::string text(room, '\0');
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), value, format...);
    // The failure to_chars reports is a buffer too small for the text, which becomes an empty
    // optional.
    if (result.ec != std::errc{})
        return std::nullopt;
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// The shortest form of a double takes at most 24 bytes; the room doubles
// until it fits all the same.
template <class T> std::string shortest(T value) {
    for (std::size_t room = 32;; room *= 2)
        if (std::optional<std::string> text = convert(room, value))
            return *text;
}

} // namespace

std::string shortestText(double value) {
    return shortest(value);
}

std::string shortestText(float value) {
    return shortest(value);
}

std::string fixedText(double value, int decimals, std::size_t room) {
    // 1.5 with 2 decimals gives "1.50"; 1e100 would need 104 bytes, so a room of 32 falls through
    // to "1e+100".
    if (std::optional<std::string> text = convert(room, value, std::chars_format::fixed, decimals))
        return *text;
    return shortestText(value);
}

} // namespace platform
