// The words of a script line, and the lines of a script.

#include "platform/script/Tokenizer.h"
#include "platform/script/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace script_test {
namespace {

using platform::Token;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The flag tells a bare word from a quoted string, so `curseur` and `"curseur"` are different
// tokens even though their text is equal.
Token w(const char* text) {
    return {text, false};
}
Token q(const char* text) {
    return {text, true};
}

struct Words {
    const char* line;
    std::vector<Token> tokens;
};

TEST(TokenizerTest, SplitsWordsAndStrings) {
    // Pairs worth keeping together: `#` starts a comment even right after a word, but is plain
    // text within quotes; `""` gives an empty token, whereas a blank line gives none.
    const Words cases[] = {
        {"outil \"Outil Ovrettes\"", {w("outil"), q("Outil Ovrettes")}},
        {"  appuyer\t10  -20.5 maj cmd  ", {w("appuyer"), w("10"), w("-20.5"), w("maj"), w("cmd")}},
        {R"(saisir PANzone "a \"b\" \\ c")", {w("saisir"), w("PANzone"), q(R"(a "b" \ c)")}},
        {R"(saisir MODtexte "un\ndeux\r")", {w("saisir"), w("MODtexte"), q("un\ndeux\r")}},
        {"saisir PANzone \"\"", {w("saisir"), w("PANzone"), q("")}},
        {"calque \"Étiquettes\" nouveau", {w("calque"), q("Étiquettes"), w("nouveau")}},
        {"menu \"a # b\" # the rest is a comment", {w("menu"), q("a # b")}},
        {"cliquer PANok#comment", {w("cliquer"), w("PANok")}},
        {"montrer \"curseur\"", {w("montrer"), q("curseur")}},
        {"# only a comment", {}},
        {"", {}},
        {" \t ", {}},
    };
    for (const Words& c : cases)
        EXPECT_EQ(platform::tokenize(c.line), c.tokens) << c.line;
}

struct Refused {
    const char* line;
    const char* message;
};

TEST(TokenizerTest, RefusesMalformedLines) {
    // In the second case the final backslash has nothing to escape, so the string is still open at
    // the end of the line. In the last, 0xE9 announces a multi-byte UTF-8 sequence that the
    // closing quote cuts short.
    const Refused cases[] = {
        {"saisir X \"no end", "no closing quote"},
        {"saisir X \"ends with a backslash\\", "no closing quote"},
        {R"(saisir X "bad \q escape")", "unknown escape \\q"},
        {"saisir X a\"b\"", "quote inside a word"},
        {"saisir X \"a\"b", "space must follow a closing quote"},
        {"saisir X \"caf\xE9\"", "not UTF-8"},
    };
    for (const Refused& c : cases) {
        try {
            // Must throw; reaching the next statement means the malformed line was accepted.
            platform::tokenize(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const platform::ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.line;
        }
    }
}

TEST(ScriptTextTest, KeepsEveryLineSoThatNumbersMatchTheFile) {
    // The text opens with a UTF-8 byte order mark and mixes CRLF with LF. The mark and the
    // carriage returns vanish, but the blank line stays, so `appuyer 1 2` remains the fourth line.
    const platform::Script script =
        platform::scriptFromText("s.ovr", "\xEF\xBB\xBFoutil \"A\"\r\n\r\n# note\nappuyer 1 2");
    EXPECT_THAT(script.lines, ElementsAre("outil \"A\"", "", "# note", "appuyer 1 2"));
    // A final newline ends the last line and doesn't add an empty third one.
    EXPECT_THAT(platform::scriptFromText("s.ovr", "a\nb\n").lines, ElementsAre("a", "b"));
}

TEST(ScriptTextTest, AnUnreadableFileIsAScriptError) {
    EXPECT_THROW(platform::readScript("/nonexistent/folder/s.ovr"), platform::ScriptError);
    // A path that exists but is a directory must fail like a missing one.
    EXPECT_THROW(platform::readScript("/tmp"), platform::ScriptError);
}

} // namespace
} // namespace script_test
