#pragma once
// The stand-in host: owns every service (document, text, preferences,
// toolkit, shell) and the suite registry through which plug-ins reach them,
// loads plug-in modules and delivers their messages. Scripts, tests and the
// desktop application each build one.

#include "host/Messages.h"
#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/text/FontCatalog.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Document;
class DocumentSuites;
class UndoHistory;
class Editing;
class TextServices;
class PreferenceStore;
class PluginTable;
class MenuService;
class ToolService;
class NotifierService;
class AnnotatorService;
class AnnotatorDrawerService;
class PanelService;
class InterfaceTheme;
class ToolkitModel;
struct PressMark;

struct HostOptions {
    // The preference file; empty: a fresh file in a new temporary folder.
    std::filesystem::path preferences;
    // Only the fonts of this folder; empty: every font fontconfig finds.
    std::filesystem::path fonts;
    // The font list, when the caller has read it already (then `fonts` is not read).
    std::optional<FontCatalog> fontList;
    // The plug-in's resources folder (interface file, images, sounds).
    std::filesystem::path resources;
    // Where the host reports what it could not do (unreadable preferences…).
    std::ostream* errors = nullptr;
    // The clock; null: a virtual clock the host owns.
    Clock* clock = nullptr;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    // Shuts the plug-ins down if that was not done, and writes the preferences.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- Plug-ins.
    // Loads a module, sends it "Startup"; on failure reports the code on the
    // error stream, unloads the module and returns the code.
    ai::Err loadPlugin(const std::filesystem::path& module, const std::string& name);
    // The same for an entry linked into this program (tests).
    ai::Err addPlugin(ai::PluginMainProc entry, const std::string& name);
    // Delivers "AI Application Started Notifier" (once).
    void start();
    // The application-shutdown notification, then "Shutdown" to every plug-in
    // and unloading (once).
    void shutdown();
    // Sends a message to the plug-in; the record's MessageData is filled in.
    ai::Err send(ai::PluginRef plugin, const char* caller, const char* selector, void* message);

    // --- What a user does.
    // Sends a tool message to the current tool at `cursor` (document points);
    // kBadParameterErr, sending nothing, for a NaN or infinite cursor. The
    // host's own selection tool takes the presses, drags and releases itself.
    ai::Err toolEvent(const char* selector, ai::RealPoint cursor, ai::int32 modifiers);
    ai::Err selectTool(const std::string& title);
    // Whether the current tool is the host's own selection tool.
    bool selectionToolCurrent();
    // Escape over the document: the current tool gives up what it was doing;
    // with the host's selection tool, between gestures, nothing is selected.
    ai::Err cancelTool();
    ai::Err chooseMenu(const std::string& text);
    void setDarkTheme(bool dark);
    // Delivers "AI Art Selection Changed Notifier".
    void selectionChanged();
    // Delivers "AI Document Writing Notifier": call it before writing the
    // document to a file, so that plug-ins can tidy it first.
    void documentWillBeWritten();
    // Writes the preferences if a message changed them.
    void flushPreferences();

    // --- Services.
    SuiteRegistry& registry();
    Journal& journal();
    const Clock& clock() const;
    // The virtual clock, when the host owns one (null otherwise).
    VirtualClock* virtualClock();
    Document& document();
    DocumentSuites& documentSuites();
    // The serial for a document made anew or opened: each takes the next, so
    // that handles kept from a replaced document name nothing.
    std::uint32_t newDocumentSerial();
    // Replaces the document (opening a file); the old one's handles become
    // invalid and its undo history starts afresh.
    void replaceDocument(Document document);
    // Where the current plug-in tool's presses took hold while the paths
    // they added are still empty (the tips of a label being collected), for
    // the host's overlay; platform/host/PressMarks.h says when a mark goes.
    std::vector<PressMark> pressMarks();
    // Undo and redo of the document. The front end (script player, desktop
    // application) commits a step after each action of the user and holds
    // one for a whole gesture.
    UndoHistory& history();
    // The selection tool and the Édition menu's commands.
    Editing& editing();
    TextServices& text();
    PreferenceStore& preferences();
    PluginTable& plugins();
    MenuService& menus();
    ToolService& tools();
    NotifierService& notifiers();
    AnnotatorService& annotators();
    AnnotatorDrawerService& drawers();
    PanelService& panels();
    ToolkitModel& toolkit();
    InterfaceTheme& theme();
    const HostOptions& options() const;
    std::ostream& errors();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
