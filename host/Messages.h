#pragma once
// The entry point and the message records the host passes to it.
//
// The host calls PluginMain(caller, selector, message). The record's first
// member is always a MessageData; the caller and selector say which record
// it is (see the pairs below).

#include "host/BasicSuite.h"
#include "host/Handles.h"

namespace ai {

// Callers and selectors.
inline constexpr const char* kSPInterfaceCaller = "SP Interface";
inline constexpr const char* kSPStartupSelector = "Startup";
inline constexpr const char* kSPShutdownSelector = "Shutdown";
inline constexpr const char* kSPAccessCaller = "SP Access";
inline constexpr const char* kSPReloadSelector = "Reload";
inline constexpr const char* kSPUnloadSelector = "Unload";

inline constexpr const char* kCallerAINotify = "AI Notifier";
inline constexpr const char* kSelectorAINotify = "AI Notify";

inline constexpr const char* kCallerAIMenu = "AI Menu";
inline constexpr const char* kSelectorAIGoMenuItem = "AI Go";
inline constexpr const char* kSelectorAIUpdateMenuItem = "AI Update";

inline constexpr const char* kCallerAITool = "AI Tool";
inline constexpr const char* kSelectorAIEditToolOptions = "AI Edit Options";
inline constexpr const char* kSelectorAITrackToolCursor = "AI Track Cursor";
inline constexpr const char* kSelectorAIToolMouseDown = "AI Mouse Down";
inline constexpr const char* kSelectorAIToolMouseDrag = "AI Mouse Drag";
inline constexpr const char* kSelectorAIToolMouseUp = "AI Mouse Up";
inline constexpr const char* kSelectorAISelectTool = "AI Select";
inline constexpr const char* kSelectorAIDeselectTool = "AI Deselect";

inline constexpr const char* kCallerAIAnnotation = "AI Annotation";
inline constexpr const char* kSelectorAIDrawAnnotation = "AI Draw";
inline constexpr const char* kSelectorAIInvalAnnotation = "AI Invalidate";

// Notifier types.
inline constexpr const char* kAIApplicationStartedNotifier = "AI Application Started Notifier";
inline constexpr const char* kAIApplicationShutdownNotifier = "AI Application Shutdown Notifier";
inline constexpr const char* kAIArtSelectionChangedNotifier = "AI Art Selection Changed Notifier";
inline constexpr const char* kAIArtCustomColorChangedNotifier =
    "AI Art Custom Color Changed Notifier";
inline constexpr const char* kAIUIBrightnessChangedNotifier = "AI UI Brightness Changed Notifier";
// Sent before the host writes the current document to a file.
inline constexpr const char* kAIDocumentWritingNotifier = "AI Document Writing Notifier";

// Modifier bits of tool messages.
inline constexpr int32 kModifierCommand = 0x0100;
inline constexpr int32 kModifierShift = 0x0200;
inline constexpr int32 kModifierOption = 0x0800;
inline constexpr int32 kModifierControl = 0x1000;

struct MessageData {
    BasicSuite* basic = nullptr;
    PluginRef self = nullptr;
    void* globals = nullptr; // the plug-in's own object, kept by the host between calls
};

// "SP Interface" and "SP Access" messages.
struct InterfaceMessage {
    MessageData d;
};

struct ToolMessage {
    MessageData d;
    ToolHandle tool = nullptr;
    RealPoint cursor;    // document points
    int32 modifiers = 0; // kModifier… bits
    double time = 0;     // host clock, seconds
};

struct MenuMessage {
    MessageData d;
    MenuItemHandle menuItem = nullptr;
};

struct NotifierMessage {
    MessageData d;
    NotifierHandle notifier = nullptr;
    const char* type = nullptr;
    void* notifyData = nullptr;
};

struct AnnotatorMessage {
    MessageData d;
    AnnotatorHandle annotator = nullptr;
    DocumentView view = nullptr;
    AnnotatorDrawer drawer = nullptr; // for "AI Draw"
    Rect invalidationRect;            // view pixels, for "AI Invalidate"
};

// A message the plug-in does not answer returns kUnhandledMsgErr.
using PluginMainProc = Err (*)(const char* caller, const char* selector, void* message);

} // namespace ai

// The plug-in module's only exported symbol.
extern "C" ai::Err PluginMain(const char* caller, const char* selector, void* message);
