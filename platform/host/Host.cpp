/*
 * Builds the services of a plug-in host, registers their suites for plug-ins to use, and runs the
 * plug-ins from load to shutdown. Every message to a plug-in passes through Impl::send, which
 * fills in the common data and keeps the plug-in's globals between calls. Tool events go to the
 * built-in selection tool first when it is current, then to the tool service. The services share
 * one Document object, whose address stays the same when its content is replaced. Plug-ins are
 * loaded before start() announces the application, and shutdown() takes them down before their
 * libraries are closed.
 */
#include "platform/host/Host.h"

#include "platform/core/TemporaryFolder.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentSuites.h"
#include "platform/document/UndoHistory.h"
#include "platform/edit/Editing.h"
#include "platform/host/PressMarks.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/shell/Alerts.h"
#include "platform/shell/AnnotatorDrawer.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/DataFilters.h"
#include "platform/shell/Menus.h"
#include "platform/shell/MessageSink.h"
#include "platform/shell/Notifiers.h"
#include "platform/shell/Panels.h"
#include "platform/shell/Plugins.h"
#include "platform/shell/Runtime.h"
#include "platform/shell/Theme.h"
#include "platform/shell/Tools.h"
#include "platform/text/TextServices.h"
#include "platform/toolkit/ToolkitModel.h"
#include "platform/toolkit/Widget.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Without a configured path the preferences go to a temporary folder. The caller receives its
// ownership through `temp` and must keep it for as long as the file is used.
std::filesystem::path preferenceFile(const HostOptions& o, std::unique_ptr<TemporaryFolder>& temp) {
    if (!o.preferences.empty())
        return o.preferences;
    temp = std::make_unique<TemporaryFolder>();
    return temp->path() / "preferences.json";
}

std::string codeText(ai::Err e) {
    char buf[32];
    // The cast shows negative codes as their bit pattern: -1 becomes 0xFFFFFFFF.
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(e));
    return buf;
}

struct LoadedPlugin {
    ai::PluginRef ref = nullptr;
    std::string name;
    void* library = nullptr; // dlopen handle; null for a linked entry
    ai::PluginMainProc entry = nullptr;
    // The plug-in's own pointer, handed to it with each message and read back afterwards; the host
    // does not look into it.
    void* globals = nullptr;
    // False before startup and after the shutdown message; find() then no longer returns the
    // plug-in, so messages to it are refused.
    bool running = false;
};

} // namespace

// The services hold references to each other and to this object, and the callbacks capture `this`,
// so an Impl must stay at one address; Host keeps it behind a unique_ptr.
struct Host::Impl final : MessageSink {
    // Members are initialised in the order of their declaration, not of this list, and several
    // depend on earlier ones: prefs needs options, errors and tempFolder, the document needs text
    // and nextSerial, and history and editing need the document. Moving a declaration can make one
    // of them use a member that does not exist yet.
    explicit Impl(HostOptions o)
        : options(std::move(o)), errors(options.errors ? *options.errors : std::cerr),
          clock(options.clock ? options.clock : &ownClock),
          text(options.fontList ? std::move(*options.fontList) : FontCatalog(options.fonts)),
          prefs(preferenceFile(options, tempFolder), errors),
          document(std::make_unique<Document>(text.measurer(), nextSerial++)),
          documentSuites(document.get()), history(*document),
          editing(*document, text.fonts(),
                  [this] { notifiers.notify(ai::kAIArtSelectionChangedNotifier); }),
          alerts(journal), menus(*this), tools(*this), notifiers(*this), annotators(*this, drawers),
          dataFilters(pluginTable), toolkit(journal, *clock, options.resources) {
        text.registerInto(registry);
        prefs.registerInto(registry);
        documentSuites.registerInto(registry);
        alerts.registerInto(registry);
        pluginTable.registerInto(registry);
        menus.registerInto(registry);
        tools.registerInto(registry);
        notifiers.registerInto(registry);
        drawers.registerInto(registry);
        annotators.registerInto(registry);
        panels.registerInto(registry);
        dataFilters.registerInto(registry);
        theme.registerInto(registry);
        runtime.registerInto(registry);
        toolkit.registerInto(registry);
        // A panel's content is a view of the toolkit, handed out as ui::View*.
        panels.setViewMaker([this](ai::PanelRef, const Panel& panel) -> ai::PanelPlatformView {
            ui::Rect frame{
                {0, 0},
                {static_cast<double>(panel.size.width), static_cast<double>(panel.size.height)}};
            // The toolkit keeps the view; the panel only receives a pointer to it.
            return static_cast<ui::View*>(&toolkit.createView(panel.id, frame));
        });
        toolkit.setProblemHandler(
            [this](const std::string& line) { errors << "ovrettes: " << line << "\n"; });
        checkResourcesFolder();
        panels.setFaultReporter([this](const std::string& why) { journal.warning(why); });
        // A posted key press is answered by a tracking message to the current tool.
        toolkit.setKeyPressHandler([this](int) {
            tools.send(ai::kSelectorAITrackToolCursor, lastCursor, lastModifiers, clock->now());
        });
    }

