// Random gestures on the plug-in in the stand-in host: seeded, reproducible
// scripts of what a user does (tools, hovers, presses and drags with
// modifiers, waits, layers and locks, panel fields given garbage, buttons,
// lists, menus and the panel's fly-out, dialogs, themes, the host's
// selection and Édition commands, undo, redo and Escape, saves and
// reopens). Nothing may crash or trip a sanitizer, a saved document reopens
// to the same dump, and a step undone and redone gives it back.
//
// OVRETTES_GESTURE_SEED (the first run's seed), OVRETTES_GESTURE_RUNS and
// OVRETTES_GESTURE_STEPS make longer runs. The run under way is written to
// random-gestures.ovr in the build folder as it is played, so that a crash
// leaves the script that caused it; a failure prints it.

#include "host/Messages.h"
#include "platform/core/Journal.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/document/Dump.h"
#include "platform/host/Host.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/shell/Menus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Unset and empty both give `absent`. The text is read in base 10 up to the first character that
// does not fit: "12x" gives 12, and text with no leading number gives 0.
std::uint64_t setting(const char* name, std::uint64_t absent) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : absent;
}

// The outlets of the plug-in's interface file, by what a gesture does to them.
struct Outlets {
    // An outlet may stand in more than one list: a comboBox is both typed into and chosen from.
    // Random steps pick from these lists by index, so none of them may be empty.
    std::vector<std::string> fields, buttons, lists, drawn;
};

// Walks the tree of views with a stack of its own instead of recursion. The order of the walk
// decides the order of the lists, and so which outlet a given seed picks: a change to the
// interface file changes the scripts of all seeds that use it.
Outlets outletsOf(const fs::path& interfaceFile) {
    std::ifstream in(interfaceFile);
    const nlohmann::json file = nlohmann::json::parse(in);
    Outlets out;
    // The children of a view or window, where the file has some.
    auto children = [](const nlohmann::json& j, const char* key) {
        // Pointers into `file`, not copies; they stay valid because `file` is left unchanged until
        // the function returns. A missing key gives an empty list.
        std::vector<const nlohmann::json*> out;
        if (const auto it = j.find(key); it != j.end())
            for (const nlohmann::json& c : *it)
                out.push_back(&c);
        return out;
    };
    std::vector<const nlohmann::json*> pending = children(file, "windows");
    // The panel is required: at() throws without it, whereas a file without windows is accepted.
    pending.push_back(&file.at("panel"));
    while (!pending.empty()) {
        const nlohmann::json& v = *pending.back();
        pending.pop_back();
        const std::string outlet = v.value("outlet", "");
        const std::string kind = v.value("kind", "view");
        // A view without an outlet cannot be named in a script, so it is not listed, but its
        // children are still visited below.
        if (!outlet.empty()) {
            if (kind == "textField" || kind == "comboBox" || kind == "textView")
                out.fields.push_back(outlet);
            else if (kind == "button" || kind == "imageButton" || kind == "twoStateButton")
                out.buttons.push_back(outlet);
            else if (kind == "popUpButton" || kind == "matrix")
                out.lists.push_back(outlet);
            else if (kind == "view" && v.contains("class"))
                out.drawn.push_back(outlet);
            if (kind == "comboBox")
                out.lists.push_back(outlet);
        }
        for (const nlohmann::json* c : children(v, "views"))
            pending.push_back(c);
    }
    return out;
}

// One random step: lines to play, or a check of what the host keeps.
struct Step {
    // For the two checks `lines` stays empty: run() supplies the lines itself, because it has to
    // take dumps between them.
    enum class Kind { Lines, SaveAndReopen, UndoAndRedo } kind = Kind::Lines;
    std::vector<std::string> lines;
};

// Turns a seed into script lines. All choices come from one engine, so a further draw anywhere
// shifts everything after it, and a seed then stands for a different script.
class Gestures {
public:
    Gestures(std::uint64_t seed, Outlets outlets, std::vector<std::string> menus)
        : random_(seed), outlets_(std::move(outlets)), menus_(std::move(menus)) {}

