/*
 * Keeps the host's and the plug-ins' tools in one table, together with the current tool and its
 * Info panel values. The constructor enters the host's tools first, and plug-ins add theirs
 * through the suite, which calls the same add. Selection and mouse messages all pass through
 * sendTo, which reaches the sink only for tools that belong to a plug-in. The suite methods check
 * pointers, then work on the shared ToolService state.
 */
#include "platform/shell/Tools.h"

#include "host/Messages.h"
#include "platform/core/SuiteCall.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The titles are the names plug-ins and scripts look the tools up by; the
// tooltips and gesture hints are what the palette and the status bar show,
// in the interface's language.
struct HostTool {
    const char* title;
    const char* tooltip;
    bool implemented;
    const char* hint = "";
};
// The order matters: a row's position becomes the tool's number, and the first row is the tool
// current at start.
constexpr HostTool kHostTools[] = {
    {kSelectToolTitle, "Sélection", true,
     "clic : sélectionner — {shift}-clic : ajouter ou retirer — glisser : déplacer (à 45° avec "
     "{shift}) ou encadrer"},
    {"Adobe Direct Select Tool", "Sélection directe", false},
    {"Adobe Pen Tool", "Plume", false},
    {"Adobe Eyedropper Tool", "Pipette", false},
    {"Adobe Hand Tool", "Main", true, "glisser : faire défiler la vue"},
    {"Adobe Zoom Tool", "Zoom", true, "clic : zoom avant — {option}-clic : zoom arrière"},
};

bool knownInfoVar(ai::int32 v) {
    return v == ai::kInfoDocumentH || v == ai::kInfoDocumentV || v == ai::kInfoText;
}

} // namespace

// Calls add directly, since the suite's AddTool refuses the null plug-in that marks a host tool.
// The first tool becomes current without any message being sent.
ToolService::ToolService(MessageSink& sink) : sink_(sink) {
    for (const HostTool& host : kHostTools) {
        ai::ToolRecord record;
        record.title = host.title;
        record.tooltip = host.tooltip;
        record.hint = host.hint;
        ai::ToolHandle handle = nullptr;
        add(nullptr, host.title, record, &handle);
        tools_.find(handle)->inPalette = host.implemented;
        if (!current_)
            current_ = handle;
    }
}

void ToolService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::ToolSuite>(&suite_);
}

// At most one tool can match, because add refuses a title that is already taken.
ai::ToolHandle ToolService::findByTitle(const std::string& title) const {
    for (ai::ToolHandle h : tools_.handles())
        if (tools_.find(h)->record.title == title)
            return h;
    return nullptr;
}

ai::ToolHandle ToolService::findByNumber(ai::int32 number) const {
    for (ai::ToolHandle h : tools_.handles())
        if (tools_.find(h)->number == number)
            return h;
    return nullptr;
}

ai::Err ToolService::add(ai::PluginRef plugin, std::string name, const ai::ToolRecord& record,
                         ai::ToolHandle* handle) {
    // A null here can mean that no group was asked for or that none was found, so the check below
    // looks at the requested number again.
    const Tool* group =
        record.sameGroupAs == ai::kNoTool ? nullptr : tool(findByNumber(record.sameGroupAs));
    const Tool* toolset =
        record.sameToolsetAs == ai::kNoTool ? nullptr : tool(findByNumber(record.sameToolsetAs));
    if (record.title.empty() || findByTitle(record.title) ||
        (record.sameGroupAs != ai::kNoTool && !group) ||
        (record.sameToolsetAs != ai::kNoTool && !toolset))
        return ai::kBadParameterErr;
    Tool made;
    made.plugin = plugin;
    made.name = std::move(name);
    made.record = record;
    // The table's size before insertion is the next number: after the six host tools, numbered 0
    // to 5, the first plug-in tool gets 6. Numbers stay unique only while no tool is removed.
    made.number = static_cast<ai::int32>(tools_.size());
    // A toolset lies inside one group, so joining a toolset joins its group.
    made.group = toolset ? toolset->group : group ? group->group : made.number;
    // For example, tool 6 added alone has group 6 and toolset 6. Tool 7 in the group of 6 gets
    // group 6, toolset 7. Tool 8 in the toolset of 7 gets group 6, toolset 7, whatever valid group
    // it named.
    made.toolset = toolset ? toolset->toolset : made.number;
    *handle = tools_.add(std::move(made));
    return ai::kNoErr;
}

ai::Err ToolService::sendTo(ai::ToolHandle tool, const char* selector, const ai::RealPoint& cursor,
                            ai::int32 modifiers, double time) {
    const Tool* t = tools_.find(tool);
    // A host tool has no plug-in to tell, which counts as success, so callers need not treat host
    // tools apart.
    if (!t || !t->plugin)
        return ai::kNoErr;
    ai::ToolMessage message;
    message.tool = tool;
    message.cursor = cursor;
    message.modifiers = modifiers;
    message.time = time;
    // The message is a local, valid only until send returns.
    return sink_.send(t->plugin, ai::kCallerAITool, selector, &message);
}