    // Said at the start: every interface file, image and sound is in it.
    void checkResourcesFolder() {
        const std::filesystem::path& folder = options.resources;
        std::error_code ec;
        // The overload with an error code does not throw, so an unreadable path ends in a message
        // instead of stopping the construction. An empty path means no folder was configured and
        // is passed over in silence.
        const auto status = std::filesystem::status(folder, ec);
        if (folder.empty() || std::filesystem::is_directory(status))
            return;
        errors << "ovrettes: the resources folder " << folder.string()
               << (std::filesystem::exists(status) ? " is not a folder" : " does not exist")
               << "\n";
    }

    LoadedPlugin* find(ai::PluginRef ref) {
        for (LoadedPlugin& p : loaded)
            if (p.ref == ref && p.running)
                return &p;
        return nullptr;
    }

    // Delivers one message and returns the plug-in's answer, or kNoSuchObjectErr when the plug-in
    // is not running or the message is null. The message must begin with ai::MessageData, since
    // the common fields are written through that type. A plug-in can send further messages from
    // inside its entry, so calls nest.
    ai::Err send(ai::PluginRef plugin, const char* caller, const char* selector,
                 void* message) override {
        LoadedPlugin* p = find(plugin);
        if (!p || !message)
            return ai::kNoSuchObjectErr;
        auto* data = static_cast<ai::MessageData*>(message);
        data->basic = &registry;
        data->self = p->ref;
        data->globals = p->globals;
        // Counts the nesting, so that preferences are written once when the outermost message
        // returns, not in the middle of a plug-in's work.
        ++depth;
        ai::Err e = p->entry(caller, selector, message);
        --depth;
        // The entry may have been unloaded by a nested shutdown.
        if (LoadedPlugin* still = find(plugin))
            still->globals = data->globals;
        if (depth == 0)
            prefs.flush();
        return e;
    }

    ai::Err startPlugin(LoadedPlugin plugin) {
        // Marked running and listed before the startup message, because send() finds only plug-ins
        // that are both.
        plugin.running = true;
        loaded.push_back(plugin);
        ai::InterfaceMessage m;
        ai::Err e = send(plugin.ref, ai::kSPInterfaceCaller, ai::kSPStartupSelector, &m);
        if (e != ai::kNoErr) {
            errors << "ovrettes: the plug-in " << plugin.name << " failed to start (code "
                   << codeText(e) << ")\n";
            LoadedPlugin& p = loaded.back();
            if (p.library)
                dlclose(p.library);
            loaded.pop_back();
        }
        return e;
    }

    HostOptions options;
    // Refers to the caller's stream when one is given, which must then outlive the host; the same
    // holds for a clock that is passed in.
    std::ostream& errors;
    Journal journal;
    VirtualClock ownClock;
    Clock* clock;
    SuiteRegistry registry;
    // Declared before prefs, so that the folder is destroyed after the store that writes into it.
    std::unique_ptr<TemporaryFolder> tempFolder;
    TextServices text;
    PreferenceStore prefs;
    // Must stand before document, which takes serial 1 from it; newDocumentSerial() therefore
    // starts at 2.
    std::uint32_t nextSerial = 1;
    // Allocated once and never exchanged: history and editing are bound to this object.
    std::unique_ptr<Document> document;
    DocumentSuites documentSuites;
    UndoHistory history;
    Editing editing;
    Alerts alerts;
    PluginTable pluginTable;
    MenuService menus;
    ToolService tools;
    NotifierService notifiers;
    AnnotatorDrawerService drawers;
    AnnotatorService annotators;
    PanelService panels;
    DataFilterService dataFilters;
    InterfaceTheme theme;
    Runtime runtime;
    ToolkitModel toolkit;
    PressMarks pressMarks;

    std::vector<LoadedPlugin> loaded;
    // The cursor and modifiers of the last accepted tool event, used again when a key press has to
    // be answered by a tracking message.
    ai::RealPoint lastCursor;
    ai::int32 lastModifiers = 0;
    int depth = 0;
    bool started = false;
    bool stopped = false;
};

