/*
 * Plays a gesture script on a host, one line at a time. runNextEvent tokenizes the next line,
 * execute finds the method for its first word, and that method reads its arguments through Args,
 * acts on the host's services and throws to report a failure. The player is also the toolkit's
 * event source, so a line that opens a modal run is still executing while the lines after it are
 * played from inside; the position and the failure are shared by these nested calls. The first
 * failure ends the play.
 */
#include "platform/script/ScriptPlayer.h"
#include "platform/core/NumberText.h"

#include "host/Messages.h"
#include "platform/document/Document.h"
#include "platform/document/UndoHistory.h"
#include "platform/edit/Editing.h"
#include "platform/edit/Selection.h"
#include "platform/host/Host.h"
#include "platform/script/Tokenizer.h"
#include "platform/shell/Menus.h"
#include "platform/shell/Panels.h"
#include "platform/shell/Tools.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace platform {

namespace {

std::string quote(const std::string& text) {
    return Journal::quote(text);
}

// The shortest text that reads back as the same float.
std::string number(float value) {
    return shortestText(value);
}

// Gives a value only for a bare, finite number that fills the whole word. std::from_chars takes no
// leading plus, so it is stepped over; it does read "inf" and "nan", which the finiteness test
// refuses. "12px" stops at the p, short of the end, and a quoted "12" counts as a string.
std::optional<double> parseNumber(const Token& token) {
    const std::string& s = token.text;
    double value = 0;
    const char* first = s.data();
    if (!s.empty() && s.front() == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (token.quoted || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct Modifier {
    std::string_view word;
    int bit;
};
constexpr Modifier kModifiers[] = {
    {"cmd", ai::kModifierCommand},
    {"maj", ai::kModifierShift},
    {"option", ai::kModifierOption},
    {"ctrl", ai::kModifierControl},
};

struct ToolCommand {
    std::string_view name;
    const char* selector;
};
constexpr ToolCommand kToolCommands[] = {
    {"survoler", ai::kSelectorAITrackToolCursor},
    {"appuyer", ai::kSelectorAIToolMouseDown},
    {"glisser", ai::kSelectorAIToolMouseDrag},
    {"relacher", ai::kSelectorAIToolMouseUp},
};

} // namespace

// The words after the command, taken in order; every failure names the command.
class ScriptPlayer::Args {
public:
    Args(std::string command, std::vector<Token> tokens)
        : command_(std::move(command)), tokens_(std::move(tokens)) {}

    [[noreturn]] void fail(const std::string& message) const {
        throw ScriptError(command_ + ": " + message);
    }
    bool more() const { return next_ < tokens_.size(); }
    // The pointer stays valid after the word is taken, as tokens_ does not change once built;
    // integer() and coordinate() rely on that to quote the word afterwards.
    const Token* peek() const { return more() ? &tokens_[next_] : nullptr; }
    // Whether the next word is this bare keyword; takes it if so.
    bool take(std::string_view keyword) {
        if (!more() || tokens_[next_].quoted || tokens_[next_].text != keyword)
            return false;
        ++next_;
        return true;
    }

    std::string text(const char* what) {
        if (!more())
            fail(std::string(what) + " is missing");
        return tokens_[next_++].text;
    }
    double number(const char* what) {
        if (!more())
            fail(std::string(what) + " is missing");
        const Token& token = tokens_[next_++];
        const std::optional<double> value = parseNumber(token);
        if (!value)
            fail(std::string(what) + ": " + quote(token.text) + " is not a number");
        return *value;
    }
    int integer(const char* what) {
        const Token* token = peek();
        const double value = number(what);
        // The bound keeps the cast within the range of int, about 2.1e9. "3.0" passes as 3, "2.5"
        // does not. On a missing word number() has thrown already, so `token` is not null here.
        if (value != std::floor(value) || std::fabs(value) > 1e9)
            fail(std::string(what) + ": " + quote(token->text) + " is not a whole number");
        return static_cast<int>(value);
    }
    // Braces evaluate from left to right, so X is read before Y; a call with parentheses would not
    // promise that order.
    ai::RealPoint point() { return {coordinate("X"), coordinate("Y")}; }
    // Document coordinates are single precision.
    ai::Real coordinate(const char* what) {
        const Token* token = peek();
        const double value = number(what);
        // Compared before the cast, since a double beyond the float's range has no defined
        // conversion: 1e39 is refused, the largest float being about 3.4e38.
        if (!(std::abs(value) <= std::numeric_limits<ai::Real>::max()))
            fail(std::string(what) + ": " + quote(token->text) + " is out of range");
        return static_cast<ai::Real>(value);
    }
    // One of the bare words of `choices`, by its index.
    std::size_t choice(const char* what, std::initializer_list<std::string_view> choices) {
        std::string list;
        for (std::string_view c : choices)
            list += (list.empty() ? "" : ", ") + std::string(c);
        if (!more())
            fail(std::string(what) + " is missing (" + list + ")");
        const Token& token = tokens_[next_++];
        std::size_t index = 0;
        for (std::string_view c : choices) {
            // Callers use this index on tables or operation numbers of their own, so the order of
            // the words in a call must match them.
            if (!token.quoted && token.text == c)
                return index;
            ++index;
        }
        fail(std::string(what) + ": unknown " + quote(token.text) + " (" + list + ")");
    }
    // The trailing modifier words.
    int modifiers() {
        int bits = 0;
        // Runs to the end of the line and fails on anything else, so a command that ends with
        // modifiers needs no end() after it. A repeated word just sets the same bit again.
        while (more()) {
            const Token& token = tokens_[next_++];
            const Modifier* found = nullptr;
            for (const Modifier& m : kModifiers)
                if (!token.quoted && token.text == m.word)
                    found = &m;
            if (!found)
                fail("unknown modifier " + quote(token.text) + " (cmd, maj, option, ctrl)");
            bits |= found->bit;
        }
        return bits;
    }
    // Called before a command acts, so that a line with a word too many fails without having had
    // its effect.
    void end() const {
        if (more())
            fail("unexpected " + quote(tokens_[next_].text));
    }

private:
    std::string command_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

// From here on a modal run in the toolkit asks this player for its events. The host must outlive
// the player, whose destructor takes the registration back.
ScriptPlayer::ScriptPlayer(Host& host, Script script) : host_(host), script_(std::move(script)) {
    host_.toolkit().setEventSource(this);
}

ScriptPlayer::~ScriptPlayer() {
    host_.toolkit().setEventSource(nullptr);
}

bool ScriptPlayer::play() {
    while (runNextEvent()) {
    }
    return !failure_;
}

// Plays one line; false when there is none left or one has failed. Called by play() and, while a
// line waits in a modal run, by the toolkit.
bool ScriptPlayer::runNextEvent() {
    if (failure_ || next_ >= script_.lines.size())
        return false;
    const std::size_t index = next_++;
    std::string message;
    try {
        std::vector<Token> tokens = tokenize(script_.lines[index]);
        if (tokens.empty())
            return true;
        if (tokens.front().quoted)
            throw ScriptError("a command is a word, not a string: " + quote(tokens.front().text));
        std::string command = tokens.front().text;
        tokens.erase(tokens.begin());
        Args args(command, std::move(tokens));
        // Errors of the toolkit and the host get the command's name through args.fail; the
        // ScriptError thrown from these handlers is caught by the outer try.
        try {
            execute(command, args);
        } catch (const ToolkitError& e) {
            args.fail(e.what());
        } catch (const ai::Error& e) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(e.code()));
            args.fail(std::string("the host refused (code ") + code + ")");
        }
        // Events come first, so that what they change in the document belongs to this line's step.
        host_.toolkit().processEvents();
        // Each line is a step of the history, except the lines of a gesture,
        // which make one step at its release.
        host_.history().commit();
    } catch (const ScriptError& e) {
        message = e.what();
    } catch (const std::exception& e) {
        // Nothing may escape: the line may be running inside the plug-in's modal run.
        message = std::string("the host failed: ") + e.what();
    }
    // A line played inside a modal run of this one may have failed first.
    if (!message.empty() && !failure_)
        failure_ = ScriptFailure{static_cast<int>(index + 1), message};
    // Also false when this line went well but one nested in it failed, which stops the outer loop
    // as well.
    return !failure_;
}

std::string ScriptPlayer::failureText() const {
    if (!failure_)
        return {};
    // Reads as script.txt:6: cliquer: message, where the name is the path as given.
    return script_.name + ":" + std::to_string(failure_->line) + ": " + failure_->message;
}

// Tries the pointer commands first, as they need a selector besides their arguments, then two
// commands without a method of their own, then the table and at last edit(). The first match wins,
// so a name entered in two of these places would reach only the earlier one.
void ScriptPlayer::execute(const std::string& command, Args& args) {
    using Run = void (ScriptPlayer::*)(Args&);
    struct Command {
        std::string_view name;
        Run run;
    };
    static constexpr Command kCommands[] = {
        {"outil", &ScriptPlayer::tool},
        {"attendre", &ScriptPlayer::wait},
        {"menu", &ScriptPlayer::menu},
        {"menu-panneau", &ScriptPlayer::panelMenu},
        {"calque", &ScriptPlayer::layer},
        {"theme", &ScriptPlayer::theme},
        {"ouvrir", &ScriptPlayer::open},
        {"enregistrer", &ScriptPlayer::save},
        {"saisir", &ScriptPlayer::enterText},
        {"cliquer", &ScriptPlayer::click},
        {"choisir", &ScriptPlayer::choose},
        {"touche", &ScriptPlayer::keyCommand},
        {"vue", &ScriptPlayer::viewEvent},
        {"montrer", &ScriptPlayer::show},
        {"clavier", &ScriptPlayer::keyboard},
        {"deplacer-fenetre", &ScriptPlayer::moveWindow},
        {"redimensionner-fenetre", &ScriptPlayer::resizeWindow},
        {"annuler", &ScriptPlayer::undo},
        {"retablir", &ScriptPlayer::redo},
        {"fleche", &ScriptPlayer::arrowKey},
        {"presse-papiers", &ScriptPlayer::setClipboard},
    };
    for (const ToolCommand& c : kToolCommands)
        if (command == c.name)
            return toolEvent(args, c.selector);
    if (command == "options-outil") {
        args.end();
        // Sent at the point of the last tool event, as this command takes none itself.
        host_.toolEvent(ai::kSelectorAIEditToolOptions, cursor_, 0);
        return;
    }
    if (command == "echap") {
        args.end();
        host_.cancelTool();
        return;
    }
    for (const Command& c : kCommands)
        if (command == c.name)
            return (this->*c.run)(args);
    if (edit(command, args))
        return;
    throw ScriptError("unknown command " + quote(command));
}

// --- The host's Édition commands

bool ScriptPlayer::edit(const std::string& command, Args& args) {
    // Runs a command of this group and returns true, or returns false with `args` untouched so
    // that execute() can report the word as unknown.
    Editing& editing = host_.editing();
    auto needSelection = [&] {
        if (selection(host_.document()).empty())
            args.fail("nothing is selected");
    };
    if (command == "tout-selectionner") {
        args.end();
        editing.selectAll();
    } else if (command == "deselectionner") {
        args.end();
        editing.deselectAll();
    } else if (command == "supprimer") {
        args.end();
        needSelection();
        editing.deleteSelection();
    } else if (command == "dupliquer") {
        args.end();
        needSelection();
        editing.duplicate();
    } else if (command == "copier" || command == "couper") {
        args.end();
        needSelection();
        // copy and cut only hand back the contents; they land in the host's own clipboard here,
        // which coller reads and presse-papiers can set.
        editing.ownClipboard() = command == "copier" ? editing.copy() : editing.cut();
    } else if (command == "coller") {
        args.end();
        const Pasted pasted = editing.paste(editing.ownClipboard());
        if (pasted.refusal != PasteRefusal::None)
            args.fail(pasted.message());
    } else {
        return false;
    }
    return true;
}

void ScriptPlayer::arrowKey(Args& args) {
    const std::size_t direction = args.choice("the direction", {"gauche", "droite", "haut", "bas"});
    // "fleche haut maj" gives direction 2 and step 10, thus a nudge by (0, 10), up being positive.
    // The rows of `by` stand in the order of the words above, and modifiers other than maj are
    // accepted without effect.
    const ai::Real step = (args.modifiers() & ai::kModifierShift) ? 10 : 1;
    const ai::RealPoint by[] = {{-step, 0}, {step, 0}, {0, step}, {0, -step}};
    host_.editing().nudge(by[direction].h, by[direction].v);
}

void ScriptPlayer::setClipboard(Args& args) {
    std::string text = args.text("the clipboard's text");
    args.end();
    host_.editing().ownClipboard() = std::move(text);
}

// A script tests/a.txt has the folder tests, so b.svg becomes tests/b.svg; an absolute path stays
// as it is. With an empty folder, as for a script named without one, the path is left relative to
// the working directory.
std::filesystem::path ScriptPlayer::resolve(const std::string& file) const {
    const std::filesystem::path path(file);
    return path.is_relative() && !script_.folder.empty() ? script_.folder / path : path;
}

// --- The document and the host's own interface

void ScriptPlayer::tool(Args& args) {
    const std::string title = args.text("the tool's title");
    args.end();
    if (!host_.tools().findByTitle(title))
        args.fail("no tool " + quote(title));
    host_.selectTool(title);
}

// The words are all read before cursor_ or the history is touched, so a malformed line leaves both
// as they were.
void ScriptPlayer::toolEvent(Args& args, const char* selector) {
    const ai::RealPoint at = args.point();
    const int modifiers = args.modifiers();
    cursor_ = at;
    UndoHistory& history = host_.history();
    const bool press = selector == std::string_view(ai::kSelectorAIToolMouseDown);
    const bool release = selector == std::string_view(ai::kSelectorAIToolMouseUp);
    // The hold starts before the press reaches the tool and ends after the release has, so the
    // commits of the lines between make no step, and the whole gesture becomes one at the commit
    // that follows relacher.
    if (press)
        history.hold();
    host_.toolEvent(selector, at, modifiers);
    if (release)
        history.release();
}

void ScriptPlayer::undo(Args& args) {
    args.end();
    UndoHistory& history = host_.history();
    if (history.held())
        args.fail("not between appuyer and relacher");
    if (!history.undo())
        args.fail("nothing to undo");
}

void ScriptPlayer::redo(Args& args) {
    args.end();
    UndoHistory& history = host_.history();
    if (history.held())
        args.fail("not between appuyer and relacher");
    if (!history.redo())
        args.fail("nothing to redo");
}

void ScriptPlayer::wait(Args& args) {
    const double seconds = args.number("the time in seconds");
    args.end();
    if (seconds < 0)
        args.fail("a time cannot be negative");
    VirtualClock* clock = host_.virtualClock();
    if (!clock)
        args.fail("the host reads the real clock");
    if (!clock->advance(seconds))
        args.fail("a wait is at most 1e9 seconds");
}

void ScriptPlayer::menu(Args& args) {
    const std::string text = args.text("the item's text");
    args.end();
    MenuService& menus = host_.menus();
    // As the user opens the menus: their items are brought up to date first.
    menus.update();
    const ai::MenuItemHandle handle = menus.findItem(text);
    const MenuItem* item = menus.item(handle);
    if (!item)
        args.fail("no menu item " + quote(text));
    // The submenu and disabled cases are told apart here so that the message says why, and
    // choose() gets only an item the user could pick.
    if (item->submenu)
        args.fail("the menu item " + quote(text) + " opens a submenu");
    if (!item->enabled)
        args.fail("the menu item " + quote(text) + " is disabled");
    menus.choose(handle);
}

void ScriptPlayer::panelMenu(Args& args) {
    const int id = args.integer("the item's number");
    args.end();
    PanelService& panels = host_.panels();
    const std::vector<ai::PanelRef> all = panels.panels();
    if (all.empty())
        args.fail("the plug-in has no panel");
    const FlyoutItem* item = panels.flyoutItem(all.front(), id);
    const std::string name = "item " + std::to_string(id) + " of the panel's menu";
    if (!item)
        args.fail("no " + name);
    if (item->separator)
        args.fail(name + " is a separator");
    if (!item->enabled)
        args.fail(name + " is disabled");
    panels.chooseFlyoutItem(all.front(), id);
}

void ScriptPlayer::layer(Args& args) {
    const std::string title = args.text("the layer's title");
    const std::size_t op =
        args.choice("the operation", {"nouveau", "courant", "verrouiller", "deverrouiller"});
    args.end();
    Document& doc = host_.document();
    // nouveau needs the title to be free and the other three operations need it to exist, so one
    // lookup serves both tests.
    const LayerId found = doc.layerByTitle(title);
    if (op == 0) {
        if (found != LayerId::None)
            args.fail("a layer " + quote(title) + " exists already");
        // A new layer goes on top and becomes the current one, as the host's
        // layer panel does.
        doc.setCurrentLayer(doc.newLayer(0, title));
        return;
    }
    if (found == LayerId::None)
        args.fail("no layer " + quote(title));
    if (op == 1)
        doc.setCurrentLayer(found);
    else
        doc.setLayerLocked(found, op == 2);
}

void ScriptPlayer::theme(Args& args) {
    const std::size_t dark = args.choice("the brightness", {"clair", "sombre"});
    args.end();
    host_.setDarkTheme(dark == 1);
}

// Returns the reason instead of throwing, because runCommandLine calls it outside any script line,
// where nothing would turn a ScriptError into a message; open() does the throwing for the script.
std::string ScriptPlayer::openDocument(const std::filesystem::path& file) {
    SvgOpened opened =
        openSvg(file, host_.text().measurer(), host_.text().fonts(), host_.newDocumentSerial());
    // On a failure the host keeps its present document.
    if (!opened.document)
        return opened.error.empty() ? file.string() + ": cannot open" : opened.error;
    for (const std::string& warning : opened.warnings)
        host_.journal().warning(warning);
    host_.replaceDocument(std::move(*opened.document));
    return {};
}

void ScriptPlayer::open(Args& args) {
    const std::filesystem::path file = resolve(args.text("the file"));
    args.end();
    if (const std::string error = openDocument(file); !error.empty())
        args.fail(error);
}

void ScriptPlayer::save(Args& args) {
    const std::filesystem::path file = resolve(args.text("the file"));
    args.end();
    // The host is told before the losses are listed and the file is written, so changes it makes
    // at this notice count in both. Losses go to the journal as warnings and do not fail the line.
    host_.documentWillBeWritten();
    for (const std::string& what : lostOnSave(host_.document()))
        host_.journal().warning(file.string() + ": saved without " + what);
    const std::string error = saveSvg(host_.document(), file, host_.text().fonts());
    if (!error.empty())
        args.fail(error);
}

// --- Controls of the plug-in's panel and dialogs

namespace {

// Why a control did not take a gesture.
std::string refusal(const Widget& view) {
    // The order matters: isHidden is the view's own state, isShown takes in what surrounds it, and
    // disabled is merely what remains, so this is to be called only after the toolkit has refused.
    if (view.isHidden())
        return view.name() + " is hidden";
    if (!view.isShown())
        return view.name() + " is not shown (a view around it is hidden or its window is closed)";
    return view.name() + " is disabled";
}

} // namespace

Widget& ScriptPlayer::control(Args& args) {
    const std::string outlet = args.text("the outlet");
    Widget* view = host_.toolkit().findView(outlet);
    if (!view)
        args.fail("no control or view " + quote(outlet));
    return *view;
}

void ScriptPlayer::enterText(Args& args) {
    Widget& view = control(args);
    const std::string text = args.text("the text");
    args.end();
    if (!host_.toolkit().enterText(view, text))
        args.fail(refusal(view));
}

void ScriptPlayer::click(Args& args) {
    Widget& view = control(args);
    const int modifiers = args.modifiers();
    if (!host_.toolkit().click(view, modifiers))
        args.fail(refusal(view));
}

void ScriptPlayer::choose(Args& args) {
    Widget& view = control(args);
    const int index = args.integer("the item's index");
    args.end();
    // A refusal has two sources: the control itself is looked at first, and the item is blamed
    // only when the control is shown and enabled.
    if (host_.toolkit().choose(view, index))
        return;
    if (!view.isShown() || !view.isEnabled())
        args.fail(refusal(view));
    const ControlItem& item = view.items()[static_cast<std::size_t>(index)];
    args.fail("item " + std::to_string(index) + " of " + view.name() +
              (item.separator ? " is a separator" : " is disabled"));
}

void ScriptPlayer::keyCommand(Args& args) {
    // In the order of the words given to choice() below: maj-bas is index 3,
    // MoveDownAndModifySelection.
    static constexpr ui::TextCommand kCommands[] = {
        ui::TextCommand::MoveUp,
        ui::TextCommand::MoveDown,
        ui::TextCommand::MoveUpAndModifySelection,
        ui::TextCommand::MoveDownAndModifySelection,
        ui::TextCommand::InsertTab,
        ui::TextCommand::InsertBacktab,
    };
    Widget& view = control(args);
    const std::size_t command =
        args.choice("the key", {"haut", "bas", "maj-haut", "maj-bas", "tab", "retour-tab"});
    args.end();
    if (!host_.toolkit().keyCommand(view, kCommands[command]))
        args.fail(refusal(view));
}

void ScriptPlayer::viewEvent(Args& args) {
    static constexpr MouseKind kKinds[] = {MouseKind::Down,  MouseKind::Dragged, MouseKind::Up,
                                           MouseKind::Moved, MouseKind::Entered, MouseKind::Exited};
    Widget& view = control(args);
    const std::size_t kind = args.choice(
        "the event", {"appuyer", "glisser", "relacher", "survoler", "entrer", "sortir"});
    // Entering and leaving may leave out the point.
    ui::Point at;
    const bool pointless = kKinds[kind] == MouseKind::Entered || kKinds[kind] == MouseKind::Exited;
    // entrer and sortir take a point only if a bare number comes next: "entrer maj" keeps the
    // default point and reads maj as a modifier, while "entrer 5 8" gives (5, 8). The other events
    // always need a point.
    if (!pointless || (args.peek() && parseNumber(*args.peek()))) {
        const ai::RealPoint p = args.point();
        at = {p.h, p.v};
    }
    const int modifiers = args.modifiers();
    if (!host_.toolkit().mouse(view, kKinds[kind], at, modifiers))
        args.fail(refusal(view));
}

void ScriptPlayer::keyboard(Args& args) {
    struct Key {
        const char* key;
        int modifiers;
        const char* name;
    };
    static constexpr Key kKeys[] = {
        {"\r", 0, "Return"}, {"\x1b", 0, "Escape"}, {"d", ui::kCommandKey, "Command-D"}};
    const Key& key = kKeys[args.choice("the key", {"retour", "echap", "cmd-d"})];
    ToolkitModel& toolkit = host_.toolkit();
    ToolkitWindow* window = nullptr;
    // Without a window named, the key goes to the front of the toolkit's window order; with no
    // window there either, `window` stays null for the check below.
    if (args.more()) {
        const std::string outlet = args.text("the window");
        window = toolkit.findWindow(outlet);
        if (!window)
            args.fail("no window " + quote(outlet));
    } else if (!toolkit.windowOrder().empty()) {
        window = toolkit.windowOrder().front();
    }
    args.end();
    if (!window)
        args.fail("no window is shown");
    if (!window->isVisible())
        args.fail("the window " + window->name() + " is not shown");
    if (!toolkit.pressKey(*window, key.key, key.modifiers))
        args.fail(std::string("no button of ") + window->name() + " answers " + key.name);
}

ToolkitWindow& ScriptPlayer::shownWindow(Args& args) {
    const std::string outlet = args.text("the window");
    ToolkitWindow* window = host_.toolkit().findWindow(outlet);
    if (!window)
        args.fail("no window " + quote(outlet));
    // A window that exists but is not visible is refused with a message of its own, so moveWindow
    // and resizeWindow do not have to check.
    if (!window->isVisible())
        args.fail("the window " + outlet + " is not shown");
    return *window;
}

void ScriptPlayer::moveWindow(Args& args) {
    ToolkitWindow& window = shownWindow(args);
    const double x = args.number("X");
    const double y = args.number("Y");
    args.end();
    host_.toolkit().moveWindow(window, {x, y});
}

void ScriptPlayer::resizeWindow(Args& args) {
    ToolkitWindow& window = shownWindow(args);
    const double width = args.number("the width");
    const double height = args.number("the height");
    args.end();
    if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height))
        args.fail("a window is at least 1 × 1");
    host_.toolkit().resizeWindow(window, {width, height});
}

