/*
 * Turns a JSON description of a panel and windows into toolkit objects, in two steps. Reading
 * checks the text strictly and throws a ToolkitError that names the place of the first mistake; it
 * builds the widgets and windows, but notes the plug-in class names and outlet bindings for later.
 * The second step, bringToLife, registers the outlets, asks the controller for the objects of
 * those classes, binds the outlets, wakes the controller and shows the visible windows. A class
 * the controller does not supply becomes a warning there, not an error.
 */
#include "platform/toolkit/InterfaceFile.h"

#include "platform/toolkit/ToolkitModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace platform {

using nlohmann::json;

namespace {

// An empty kind stands for a plain view, which is not a control and takes other keys.
struct KindName {
    const char* name;
    std::optional<ui::ControlKind> kind;
};

constexpr KindName kKinds[] = {
    {"view", std::nullopt},
    {"textField", ui::ControlKind::TextField},
    {"comboBox", ui::ControlKind::ComboBox},
    {"popUpButton", ui::ControlKind::PopUpButton},
    {"matrix", ui::ControlKind::Matrix},
    {"button", ui::ControlKind::Button},
    {"imageButton", ui::ControlKind::ImageButton},
    {"twoStateButton", ui::ControlKind::TwoStateButton},
    {"slider", ui::ControlKind::Slider},
    {"textView", ui::ControlKind::TextView},
    {"label", ui::ControlKind::Label},
    {"imageView", ui::ControlKind::ImageView},
};

struct ModifierName {
    const char* name;
    int bit;
};

constexpr ModifierName kModifiers[] = {
    {"command", ui::kCommandKey},
    {"shift", ui::kShiftKey},
    {"option", ui::kOptionKey},
    {"control", ui::kControlKey},
};

const std::set<std::string> kWindowKeys = {"outlet",  "title",         "frame", "delegate",
                                           "visible", "defaultButton", "views"};

// The keys a view of this kind takes (a plain view when `kind` is empty).
std::set<std::string> keysFor(std::optional<ui::ControlKind> kind) {
    using K = ui::ControlKind;
    std::set<std::string> keys = {"kind", "outlet", "frame", "hidden", "tooltip", "views"};
    if (!kind) {
        // Only a plain view can name a class that draws it; for a control this key is an unknown
        // one.
        keys.insert("class");
        return keys;
    }
    keys.insert({"action", "enabled", "text", "title", "state", "image", "textColor",
                 "backgroundColor", "keyEquivalent", "keyModifiers"});
    if (kind == K::Slider)
        keys.insert({"cell", "min", "max", "value", "knob"});
    if (kind == K::TextField || kind == K::ComboBox)
        keys.insert("delegate");
    if (kind == K::PopUpButton || kind == K::ComboBox || kind == K::Matrix)
        keys.insert({"items", "selected"});
    return keys;
}

} // namespace

// Views nest a few levels deep; far deeper is damage, and the reader recurses.
constexpr int kMaxViewDepth = 64;

// Serves for one read, which gives the result away. The member where_ holds the path of the
// element being read and goes into each message, so it has to be set before anything of that
// element is checked.
class InterfaceReader {
public:
    InterfaceReader(ToolkitModel& model, ui::Controller& controller, std::string fileName)
        : model_(model), controller_(controller), file_(std::move(fileName)),
          out_(std::make_unique<LoadedInterface>()) {}

    std::unique_ptr<LoadedInterface> read(std::string_view text) {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::exception& e) {
            throw ToolkitError(file_ + ": not JSON: " + e.what());
        }
        try {
            where_ = "the file";
            expectObject(doc);
            allowOnly(doc, {"panel", "windows"});
            if (doc.contains("panel")) {
                where_ = "panel";
                // The panel has no parent and is at depth 0, so its direct children are at depth
                // 1, like the top views of a window.
                out_->root_ = &view(doc["panel"], "panel", nullptr, 0);
            }
            if (doc.contains("windows")) {
                const json& windows = doc["windows"];
                if (!windows.is_array())
                    fail("\"windows\" is not a list");
                for (std::size_t i = 0; i < windows.size(); ++i)
                    window(windows[i], "windows[" + std::to_string(i) + "]");
            }
        } catch (const json::exception& e) {
            // A value of the wrong type, such as a number for a title, makes the JSON library
            // throw; the message then gets the file and place like the reader's own.
            fail(e.what());
        }
        return std::move(out_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw ToolkitError(file_ + ": " + where_ + ": " + why);
    }

