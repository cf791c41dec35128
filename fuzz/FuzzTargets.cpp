/*
 * Runs raw bytes through four readers and checks what can be written back. For SVG and
 * preferences, accepted input is written out, read again and compared with the first reading; for
 * scripts, each word is quoted and tokenized again. The interface file is only read. Refused input
 * ends the target quietly, or for a script skips that line, while a failed comparison throws out
 * of the target through expect.
 */
#include "fuzz/FuzzTargets.h"

#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/document/Dump.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/script/Script.h"
#include "platform/script/Tokenizer.h"
#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/TextMeasurer.h"
#include "platform/toolkit/InterfaceFile.h"
#include "platform/toolkit/ToolkitModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

namespace {

// Views the caller's buffer without copying it, so the result must not outlive the data.
std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The message is built by the caller even when the check holds, so it must be valid to compute in
// both cases.
void expect(bool holds, const std::string& what) {
    if (!holds)
        throw std::logic_error(what);
}

// The first line where two dumps differ, both versions, for the report.
std::string firstDifference(const std::string& before, const std::string& after) {
    // One offset serves both texts, because every line passed so far was equal and so had the same
    // length. With "a\nb" and "a\nc", the first round moves start to 2 and the second reports b
    // against c.
    std::size_t start = 0;
    while (start < before.size() && start < after.size()) {
        // The last line may have no newline; find then gives npos, which min brings back to the
        // end of the text.
        const std::size_t endBefore = std::min(before.find('\n', start), before.size());
        const std::size_t endAfter = std::min(after.find('\n', start), after.size());
        if (before.compare(start, endBefore - start, after, start, endAfter - start) != 0)
            return "\n  opened: " + before.substr(start, endBefore - start) +
                   "\n  saved:  " + after.substr(start, endAfter - start);
        start = endBefore + 1;
    }
    // Reached when no line compared differs: one text continues after the other, or both are
    // equal, as on each successful svg run.
    return "\n  one dump ends first";
}

// Every text the same width: the reader's placement, not the fonts, is tested.
class ZeroMeasurer final : public platform::TextMeasurer {
public:
    platform::LineMetrics measure(const std::string&, int, double, double) const override {
        return {};
    }
};

// Accepts any outlet or action name and does nothing with it, so the reader can run without a real
// window behind it.
class NoClasses final : public ui::Controller {
public:
    void bindOutlet(const std::string&, const ui::Outlet&) override {}
    void action(const std::string&, ui::Control&) override {}
};

} // namespace

void svg(const std::uint8_t* data, std::size_t size) {
    // Read once: the font names are what the reader looks fonts up by.
    static const platform::FontCatalog fonts("/usr/share/fonts/truetype/dejavu");
    const ZeroMeasurer measurer;
    const platform::FontNamer names = [&](int index) {
        // An index with no font gets the name "?", so the dump can go on.
        const platform::FontEntry* f = fonts.at(index);
        return f ? f->fullName : std::string("?");
    };
    platform::SvgOpened opened = platform::readSvg(bytes(data, size), "fuzz.svg", measurer, fonts);
    if (!opened.document)
        return;
    const std::string saved = platform::svgText(*opened.document, fonts);
    platform::SvgOpened again = platform::readSvg(saved, "fuzz-saved.svg", measurer, fonts);
    expect(again.document.has_value(), "the saved document does not open: " + again.error);
    // Names and texts may hold any bytes: the values compare them exactly.
    const nlohmann::json before = platform::dumpDocument(*opened.document, names);
    const nlohmann::json after = platform::dumpDocument(*again.document, names);
    const std::string beforeText = platform::dumpText(before, 1);
    const std::string afterText = platform::dumpText(after, 1);
    // Values and texts must both agree; the texts also serve to show the first differing line.
    expect(after == before && afterText == beforeText,
           "the saved document reads back differently:" + firstDifference(beforeText, afterText));
}

void script(const std::uint8_t* data, std::size_t size) {
    const platform::Script s = platform::scriptFromText("fuzz.ovr", bytes(data, size));
    for (const std::string& line : s.lines) {
        std::vector<platform::Token> tokens;
        try {
            tokens = platform::tokenize(line);
        } catch (const platform::ScriptError&) {
            // A refused line does not stop the run; the lines after it are still tested.
            continue;
        }
        for (const platform::Token& t : tokens) {
            // Outside the try on purpose of the check: a ScriptError here means the quoted form
            // was refused, and it leaves the target instead of being skipped.
            const std::vector<platform::Token> back =
                platform::tokenize(platform::Journal::quote(t.text));
            expect(back.size() == 1 && back[0].text == t.text && back[0].quoted,
                   "a quoted word does not read back: " + t.text);
        }
    }
}

void preferences(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const std::optional<nlohmann::json> entries =
        platform::parsePreferences(bytes(data, size), why);
    if (!entries)
        return;
    // dump throws on a string that is not valid UTF-8, and that exception would leave the target
    // too.
    const std::optional<nlohmann::json> back = platform::parsePreferences(entries->dump(4), why);
    expect(back.has_value(), "written entries do not read back: " + why);
    // Both optionals hold a value here, since the check above throws when back is empty.
    expect(*back == *entries, "written entries read back differently");
}

void interfaceFile(const std::uint8_t* data, std::size_t size) {
    platform::Journal journal;
    platform::VirtualClock clock;
    // The model is declared after the journal and clock it is given, so it is destroyed before
    // them.
    platform::ToolkitModel model(journal, clock, "/nonexistent");
    NoClasses controller;
    try {
        (void)platform::readInterfaceText(model, controller, bytes(data, size), "fuzz.json");
    } catch (const platform::ToolkitError&) {
    }
}

} // namespace fuzz
