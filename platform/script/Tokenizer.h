#pragma once
// The words of one gesture-script line: separated by spaces or tabs, `#`
// outside a string starts a comment, strings are in double quotes with the
// escapes \" and \\ (and \n, \r, as `montrer` writes them).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A line the player cannot take; the player adds the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Token {
    std::string text; // without quotes, escapes resolved
    bool quoted = false;
    friend bool operator==(const Token&, const Token&) = default;
};

// ScriptError for text that is not UTF-8, an unterminated string, an unknown
// escape, or a quote that touches a word.
std::vector<Token> tokenize(std::string_view line);

} // namespace platform