void ScriptPlayer::show(Args& args) {
    ToolkitModel& toolkit = host_.toolkit();
    std::string line;
    // take() matches bare words only, so a control whose outlet is called curseur can still be
    // shown by quoting it. A word that matches none of the keywords falls through to control() as
    // an outlet.
    if (args.take("fenetre")) {
        const std::string outlet = args.text("the window");
        ToolkitWindow* window = toolkit.findWindow(outlet);
        if (!window)
            args.fail("no window " + quote(outlet));
        line = toolkit.describe(*window);
    } else if (args.take("curseur")) {
        line = toolkit.describeCursor();
    } else if (args.take("dessin")) {
        Widget& view = control(args);
        args.end();
        // A drawing may give several lines, so they are added here and the single add at the end
        // is skipped; that is why this branch calls args.end() itself.
        for (const std::string& drawn : toolkit.describeDrawing(view))
            host_.journal().add(drawn);
        return;
    } else if (args.take("selection")) {
        const Document& doc = host_.document();
        const std::vector<ArtId> art = selection(doc);
        line = "selection n=" + std::to_string(art.size());
        if (const std::optional<ai::RealRect> b = selectionBounds(doc))
            line += " gauche=" + number(b->left) + " bas=" + number(b->bottom) +
                    " droite=" + number(b->right) + " haut=" + number(b->top);
        for (ArtId id : art)
            line += " " + quote(doc.art(id).name);
    } else if (args.take("infos")) {
        const ToolInfo& info = host_.tools().info();
        line = "infos h=" + number(info.h) + " v=" + number(info.v) + " texte=" + quote(info.text);
    } else {
        line = toolkit.describe(control(args));
    }
    args.end();
    host_.journal().add(line);
}

} // namespace platform