ai::Err ToolService::select(ai::ToolHandle tool) {
    if (!tools_.find(tool))
        return ai::kNoSuchObjectErr;
    if (tool == current_)
        return ai::kNoErr;
    // The state changes before the messages go out, so a plug-in that asks for the selected tool
    // while handling them gets the new one, and Info values it sets on being selected are not
    // wiped afterwards. A failing message does not undo the switch.
    ai::ToolHandle old = current_;
    current_ = tool;
    info_ = {};
    return handOver(old, tool);
}

ai::Err ToolService::reselect() {
    // Goes past select, which would return early because the tool is already current.
    return handOver(current_, current_);
}

ai::Err ToolService::handOver(ai::ToolHandle from, ai::ToolHandle to) {
    // Both messages are sent even if the first fails; if both fail, the deselect error is
    // returned.
    ai::Err e = sendTo(from, ai::kSelectorAIDeselectTool, {}, 0, 0);
    ai::Err s = sendTo(to, ai::kSelectorAISelectTool, {}, 0, 0);
    return e != ai::kNoErr ? e : s;
}

ai::Err ToolService::send(const char* selector, const ai::RealPoint& cursor, ai::int32 modifiers,
                          double time) {
    // Art made from such a cursor could be neither drawn nor hit-tested.
    if (!std::isfinite(cursor.h) || !std::isfinite(cursor.v))
        return ai::kBadParameterErr;
    const Tool* t = tools_.find(current_);
    // Compares the selector's text, not its address, so an equal string from elsewhere matches
    // too.
    if (t && std::strcmp(selector, ai::kSelectorAITrackToolCursor) == 0 &&
        !(t->record.options & ai::kToolWantsToTrackCursorOption))
        return ai::kNoErr;
    return sendTo(current_, selector, cursor, modifiers, time);
}

ai::Err ToolService::Suite::AddTool(ai::PluginRef plugin, const char* name,
                                    const ai::ToolRecord& record, ai::ToolHandle* tool) const {
    // Once the output pointer is known to be good it is set to null, so a refused tool leaves a
    // null handle.
    if (!tool)
        return ai::kBadParameterErr;
    *tool = nullptr;
    if (!plugin || !name)
        return ai::kBadParameterErr;
    return t.add(plugin, name, record, tool);
}

ai::Err ToolService::Suite::GetToolNumberFromTitle(const char* title, ai::int32* number) const {
    if (!title || !number)
        return ai::kBadParameterErr;
    const Tool* found = t.tool(t.findByTitle(title));
    if (!found)
        return ai::kNotFoundErr;
    *number = found->number;
    return ai::kNoErr;
}

ai::Err ToolService::Suite::GetToolHandleFromNumber(ai::int32 number, ai::ToolHandle* tool) const {
    if (!tool)
        return ai::kBadParameterErr;
    *tool = t.findByNumber(number);
    return *tool ? ai::kNoErr : ai::kNotFoundErr;
}

ai::Err ToolService::Suite::SetToolInfoVars(ai::ToolHandle tool, const ai::int32* infoVars) const {
    return guarded([&] {
        Tool& found = existing(t.tools_.find(tool));
        require(infoVars);
        std::vector<ai::int32> vars;
        for (const ai::int32* v = infoVars; *v != ai::kInfoEndOfList; ++v) {
            require(knownInfoVar(*v));
            vars.push_back(*v);
        }
        // The new list replaces the old one only after the whole input is read; an input with just
        // the end marker empties it.
        found.infoVars = std::move(vars);
    });
}

ai::Err ToolService::Suite::SetToolInfoVarValues(const ai::int32* infoVars,
                                                 const ai::ToolInfoValue* values) const {
    const Tool* current = t.tools_.find(t.current_);
    if (!infoVars || !values || !current)
        return ai::kBadParameterErr;
    // Works on a copy, so a bad entry changes nothing: if the tool shows only the two coordinates,
    // passing H and then text fails and H keeps its old value. Kinds not passed keep their values.
    // The values array needs an entry for each kind before the end marker.
    ToolInfo info = t.info_;
    for (std::size_t i = 0; infoVars[i] != ai::kInfoEndOfList; ++i) {
        const std::vector<ai::int32>& mine = current->infoVars;
        if (std::find(mine.begin(), mine.end(), infoVars[i]) == mine.end())
            return ai::kBadParameterErr;
        // The last branch can only be text, since SetToolInfoVars admits just these three kinds.
        if (infoVars[i] == ai::kInfoDocumentH)
            info.h = values[i].number;
        else if (infoVars[i] == ai::kInfoDocumentV)
            info.v = values[i].number;
        else
            info.text = values[i].text;
    }
    t.info_ = std::move(info);
    return ai::kNoErr;
}

ai::Err ToolService::Suite::GetSelectedTool(ai::ToolHandle* tool) const {
    return guarded([&] { out(tool) = t.current_; });
}

ai::Err ToolService::Suite::SetSelectedTool(ai::ToolHandle tool) const {
    return t.select(tool);
}

ai::Err ToolService::Suite::SetSelectedToolByName(const char* name) const {
    if (!name)
        return ai::kBadParameterErr;
    // Searches by name, not title. Names are not checked for duplicates, so the first match in
    // table order wins.
    for (ai::ToolHandle h : t.tools_.handles())
        if (t.tools_.find(h)->name == name)
            return t.select(h);
    return ai::kNotFoundErr;
}

} // namespace platform