    // A whole number of `j[key]`, else `absent` when there is none.
    int integer(const json& j, const char* key, int absent) const {
        const auto it = j.find(key);
        if (it == j.end())
            return absent;
        // Something that is not a number becomes 0.5, so that it fails the test for a whole number
        // below. 3 and 3.0 are taken, 2.5 and "3" are refused.
        const double v = it->is_number() ? it->get<double>() : 0.5;
        // The range is tested before the cast, since converting a double that does not fit an int
        // is undefined. The limit is symmetric, so −2147483648 is refused too.
        if (!(v == std::trunc(v) && std::abs(v) <= std::numeric_limits<int>::max()))
            fail("\"" + std::string(key) + "\" is not a whole number within ±2147483647");
        return static_cast<int>(v);
    }

    void expectObject(const json& j) const {
        if (!j.is_object())
            fail("not an object");
    }

    // A misspelt key is reported instead of being ignored without a word.
    void allowOnly(const json& j, const std::set<std::string>& keys) const {
        for (const auto& [key, value] : j.items())
            if (!keys.contains(key))
                fail("unknown key \"" + key + "\"");
    }

    void claim(const std::string& name) {
        // Views without an outlet name are allowed in any number.
        if (name.empty())
            return;
        // The set covers names met earlier in this file, whose outlets are registered only in
        // bringToLife; the model is asked for those it knows already.
        if (!names_.insert(name).second || model_.findView(name) || model_.findWindow(name))
            fail("outlet \"" + name + "\" is declared twice");
    }

    ui::Rect rect(const json& j) const {
        if (!j.is_array() || j.size() != 4)
            fail("a frame is [x, y, width, height]");
        return {{j[0].get<double>(), j[1].get<double>()}, {j[2].get<double>(), j[3].get<double>()}};
    }

    ui::Color color(const json& j) const {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            fail("a colour is [red, green, blue] or [red, green, blue, alpha]");
        // Three numbers give an opaque colour.
        return {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(),
                j.size() == 4 ? j[3].get<double>() : 1.0};
    }

    int modifiers(const json& j) const {
        if (!j.is_array())
            fail("\"keyModifiers\" is a list of command, shift, option, control");
        int bits = 0;
        for (const json& word : j) {
            const std::string w = word.get<std::string>();
            auto it = std::find_if(std::begin(kModifiers), std::end(kModifiers),
                                   [&](const ModifierName& m) { return w == m.name; });
            if (it == std::end(kModifiers))
                fail("unknown modifier \"" + w + "\"");
            // The bits are combined, so order and repetition do not matter: ["shift", "command"]
            // gives the same as ["command", "shift"], and an empty list gives 0.
            bits |= it->bit;
        }
        return bits;
    }

    std::vector<ControlItem> items(const json& j) const {
        if (!j.is_array())
            fail("\"items\" is not a list");
        std::vector<ControlItem> out;
        for (const json& item : j) {
            ControlItem m;
            // A plain string is short for an item with just a title; its other fields keep the
            // defaults of ControlItem.
            if (item.is_string()) {
                m.title = item.get<std::string>();
            } else {
                expectObject(item);
                allowOnly(item, {"title", "tag", "enabled", "checked", "separator"});
                m.title = item.value("title", "");
                m.tag = integer(item, "tag", 0);
                m.enabled = item.value("enabled", true);
                m.checked = item.value("checked", false);
                m.separator = item.value("separator", false);
            }
            out.push_back(std::move(m));
        }
        return out;
    }

