/*
 * Runs one session of the gesture player from the words of a command line. The words become a
 * PlayOptions, the script is read, and only then is a host made, given its screen, its journal
 * listener and a player, and handed the plug-in. After the play the host is shut down and the
 * wanted outputs are written from its document. A stage that fails before the play returns at once
 * with an exit status; a failed play does not, as shutdown and outputs still follow it.
 */
#include "platform/script/CommandLine.h"

#include "platform/core/PathOptions.h"
#include "platform/document/Dump.h"
#include "platform/host/Host.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/qt/PageExport.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/script/Tokenizer.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include "ovrettes/Version.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace platform {

namespace {

// Printed alone on `err` after a bad command line, and ahead of kHelp on `out` when help is asked
// for. The option names are matched in parse(), so a new option has to be entered there and in
// both texts.
constexpr const char* kUsage =
    "usage: ovrettes jouer SCRIPT [--document FILE.svg] [--svg FILE.svg] [--json FILE.json]\n"
    "                             [--prefs FILE.json] [--polices DIR] [--module FILE.so]\n"
    "                             [--png FILE.png [--resolution DPI]] [--pdf FILE.pdf]\n"
    "                             [--ecran WIDTHxHEIGHT]\n"
    "       ovrettes --version\n";

// What --help adds to the usage: every option, the exit statuses and where
// the script language is described.
constexpr const char* kHelp =
    "\n"
    "Plays the gesture script SCRIPT on the stand-in host with the Ovrettes plug-in, from\n"
    "its startup to its shutdown; the host's journal goes to standard output.\n"
    "\n"
    "  --document FILE.svg  open this drawing first (default: a new document)\n"
    "  --svg FILE.svg       write the document as SVG at the end\n"
    "  --json FILE.json     write the document's dump at the end\n"
    "  --png FILE.png       write the page as a PNG image at the end, as the desktop\n"
    "                       application paints it (white ground, no hover marks)\n"
    "  --resolution DPI     the PNG's resolution, dots an inch from 10 to 2400 (default\n"
    "                       72: a pixel a point)\n"
    "  --pdf FILE.pdf       write the page as a one-page PDF at the end\n"
    "  --prefs FILE.json    the preference file (default:\n"
    "                       $XDG_CONFIG_HOME/ovrettes/preferences.json)\n"
    "  --polices DIR        the fonts are the font files in DIR\n"
    "  --module FILE.so     the plug-in module to load (default: the installed one)\n"
    "  --ecran WIDTHxHEIGHT the main screen's visible frame, in screen points (default:\n"
    "                       1440x878); the plug-in places its dialogs on it\n"
    "  -h, --help, aide     print this help\n"
    "  --version            print the version\n"
    "\n"
    "The environment variable OVRETTES_RESOURCES names another resources folder.\n"
    "Exit status: 0 played, 1 the plug-in, the document or an output failed,\n"
    "2 bad usage or a failing script line.\n"
    "\n"
    "The script language: docs/scripts.md in the sources, installed as\n"
    "share/doc/ovrettes/scripts.md.\n";

// An empty path means the option was not given; the outputs and defaults below are decided by that
// test. The resolution is optional instead, so that an explicit 72 can still be told from none
// when --png is lacking.
struct PlayOptions {
    std::filesystem::path script;
    std::filesystem::path document;
    std::filesystem::path svg;
    std::filesystem::path json;
    std::filesystem::path png;
    std::filesystem::path pdf;
    std::optional<double> resolution; // of the PNG
    std::filesystem::path prefs;
    std::filesystem::path fonts;
    std::filesystem::path module;
    ui::Size screen{1440, 878}; // the main screen's visible frame
};

// "WIDTHxHEIGHT", both positive and finite; false for anything else.
bool parseScreen(const std::string& text, ui::Size& size) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    try {
        std::size_t usedW = 0, usedH = 0;
        const double w = std::stod(text.substr(0, x), &usedW);
        const double h = std::stod(text.substr(x + 1), &usedH);
        // The used counts must cover both halves: in "1440x878" the x is at 4, so 4 and 8 - 4 - 1
        // = 3 characters have to be read, and "1440x878px" fails with 3 against 5. std::stod also
        // reads "inf" and "nan", hence the finiteness test.
        if (usedW != x || usedH != text.size() - x - 1 || !std::isfinite(w) || !std::isfinite(h) ||
            w <= 0 || h <= 0)
            return false;
        size = {w, h};
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A number of dots an inch within the PNG's range; false for anything else.
bool parseResolution(const std::string& text, double& dpi) {
    try {
        std::size_t used = 0;
        dpi = std::stod(text, &used);
        // "300dpi" stops after 3 of 6 characters and is refused; a NaN fails the comparisons.
        // `dpi` may have been written even when the answer is false, so the caller passes a local
        // and copies it on success.
        return used == text.size() && dpi >= kMinResolution && dpi <= kMaxResolution;
    } catch (const std::exception&) {
        return false;
    }
}

// The reason the words are not a command line; empty when they are one.
std::string parse(const std::vector<std::string>& args, PlayOptions& o) {
    if (args.empty())
        return "no command";
    if (args[0] != "jouer")
        return "unknown command \"" + args[0] + "\"";
    // --ecran and --resolution are the options that are not paths.
    std::vector<std::string> words;
    // The two options that are not paths are lifted out with their values, so parsePathOptions
    // sees only the rest: jouer a.txt --ecran 800x600 --svg b.svg leaves jouer a.txt --svg b.svg.
    // The command stays as word 0, which is why that call starts at 1.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ecran") {
            if (i + 1 == args.size() || !parseScreen(args[i + 1], o.screen))
                return "--ecran wants WIDTHxHEIGHT, two positive numbers";
            ++i;
        } else if (args[i] == "--resolution") {
            double dpi = 0;
            if (o.resolution)
                return "--resolution is given twice";
            if (i + 1 == args.size() || !parseResolution(args[i + 1], dpi))
                return "--resolution wants a number of dots an inch from 10 to 2400";
            o.resolution = dpi;
            ++i;
        } else {
            words.push_back(args[i]);
        }
    }
    const PathOption options[] = {
        {"--document", &o.document}, {"--svg", &o.svg},       {"--json", &o.json},
        {"--png", &o.png},           {"--pdf", &o.pdf},       {"--prefs", &o.prefs},
        {"--polices", &o.fonts},     {"--module", &o.module},
    };
    if (std::string problem = parsePathOptions(words, 1, options, o.script, "script");
        !problem.empty())
        return problem;
    if (o.script.empty())
        return "no script";
    if (o.resolution && o.png.empty())
        return "--resolution is the PNG's: it needs --png";
    return {};
}