    Step next() {
        // Out of 40 draws, 2 save and reopen, 2 undo and redo, 1 is a history command or Escape,
        // and the other 35 are gestures. So about one step in ten is a check.
        switch (below(40)) {
        case 0:
        case 1:
            return {Step::Kind::SaveAndReopen, {}};
        case 2:
        case 3:
            return {Step::Kind::UndoAndRedo, {}};
        case 4:
            return {Step::Kind::Lines, {oneOf(kHistory)}};
        default:
            return {Step::Kind::Lines, step()};
        }
    }

private:
    std::vector<std::string> step() {
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return {"survoler " + point() + modifiers()};
        case 4:
        case 5:
        case 6:
            return drag();
        case 7:
            // Waits of 0 to 3.9 in tenths: a draw of 37 gives 3.7.
            return {"attendre " + std::to_string(below(40) / 10.0)};
        case 8:
            // below(3) is nonzero two times in three, so the plug-in's tool is chosen twice as
            // often as the selection tool.
            return {"outil " + quote(below(3) ? "Outil Ovrettes" : "Adobe Select Tool")};
        case 9:
            // Name and operation are drawn independently, so a line may address a layer that does
            // not exist yet. Such a line can fail, and the playing goes on after it.
            return {"calque " + quote(oneOf(kLayers)) + " " + oneOf(kLayerOperations)};
        case 10:
        case 11:
            return {"saisir " + oneOf(outlets_.fields) + " " + quote(garbage())};
        case 12:
            return {"cliquer " + oneOf(outlets_.buttons) + modifiers()};
        case 13:
            // The index runs from 0 to 7 whatever the length of the list, so it may lie past the
            // end.
            return {"choisir " + oneOf(outlets_.lists) + " " + std::to_string(below(8))};
        case 14:
            return {"touche " + oneOf(outlets_.fields) + " " + oneOf(kKeys)};
        case 15:
            // The events of a view are drawn one by one, so a release or a drag may come without a
            // press.
            return {"vue " + oneOf(outlets_.drawn) + " " + oneOf(kViewEvents) + " " + point()};
        case 16:
            return {below(2) ? "menu " + quote(oneOf(menus_))
                             : "menu-panneau " + std::to_string(below(14))};
        case 17:
            return {below(2) ? std::string("clavier ") + (below(2) ? "retour" : "echap")
                             : std::string("options-outil")};
        case 18:
        case 19:
            // Four times in five an Édition command, otherwise an arrow key, with Shift half of
            // the time.
            return {below(5) ? oneOf(kEdits)
                             : std::string("fleche ") + oneOf(kArrows) + (below(2) ? " maj" : "")};
        default:
            return {below(4) ? "survoler " + extremePoint()
                             : std::string("theme ") + (below(2) ? "sombre" : "clair")};
        }
    }

    static constexpr const char* kHistory[] = {"annuler", "retablir", "echap"};
    static constexpr const char* kEdits[] = {"tout-selectionner",
                                             "deselectionner",
                                             "supprimer",
                                             "dupliquer",
                                             "copier",
                                             "couper",
                                             "coller"};
    static constexpr const char* kArrows[] = {"gauche", "droite", "haut", "bas"};
    static constexpr const char* kLayers[] = {"Calque 1", "Calque 2", "Légendes"};
    static constexpr const char* kLayerOperations[] = {"nouveau", "courant", "verrouiller",
                                                       "deverrouiller"};
    static constexpr const char* kKeys[] = {"haut",    "bas", "maj-haut",
                                            "maj-bas", "tab", "retour-tab"};
    static constexpr const char* kViewEvents[] = {"appuyer",  "glisser", "relacher",
                                                  "survoler", "entrer",  "sortir"};
    // Texts a number field may stumble on: 1e999 is too large for a double and 1e-400 too small,
    // 3.4028236e38 lies just above the largest float, and others use a comma, a unit or no digits.
    // The backslash and the quotes also test the quoting of the script line.
    static constexpr const char* kGarbage[] = {
        "",      "-",     "1e999",  "nan",   "inf",          "12,5,3", "-0",   "99999999999",
        "abc",   "é€ß",   "1e-400", "   7",  "+3",           "0x10",   "2,",   ",5",
        "-2,25", "40 mm", "1e38",   "-1e38", "3.4028236e38", "\\",     "\"\"", "%"};

    // Gives 0 to n - 1. n must be at least 1, as the distribution is undefined for an empty range;
    // this is why oneOf needs a list with something in it.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class List> std::string oneOf(const List& list) {
        return std::string(
            list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))]);
    }
    static std::string quote(const std::string& text) { return platform::Journal::quote(text); }

    std::string number(double v) {
        std::ostringstream out;
        // Seven significant digits: 123.456789 is written as 123.4568. The rounded text is what
        // gets played, so the recorded script repeats the same points.
        out.precision(7);
        out << v;
        return out.str();
    }
    // Mostly on the page, where the art is.
    std::string point() {
        std::uniform_real_distribution<double> h(-20, 620), v(-20, 860);
        return number(h(random_)) + " " + number(v(random_));
    }
    std::string extremePoint() {
        static constexpr const char* kFar[] = {"1e30", "-1e30", "3e38", "-3e38", "1e-30", "0"};
        return oneOf(kFar) + std::string(" ") + oneOf(kFar);
    }
    // Each modifier comes in independently one time in six, so several may be held together; about
    // 48 % of the results, (5/6)^4, are empty.
    std::string modifiers() {
        static constexpr const char* kModifiers[] = {" maj", " option", " cmd", " ctrl"};
        std::string out;
        for (const char* m : kModifiers)
            if (below(6) == 0)
                out += m;
        return out;
    }
    // Three times in four a text from the list, otherwise 0 to 11 printable ASCII characters, from
    // the space (32) to the tilde (32 + 94 = 126).
    std::string garbage() {
        if (below(4))
            return oneOf(kGarbage);
        std::string out;
        for (int n = below(12); n > 0; --n)
            out += static_cast<char>(' ' + below(95));
        return out;
    }
    std::vector<std::string> drag() {
        // Drawn once, so that the same modifiers are held from the press to the release.
        const std::string mods = modifiers();
        std::vector<std::string> lines{"appuyer " + point() + mods};
        for (int n = below(5); n > 0; --n)
            lines.push_back("glisser " + point() + mods);
        // One drag in eight is never released, so the steps that follow, checks included, also run
        // with a press held.
        if (below(8))
            lines.push_back("relacher " + point() + mods);
        return lines;
    }

    // The standard fixes the sequence of this engine but not the results of the distributions, so
    // a seed repeats a script only with the same standard library. The recorded script does not
    // depend on that.
    std::mt19937_64 random_;
    Outlets outlets_;
    std::vector<std::string> menus_;
};