    // Reads one view and, through subviews(), those inside it. The kind is settled first because
    // it decides which keys are allowed, and the name is claimed before the widget is built.
    Widget& view(const json& j, const std::string& path, Widget* parent, int depth) {
        where_ = path;
        expectObject(j);
        const std::string name = j.value("outlet", "");
        // From here on messages show the outlet name beside the path, as in "panel.views[2]
        // (name)".
        if (!name.empty())
            where_ = path + " (" + name + ")";
        const std::string kindName = j.value("kind", "view");
        auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const KindName& k) { return kindName == k.name; });
        if (kind == std::end(kKinds))
            fail("unknown kind \"" + kindName + "\"");

        const auto k = kind->kind;
        allowOnly(j, keysFor(k));
        claim(name);

        auto owned = std::make_unique<Widget>(model_, name, k,
                                              j.contains("frame") ? rect(j["frame"]) : ui::Rect{});
        // The reference stays good after the move below and while the list grows, because the list
        // holds pointers and the widget itself does not move.
        Widget& w = *owned;
        // A view enters the list before its children, so the views of one subtree lie next to each
        // other; window() relies on this to search its own.
        out_->views_.push_back(std::move(owned));
        w.setHidden(j.value("hidden", false));
        w.setToolTip(j.value("tooltip", ""));
        if (k) {
            w.setAction(j.value("action", ""), &controller_);
            w.setEnabled(j.value("enabled", true));
            w.setTitle(j.value("title", ""));
            w.setState(integer(j, "state", 0));
            w.setImageName(j.value("image", ""));
            if (j.contains("textColor"))
                w.setTextColor(color(j["textColor"]));
            if (j.contains("backgroundColor"))
                w.setBackgroundColor(color(j["backgroundColor"]));
            // Modifiers take effect only together with a key equivalent; without one they are not
            // even read.
            if (j.contains("keyEquivalent"))
                w.setKeyEquivalent(j["keyEquivalent"].get<std::string>(),
                                   j.contains("keyModifiers") ? modifiers(j["keyModifiers"]) : 0);
            if (j.contains("items"))
                w.setItems(items(j["items"]));
            // Comes after the items, which the index refers to. Kinds that do not accept
            // "selected" get −1 here as well.
            w.selectItem(integer(j, "selected", -1));
            if (k == ui::ControlKind::Slider) {
                w.setMinValue(j.value("min", 0.0));
                w.setMaxValue(j.value("max", 100.0));
                // The limits are set first because the value falls back to the minimum: with "min"
                // 10 and no "value", the fallback is read from the slider after its minimum was
                // set.
                w.setDoubleValue(j.value("value", w.minValue()));
                w.setKnobThickness(j.value("knob", w.knobThickness()));
            } else if (j.contains("text")) {
                w.setStringValue(j["text"].get<std::string>());
            }
        }
        // Class names are only noted, as the plug-in's objects are made once the whole file has
        // been read. An absent name is stored empty, and bringToLife passes over it.
        out_->pendingViews_.push_back(
            {&w, j.value("class", ""), j.value("cell", ""), j.value("delegate", "")});
        // The binding holds window, view and control in that order; the control is null for a
        // plain view, so the controller can tell the two apart.
        if (!name.empty())
            out_->bindings_.push_back({name, {nullptr, &w, k ? &w : nullptr}});
        if (parent)
            parent->addSubview(w);
        subviews(j, path, w, depth + 1);
        return w;
    }

    void subviews(const json& j, const std::string& path, Widget& parent, int depth) {
        if (!j.contains("views"))
            return;
        // A view at depth 64 is accepted, but it may not have a "views" key, not even an empty
        // list, since its children would be at 65.
        if (depth > kMaxViewDepth)
            fail("views nested more than " + std::to_string(kMaxViewDepth) + " deep");
        const json& views = j["views"];
        if (!views.is_array())
            fail("\"views\" is not a list");
        for (std::size_t i = 0; i < views.size(); ++i)
            view(views[i], path + ".views[" + std::to_string(i) + "]", &parent, depth);
    }

    void window(const json& j, const std::string& path) {
        where_ = path;
        expectObject(j);
        allowOnly(j, kWindowKeys);
        const std::string name = j.value("outlet", "");
        // Unlike a view, a window cannot stay unnamed.
        if (name.empty())
            fail("a window needs an outlet");
        where_ = path + " (" + name + ")";
        claim(name);
        auto owned = std::make_unique<ToolkitWindow>(
            model_, name, j.contains("frame") ? rect(j["frame"]) : ui::Rect{});
        ToolkitWindow& w = *owned;
        out_->windows_.push_back(std::move(owned));
        out_->windowList_.push_back(&w);
        w.setTitle(j.value("title", ""));
        out_->bindings_.push_back({name, {&w, nullptr, nullptr}});
        // Marks where this window's views begin. If the panel and earlier windows made 5 views,
        // the search for the default button starts at element 5 and cannot find a button of
        // theirs.
        const std::size_t first = out_->views_.size();
        subviews(j, path, w.contentView(), 1);
        // Reading the nested views changed the place to that of the last one, so it is set back
        // for the messages below.
        where_ = path + " (" + name + ")";
        if (j.contains("defaultButton")) {
            const std::string button = j["defaultButton"].get<std::string>();
            auto it = std::find_if(out_->views_.begin() + first, out_->views_.end(),
                                   [&](const auto& v) { return v->name() == button; });
            // A plain view of that name is refused like a missing one.
            if (it == out_->views_.end() || !(*it)->isControl())
                fail("no control \"" + button + "\" in the window for its default button");
            w.setDefaultButton(it->get());
        }
        // Showing the window waits for the end of bringToLife, when its delegate is set and the
        // controller is awake.
        out_->pendingWindows_.push_back({&w, j.value("delegate", ""), j.value("visible", false)});
    }

    ToolkitModel& model_;
    ui::Controller& controller_;
    std::string file_;
    std::unique_ptr<LoadedInterface> out_;
    std::set<std::string> names_;
    std::string where_;
};