// Writes the requested outputs; false, with a message, for one that failed.
bool writeOutputs(Host& host, const PlayOptions& o, std::ostream& err) {
    // A failure clears this flag but does not stop the remaining outputs from being tried.
    bool written = true;
    if (!o.svg.empty()) {
        for (const std::string& what : lostOnSave(host.document()))
            err << "ovrettes: " << o.svg.string() << ": saved without " << what << "\n";
        if (const std::string error = saveSvg(host.document(), o.svg, host.text().fonts());
            !error.empty()) {
            err << "ovrettes: " << error << "\n";
            written = false;
        }
    }
    if (!o.json.empty()) {
        try {
            const FontCatalog& fonts = host.text().fonts();
            writeDocumentDump(host.document(), o.json, [&](int index) {
                // Fonts are dumped by full name; an index for which the catalog has no entry falls
                // back to its decimal digits.
                const FontEntry* font = fonts.at(index);
                return font ? font->fullName : std::to_string(index);
            });
        } catch (const std::exception& e) {
            err << "ovrettes: " << e.what() << "\n";
            written = false;
        }
    }
    if (o.png.empty() && o.pdf.empty())
        return written;
    const PaintingApplication painting;
    const FontCatalog& fonts = host.text().fonts();
    // A braced list is evaluated in order, so the PNG is written before the PDF. An output not
    // asked for leaves an empty string, the same as one that succeeded.
    const std::string errors[] = {
        o.png.empty()
            ? std::string()
            : exportPng(host.document(), fonts, o.png, o.resolution.value_or(kPointResolution)),
        o.pdf.empty() ? std::string() : exportPdf(host.document(), fonts, o.pdf),
    };
    for (const std::string& error : errors)
        if (!error.empty()) {
            err << "ovrettes: " << error << "\n";
            written = false;
        }
    return written;
}

} // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Installation& installation) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "aide")) {
        out << kUsage << kHelp;
        return kPlayed;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "ovrettes " << kVersionOvrettes << "\n";
        return kPlayed;
    }
    PlayOptions o;
    if (const std::string problem = parse(args, o); !problem.empty()) {
        err << "ovrettes: " << problem << "\n" << kUsage;
        return kScriptFailed;
    }
    // Read before the host exists, so an unreadable script starts no plug-in and writes no output.
    Script script;
    try {
        script = readScript(o.script);
    } catch (const ScriptError& e) {
        err << "ovrettes: " << e.what() << "\n";
        return kScriptFailed;
    }

    HostOptions options;
    options.preferences = o.prefs.empty() ? defaultPreferencePath() : o.prefs;
    // A folder without fonts would show every text empty: refused before
    // anything runs or is written.
    if (!o.fonts.empty()) {
        options.fontList.emplace(o.fonts);
        if (options.fontList->size() == 0) {
            err << "ovrettes: no fonts in " << o.fonts.string() << "\n";
            return kScriptFailed;
        }
    }
    options.resources = installation.resources;
    options.errors = &err;
    // The host is declared before the player and so outlives it; the player's destructor still
    // needs it to detach itself.
    Host host(options);
    host.toolkit().setMainScreenVisibleFrame({{0, 0}, o.screen});
    // Flushed line by line, so the journal up to the last event is out even if the plug-in brings
    // the process down.
    host.journal().setListener([&](const std::string& line) { out << line << '\n' << std::flush; });
    ScriptPlayer player(host, std::move(script));

    // Opened before the plug-in is loaded, so the plug-in finds this document at its startup. The
    // path is used as given, not resolved against the script's folder.
    if (!o.document.empty()) {
        if (const std::string error = player.openDocument(o.document); !error.empty()) {
            err << "ovrettes: " << error << "\n";
            return kHostFailed;
        }
    }
    // A linked-in entry point is used only when --module is absent; with --module that file is
    // loaded even if an entry exists, and with neither the installation's module path is taken.
    const bool linked = installation.entry && o.module.empty();
    const std::filesystem::path module = o.module.empty() ? installation.module : o.module;
    if (!linked && module.empty()) {
        err << "ovrettes: no plug-in module to load (--module FILE.so)\n";
        return kHostFailed;
    }
    // The host says why a plug-in did not load or start.
    if ((linked ? host.addPlugin(installation.entry, "Ovrettes")
                : host.loadPlugin(module, "Ovrettes")) != ai::kNoErr)
        return kHostFailed;
    host.start();
    const bool played = player.play();
    if (!played)
        err << "ovrettes: " << player.failureText() << "\n";
    // Also runs after a failed line, and before the outputs, so what the plug-in does to the
    // document at its shutdown is in them.
    host.shutdown();
    const bool written = writeOutputs(host, o, err);
    // A failed script outranks a failed output: with both, the status is 2, not 1.
    return !played ? kScriptFailed : written ? kPlayed : kHostFailed;
}

} // namespace platform