class RandomGestures : public ::testing::Test {
protected:
    // One run: a fresh host and plug-in, `steps` random steps.
    void run(std::uint64_t seed, int steps) {
        // The folder and the error stream are declared before the host, which is given a path in
        // the one and a pointer to the other, so they are destroyed after it.
        platform::TemporaryFolder folder("ovrettes-gestures");
        std::ostringstream errors;
        platform::HostOptions options;
        options.fonts = OVRETTES_TEST_FONTS;
        options.resources = OVRETTES_RESOURCES;
        options.preferences = folder / "preferences.json";
        options.errors = &errors;
        platform::Host host(options);
        ASSERT_EQ(host.addPlugin(PluginMain, "Ovrettes"), ai::kNoErr);
        host.start();

        Gestures gestures(seed, outletsOf(fs::path(OVRETTES_RESOURCES) / "OvrettesDialogue.json"),
                          menuTexts(host));
        const fs::path log = fs::path(OVRETTES_BINARY_DIR) / "random-gestures.ovr";
        // Opening the file empties it, so it holds the script of the latest run only.
        std::ofstream written(log);
        written << "# seed " << seed << "\n";
        // Lines already written to the log but not yet played. They gather over several steps and
        // are played together when a check needs the state of the document, or at the end.
        std::vector<std::string> pending;
        // True when every line played.
        auto playPending = [&] {
            // A failing line (a hidden control, a locked layer) stops a
            // player; the next one goes on after it.
            bool played = true;
            std::size_t from = 0;
            while (from < pending.size()) {
                std::string text;
                for (std::size_t i = from; i < pending.size(); ++i)
                    text += pending[i] + "\n";
                // Each pass plays the rest of the lines with a new player on the same host, so the
                // document and any held press carry over.
                platform::ScriptPlayer player(
                    host, platform::scriptFromText("random-gestures.ovr", text, folder.path()));
                if (player.play())
                    break;
                played = false;
                from += static_cast<std::size_t>(player.failure()->line);
            }
            pending.clear();
            host.journal().clear();
            return played;
        };
        auto add = [&](const std::vector<std::string>& lines) {
            for (const std::string& line : lines) {
                written << line << "\n";
                pending.push_back(line);
            }
            // Flushed before the lines are played: a crash would otherwise lose those still in the
            // buffer, which may include the one that caused it.
            written.flush();
        };
        auto dump = [&] { return platform::dumpDocument(host.document()); };
        // Names and texts may hold any bytes: the values compare them exactly.
        auto expectSame = [](const nlohmann::json& now, const nlohmann::json& was,
                             const std::string& what) {
            // Both comparisons are needed: JSON values count 1 and 1.0 as equal, while their texts
            // differ.
            EXPECT_TRUE(now == was && platform::dumpText(now, 1) == platform::dumpText(was, 1))
                << what << ", the document\n"
                << platform::dumpText(was, 1) << "\nbecame\n"
                << platform::dumpText(now, 1);
        };
        // The run stops at the first failure, so the printed script ends with the step that showed
        // it.
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            const Step next = gestures.next();
            if (next.kind == Step::Kind::Lines) {
                add(next.lines);
                continue;
            }
            if (next.kind == Step::Kind::SaveAndReopen) {
                // A save first abandons a label being drawn: the document
                // as saved is the one to find again.
                add({"enregistrer dessin.svg"});
                // The result is not looked at, because the gestures waiting ahead of the save may
                // fail as a matter of course.
                playPending();
                const nlohmann::json saved = dump();
                add({"ouvrir dessin.svg"});
                playPending();
                expectSame(dump(), saved, "saved and reopened after step " + std::to_string(step));
                continue;
            }
            // The waiting gestures are played first, so that `before` is the state just ahead of
            // the undo.
            playPending();
            const nlohmann::json before = dump();
            // Nothing to undo, or a press held: nothing to check.
            add({"annuler"});
            if (!playPending())
                continue;
            add({"retablir"});
            // Only these lines are pending now, so a false result means that the redo itself
            // failed, although an undo had just succeeded.
            EXPECT_TRUE(playPending()) << "no redo after the undo of step " << step;
            expectSame(dump(), before, "undone and redone after step " + std::to_string(step));
        }
        // Steps after the last check are still waiting and would otherwise be recorded without
        // being played.
        playPending();
        host.shutdown();
        // Asked after the shutdown, so that a failure recorded there also prints the script. The
        // log can be read back while `written` is open because add() flushes it.
        if (HasFailure()) {
            std::ifstream in(log);
            std::ostringstream script;
            script << in.rdbuf();
            ADD_FAILURE() << "seed " << seed << ", script (also in " << log.string() << "):\n"
                          << script.str();
        }
    }

    // Must be called once the host has started with its plug-in, as the list is a snapshot of the
    // menus at that moment. Its order matters like that of the outlets: a seed picks by index.
    static std::vector<std::string> menuTexts(platform::Host& host) {
        std::vector<std::string> texts;
        for (ai::MenuGroup g : host.menus().groups())
            for (ai::MenuItemHandle i : host.menus().group(g)->items)
                texts.push_back(host.menus().item(i)->text);
        return texts;
    }
};

TEST_F(RandomGestures, NothingCrashesAndSavedDocumentsReopenAlike) {
    const std::uint64_t first = setting("OVRETTES_GESTURE_SEED", 1);
    const std::uint64_t runs = setting("OVRETTES_GESTURE_RUNS", 4);
    const int steps = static_cast<int>(setting("OVRETTES_GESTURE_STEPS", 750));
    // By default the seeds 1 to 4 run with 750 steps each. To repeat the run of seed 3 alone, set
    // the seed to 3 and the runs to 1, with the same number of steps.
    for (std::uint64_t seed = first; seed < first + runs && !HasFailure(); ++seed)
        run(seed, steps);
}

} // namespace