Host::Host(HostOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Host::~Host() {
    shutdown();
    // shutdown() returns early when no plug-in is loaded or it has already run, so preferences
    // changed since are written here.
    impl_->prefs.flush();
}

ai::Err Host::loadPlugin(const std::filesystem::path& module, const std::string& name) {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, rather than in a
    // later call. RTLD_LOCAL keeps the module's symbols from serving libraries loaded after it.
    void* lib = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        impl_->errors << "ovrettes: cannot load " << module.string() << ": " << dlerror() << "\n";
        return ai::kNotFoundErr;
    }
    // Looked up by its plain name, so a C++ plug-in has to export it with C linkage.
    auto entry = reinterpret_cast<ai::PluginMainProc>(dlsym(lib, "PluginMain"));
    if (!entry) {
        impl_->errors << "ovrettes: " << module.string() << " has no PluginMain\n";
        dlclose(lib);
        return ai::kNotFoundErr;
    }
    PluginInfo info{name, module.string(), impl_->options.resources.string(), 0};
    // The handle passes to the LoadedPlugin; from here it is closed after a failed start or at
    // shutdown.
    LoadedPlugin p{impl_->pluginTable.add(info), name, lib, entry, nullptr, false};
    return impl_->startPlugin(p);
}

ai::Err Host::addPlugin(ai::PluginMainProc entry, const std::string& name) {
    PluginInfo info{name, {}, impl_->options.resources.string(), 0};
    // An entry linked into the program has no library handle, so nothing is closed for it later.
    LoadedPlugin p{impl_->pluginTable.add(info), name, nullptr, entry, nullptr, false};
    return impl_->startPlugin(p);
}

void Host::start() {
    if (impl_->started)
        return;
    // Set before the notifier goes out, so that a call to start() from within a plug-in's answer
    // does nothing.
    impl_->started = true;
    impl_->notifiers.notify(ai::kAIApplicationStartedNotifier);
}

// The order matters: the notifier goes out while all started plug-ins can still answer, then each
// gets its shutdown message, then the toolkit drops its objects, and only then are the libraries
// closed. Without loaded plug-ins nothing is marked as stopped, so one added later still gets its
// shutdown.
void Host::shutdown() {
    if (impl_->stopped || impl_->loaded.empty())
        return;
    // Set first, so that a nested call from a plug-in, and the later one from the destructor,
    // return at once.
    impl_->stopped = true;
    impl_->notifiers.notify(ai::kAIApplicationShutdownNotifier);
    for (LoadedPlugin& p : impl_->loaded) {
        ai::InterfaceMessage m;
        impl_->send(p.ref, ai::kSPInterfaceCaller, ai::kSPShutdownSelector, &m);
        p.running = false;
    }
    // The toolkit holds the plug-in's view objects: destroy them while the
    // module's code is still there.
    impl_->toolkit.unloadAll();
    for (LoadedPlugin& p : impl_->loaded)
        if (p.library)
            dlclose(p.library);
    impl_->loaded.clear();
    impl_->prefs.flush();
}

ai::Err Host::send(ai::PluginRef plugin, const char* caller, const char* selector, void* message) {
    return impl_->send(plugin, caller, selector, message);
}

namespace {

// How near a click on a path must come, in view pixels, for the selection tool.
constexpr double kSelectTolerance = 4;

} // namespace

bool Host::selectionToolCurrent() {
    // The title alone is not enough: a plug-in may give its tool the same one, so the tool must
    // also belong to no plug-in.
    const Tool* tool = impl_->tools.tool(impl_->tools.current());
    return tool && !tool->plugin && tool->record.title == kSelectToolTitle;
}

ai::Err Host::toolEvent(const char* selector, ai::RealPoint cursor, ai::int32 modifiers) {
    if (selectionToolCurrent()) {
        // Checked before editing sees the cursor, since a NaN or infinite coordinate would enter
        // the drag distances and the art's positions.
        if (!std::isfinite(cursor.h) || !std::isfinite(cursor.v))
            return ai::kBadParameterErr;
        const std::string_view s(selector);
        Document& doc = *impl_->document;
        if (s == ai::kSelectorAIToolMouseDown) {
            // The tolerance is fixed on screen, so it shrinks in document points as the view is
            // enlarged: 4 pixels are 2 points at zoom 2 and 8 points at zoom 0.5.
            impl_->editing.press(cursor, modifiers, kSelectTolerance / doc.view().zoom());
            impl_->history.noteSelection();
        } else if (s == ai::kSelectorAIToolMouseDrag) {
            impl_->editing.drag(cursor, modifiers);
        } else if (s == ai::kSelectorAIToolMouseUp) {
            impl_->editing.release(cursor, modifiers);
        }
    }
    const Tool* tool = impl_->tools.tool(impl_->tools.current());
    // Press marks are kept only for tools of plug-ins; the host's own selection tool leaves none.
    const bool press =
        tool && tool->plugin && std::string_view(selector) == ai::kSelectorAIToolMouseDown;
    if (press) {
        impl_->pressMarks.pressStarting(*impl_->document);
        // Forgotten before the message, so that a hit point found afterwards belongs to this
        // press. If the tool made no hit test, the cursor itself is used.
        impl_->documentSuites.forgetLastHit();
    }
    ai::Err e = impl_->tools.send(selector, cursor, modifiers, impl_->clock->now());
    if (e == ai::kBadParameterErr)
        return e; // a cursor the tool was not sent
    if (press)
        impl_->pressMarks.pressEnded(*impl_->document,
                                     impl_->documentSuites.lastHitPoint().value_or(cursor));
    // Stored before the toolkit's events run, so that a key press handled there is answered at
    // this cursor and not at the previous one.
    impl_->lastCursor = cursor;
    impl_->lastModifiers = modifiers;
    impl_->toolkit.processEvents();
    // The end of a gesture is the pause in which the hit index settles.
    if (std::string_view(selector) == ai::kSelectorAIToolMouseUp)
        impl_->document->settleIndex();
    return e;
}

