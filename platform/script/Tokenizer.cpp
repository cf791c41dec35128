/*
 * Splits one script line into words and quoted strings in a single left-to-right pass over its
 * bytes. Each round skips blanks, stops at the end of the line or at a `#`, and otherwise reads
 * one token. A malformed line throws ScriptError, so a caller gets all the tokens or none.
 */
#include "platform/script/Tokenizer.h"

#include "platform/core/MacRoman.h"

namespace platform {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Ends a token: a space, the end of the line or a comment.
bool endsToken(std::string_view line, std::size_t i) {
    // The size test must come first: callers pass i == line.size(), where line[i] may not be read.
    return i == line.size() || isSpace(line[i]) || line[i] == '#';
}

} // namespace

std::vector<Token> tokenize(std::string_view line) {
    if (!isValidUtf8(line))
        throw ScriptError("the line is not UTF-8 text");
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#')
            return tokens;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            for (++i;; ++i) {
                if (i == line.size())
                    throw ScriptError("the string has no closing quote");
                const char c = line[i];
                if (c == '"')
                    break;
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                // Steps onto the escaped character here, so that an escaped quote never reaches
                // the closing-quote test above.
                if (++i == line.size())
                    throw ScriptError("the string has no closing quote");
                switch (line[i]) {
                case '"':
                case '\\':
                    token.text += line[i];
                    break;
                case 'n':
                    token.text += '\n';
                    break;
                case 'r':
                    token.text += '\r';
                    break;
                default:
                    throw ScriptError(std::string("unknown escape \\") + line[i] +
                                      " in a string (\\\" \\\\ \\n \\r)");
                }
            }
            // Steps past the closing quote; `"a"#` is then accepted, while `"a"b` is refused.
            ++i;
            if (!endsToken(line, i))
                throw ScriptError("a space must follow a closing quote");
        } else {
            // `a#b` gives the token `a`: the word stops at `#`, and the next round takes the rest
            // as a comment.
            while (!endsToken(line, i)) {
                if (line[i] == '"')
                    throw ScriptError("a quote inside a word");
                token.text += line[i++];
            }
        }
        // An empty string `""` is pushed too, with empty text and quoted set.
        tokens.push_back(std::move(token));
    }
}

} // namespace platform