std::unique_ptr<LoadedInterface> readInterface(ToolkitModel& model, ui::Controller& controller,
                                               const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in) {
        // This check only chooses the wording of the message. The form with an error code is used
        // so that a failing check does not throw in place of the ToolkitError.
        std::error_code ec;
        const bool exists = std::filesystem::exists(file, ec);
        throw ToolkitError(file.string() +
                           (exists ? ": cannot be read" : ": cannot be read: no such file"));
    }
    // The view points into the stream's own buffer, which lives until the call returns.
    return readInterfaceText(model, controller, text.view(), file.string());
}

std::unique_ptr<LoadedInterface> readInterfaceText(ToolkitModel& model, ui::Controller& controller,
                                                   std::string_view text,
                                                   const std::string& fileName) {
    return InterfaceReader(model, controller, fileName).read(text);
}

// Expects an interface that has just been read and should be called once for it. The order of the
// steps matters: each one lets plug-in code rely on what the steps before it have set up.
void bringToLife(ToolkitModel& model, ui::Controller& controller, LoadedInterface& interface) {
    auto missing = [&](const std::string& what, const std::string& className,
                       const std::string& owner) {
        interface.warnings_.push_back("no " + what + " class \"" + className + "\" for " +
                                      (owner.empty() ? std::string("an unnamed view") : owner));
    };
    // Outlets are registered before any plug-in code runs, so that a maker which looks one up in
    // the model can find it.
    for (auto& view : interface.views_)
        model.registerOutlet(*view);
    for (auto& window : interface.windows_)
        model.registerOutlet(*window);

    // Calls into the plug-in go through the model with the name of the maker and of the outlet
    // concerned. The null pointer passed along has the maker's own return type, so one helper
    // serves for views, cells and delegates.
    auto create = [&](const char* what, const std::string& owner, auto make) {
        return model.callPlugin(what, owner, decltype(make()){nullptr}, make);
    };
    for (const auto& p : interface.pendingViews_) {
        const std::string& owner = p.view->name();
        if (!p.viewClass.empty()) {
            auto* behaviour =
                create("view maker", owner, [&] { return controller.createView(p.viewClass); });
            // A null result is noted as a warning and loading goes on with the null set on the
            // view.
            if (!behaviour)
                missing("view", p.viewClass, owner);
            p.view->setDrawnView(behaviour);
        }
        if (!p.cellClass.empty()) {
            auto* cell = create("slider cell maker", owner,
                                [&] { return controller.createSliderCell(p.cellClass); });
            if (!cell)
                missing("slider cell", p.cellClass, owner);
            p.view->setSliderCell(cell);
        }
        if (!p.delegateClass.empty()) {
            // Text delegates are shared by class name: two fields that name the same class get one
            // object, whereas drawn views and slider cells are made anew for each view. A null
            // result is kept as well, so a missing class is asked for and reported once, with the
            // first field as its owner.
            auto [shared, first] = interface.textDelegates_.try_emplace(p.delegateClass, nullptr);
            if (first) {
                shared->second = create("text delegate maker", owner, [&] {
                    return controller.createTextDelegate(p.delegateClass);
                });
                if (!shared->second)
                    missing("text delegate", p.delegateClass, owner);
            }
            p.view->setDelegate(shared->second);
        }
    }
    for (const auto& p : interface.pendingWindows_) {
        if (p.delegateClass.empty())
            continue;
        auto* delegate = create("window delegate maker", p.window->name(),
                                [&] { return controller.createWindowDelegate(p.delegateClass); });
        if (!delegate)
            missing("window delegate", p.delegateClass, p.window->name());
        p.window->setDelegate(delegate);
    }

    // Bindings run in reading order, the panel's before the windows' and a view's before its
    // children's.
    for (const auto& b : interface.bindings_)
        model.callPlugin("controller", b.name, [&] { controller.bindOutlet(b.name, b.outlet); });
    // Comes after the last binding, so the controller has been offered its outlets when it wakes.
    model.callPlugin("controller", "", [&] { controller.awakeFromLoad(); });
    // Windows come up last, so that what the controller changes on waking is in place before they
    // are shown.
    for (const auto& p : interface.pendingWindows_)
        if (p.visible)
            p.window->makeKeyAndOrderFront();
}

} // namespace platform
