#pragma once
// "AI Tool Suite" 1012: tools in the host's tool palette, the current tool,
// and the Info panel that shows the current tool's information variables.
//
// The palette is a row of groups (slots); each group holds one or more
// toolsets, the tools shown together when the slot opens. A tool is known by
// its number (given by the host at registration, from 0), its handle and its
// title. The host's own tools are among them: "Adobe Select Tool" (current
// at start), "Adobe Direct Select Tool", "Adobe Pen Tool", "Adobe Eyedropper
// Tool", "Adobe Hand Tool", "Adobe Zoom Tool".
//
// While a plug-in's tool is current the plug-in receives the "AI Tool"
// messages of Messages.h; "AI Deselect" goes to the old tool and "AI Select"
// to the new one whenever the current tool changes.
//
// Every call on a handle the host does not know fails with kNoSuchObjectErr.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

// No tool: a new group or toolset of its own.
inline constexpr int32 kNoTool = -2;

// Options of the tool record.
inline constexpr int32 kToolWantsToTrackCursorOption = 1; // receives "AI Track Cursor"

// Information variables, for SetToolInfoVars and SetToolInfoVarValues.
inline constexpr int32 kInfoEndOfList = -1;
inline constexpr int32 kInfoDocumentH = 15; // a horizontal coordinate, document points
inline constexpr int32 kInfoDocumentV = 16; // a vertical coordinate, document points
inline constexpr int32 kInfoText = 23;      // one line of text

struct ToolRecord {
    std::string title; // unique among tools
    std::string tooltip;
    int32 icon = 0;       // resource number of the palette icon
    int32 secondIcon = 0; // resource number of the icon for the dark interface
    // Number of the tool whose group the new tool joins; kNoTool: a new group.
    int32 sameGroupAs = kNoTool;
    // Number of the tool whose toolset (and so group) the new tool joins;
    // kNoTool: a new toolset in the group.
    int32 sameToolsetAs = kNoTool;
    int32 options = 0; // kTool…Option bits
    // One line on the tool's gestures (UTF-8), that the host shows while the
    // tool is current; empty for none. The words {shift}, {option},
    // {command} and {control} stand for the modifier keys, which the host
    // names as its keyboard has them.
    std::string hint;
};

// The value of one information variable: `number` for the coordinates,
// `text` (UTF-8) for kInfoText.
struct ToolInfoValue {
    Real number = 0;
    std::string text;
};

struct ToolSuite {
    static constexpr const char* kName = "AI Tool Suite";
    static constexpr int32 kVersion = 1012;

    // Adds the tool, owned by `plugin` under the key `name`. kBadParameterErr
    // for a null plug-in or name, an empty or already used title, or a
    // sameGroupAs / sameToolsetAs that is neither kNoTool nor a tool's number.
    virtual Err AddTool(PluginRef plugin, const char* name, const ToolRecord& record,
                        ToolHandle* tool) const = 0;
    // kNotFoundErr when no tool has that title (*number unchanged).
    virtual Err GetToolNumberFromTitle(const char* title, int32* number) const = 0;
    // kNotFoundErr when no tool has that number (*tool null).
    virtual Err GetToolHandleFromNumber(int32 number, ToolHandle* tool) const = 0;

    // The variables the Info panel shows while `tool` is current, a list ended
    // by kInfoEndOfList. kBadParameterErr for an identifier other than those above.
    virtual Err SetToolInfoVars(ToolHandle tool, const int32* infoVars) const = 0;
    // Shows values[i] for infoVars[i] (ended by kInfoEndOfList) in the Info
    // panel. kBadParameterErr when a variable is not one the current tool
    // registered; nothing is then shown.
    virtual Err SetToolInfoVarValues(const int32* infoVars, const ToolInfoValue* values) const = 0;

    virtual Err GetSelectedTool(ToolHandle* tool) const = 0;
    // Makes the tool current (nothing happens when it already is).
    virtual Err SetSelectedTool(ToolHandle tool) const = 0;
    // By the tool's name: a plug-in tool's registration key, a host tool's
    // title. kNotFoundErr when there is none.
    virtual Err SetSelectedToolByName(const char* name) const = 0;

protected:
    ~ToolSuite() = default;
};

} // namespace ai