ai::Err Host::selectTool(const std::string& title) {
    ai::ToolHandle t = impl_->tools.findByTitle(title);
    // Marks belong to the tool in use: choosing the current tool again keeps them, and so does a
    // title that is not found.
    if (t && t != impl_->tools.current())
        impl_->pressMarks.clear();
    return t ? impl_->tools.select(t) : ai::kNotFoundErr;
}

ai::Err Host::cancelTool() {
    impl_->pressMarks.clear();
    // Escape with the selection tool deselects, as in every vector editor,
    // but leaves a gesture under way alone.
    if (selectionToolCurrent()) {
        if (!impl_->editing.pressed())
            impl_->editing.deselectAll();
        return ai::kNoErr;
    }
    const ai::Err e = impl_->tools.reselect();
    impl_->toolkit.processEvents();
    return e;
}

ai::Err Host::chooseMenu(const std::string& text) {
    return impl_->menus.choose(text);
}

void Host::setDarkTheme(bool dark) {
    // Changed before the notifier, so that a plug-in that asks for the theme in its answer gets
    // the new one.
    impl_->theme.setDark(dark);
    impl_->notifiers.notify(ai::kAIUIBrightnessChangedNotifier);
}

// Sends the same notifier as the callback given to editing, for selection changes made by other
// means.
void Host::selectionChanged() {
    impl_->notifiers.notify(ai::kAIArtSelectionChangedNotifier);
}

// To be called before the document is written, while plug-ins can still change what goes into it.
void Host::documentWillBeWritten() {
    impl_->notifiers.notify(ai::kAIDocumentWritingNotifier);
}

void Host::flushPreferences() {
    impl_->prefs.flush();
}

std::uint32_t Host::newDocumentSerial() {
    return impl_->nextSerial++;
}

// The new content is moved into the existing Document, so the references held by history and
// editing stay valid. Undo steps and press marks describe the old content and are dropped.
void Host::replaceDocument(Document document) {
    *impl_->document = std::move(document);
    impl_->documentSuites.setDocument(impl_->document.get());
    impl_->history.reset();
    impl_->pressMarks.clear();
}

std::vector<PressMark> Host::pressMarks() {
    return impl_->pressMarks.marks(*impl_->document);
}

SuiteRegistry& Host::registry() {
    return impl_->registry;
}
Journal& Host::journal() {
    return impl_->journal;
}
const Clock& Host::clock() const {
    return *impl_->clock;
}
// Null when the caller supplied its own clock, because moving the built-in one would then have no
// effect on the host.
VirtualClock* Host::virtualClock() {
    return impl_->clock == &impl_->ownClock ? &impl_->ownClock : nullptr;
}
UndoHistory& Host::history() {
    return impl_->history;
}
Editing& Host::editing() {
    return impl_->editing;
}
Document& Host::document() {
    return *impl_->document;
}
DocumentSuites& Host::documentSuites() {
    return impl_->documentSuites;
}
TextServices& Host::text() {
    return impl_->text;
}
PreferenceStore& Host::preferences() {
    return impl_->prefs;
}
PluginTable& Host::plugins() {
    return impl_->pluginTable;
}
MenuService& Host::menus() {
    return impl_->menus;
}
ToolService& Host::tools() {
    return impl_->tools;
}
NotifierService& Host::notifiers() {
    return impl_->notifiers;
}
AnnotatorService& Host::annotators() {
    return impl_->annotators;
}
AnnotatorDrawerService& Host::drawers() {
    return impl_->drawers;
}
PanelService& Host::panels() {
    return impl_->panels;
}
ToolkitModel& Host::toolkit() {
    return impl_->toolkit;
}
InterfaceTheme& Host::theme() {
    return impl_->theme;
}
const HostOptions& Host::options() const {
    return impl_->options;
}
std::ostream& Host::errors() {
    return impl_->errors;
}

} // namespace platform
