#pragma once
// Numbers as text, every conversion checked: a value whose fixed form would
// not fit its room is shown in the shortest form that reads back exactly.

#include <cstddef>
#include <string>

namespace platform {

// The shortest text that reads back as the same value ("inf", "-inf", "nan"
// for the non-finite).
std::string shortestText(double value);
std::string shortestText(float value);

// `decimals` digits after the point, when that takes at most `room` bytes;
// otherwise shortestText (1e100 is "1e+100", not a hundred digits).
std::string fixedText(double value, int decimals, std::size_t room = 32);

} // namespace platform
