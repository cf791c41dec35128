#pragma once
// The host's tools: the registration records, the palette placement, the
// current tool and the Info panel it fills. Serves the "AI Tool" suite; the
// host's drivers make a tool current and send the current tool its mouse
// messages.

#include "host/ToolSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageSink.h"

#include <string>
#include <vector>

namespace platform {

// The host's own tools that plug-ins and scripts name.
inline constexpr const char* kSelectToolTitle = "Adobe Select Tool";

struct Tool {
    ai::PluginRef plugin = nullptr; // null for the host's own tools
    std::string name;               // the owner's key; a host tool's title
    ai::ToolRecord record;
    ai::int32 number = 0;
    ai::int32 group = 0;             // number of the first tool of its palette group
    ai::int32 toolset = 0;           // number of the first tool of its toolset
    std::vector<ai::int32> infoVars; // what the Info panel shows for it
    // The host's tools that it only names (so that plug-ins can), without
    // doing anything with them, are not offered in the palette.
    bool inPalette = true;
};

// The Info panel: the values the current tool last set.
struct ToolInfo {
    ai::Real h = 0;
    ai::Real v = 0;
    std::string text;
};

class ToolService {
public:
    explicit ToolService(MessageSink& sink);
    ToolService(const ToolService&) = delete;
    ToolService& operator=(const ToolService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // Every tool in number order, the host's own first.
    std::vector<ai::ToolHandle> tools() const { return tools_.handles(); }
    const Tool* tool(ai::ToolHandle tool) const { return tools_.find(tool); }
    ai::ToolHandle findByTitle(const std::string& title) const;
    ai::ToolHandle findByNumber(ai::int32 number) const;

    ai::ToolHandle current() const { return current_; }
    // Makes the tool current: "AI Deselect" to the old tool, then "AI Select"
    // to the new one (plug-in tools only), and empties the Info panel.
    // Returns the first failing plug-in's result.
    ai::Err select(ai::ToolHandle tool);
    // Escape: "AI Deselect", then "AI Select", to the current tool (a
    // plug-in's), which gives up what it was doing; the Info panel stays.
    ai::Err reselect();
    // A tool message ("AI Mouse Down", "AI Edit Options" …) to the current
    // tool when it is a plug-in's; "AI Track Cursor" only to a tool that asked
    // for it. Returns the plug-in's result, else kNoErr.
    // A NaN or infinite cursor is not sent (kBadParameterErr).
    ai::Err send(const char* selector, const ai::RealPoint& cursor, ai::int32 modifiers,
                 double time);

    const ToolInfo& info() const { return info_; }

private:
    struct Suite final : ai::ToolSuite {
        explicit Suite(ToolService& t) : t(t) {}
        ai::Err AddTool(ai::PluginRef plugin, const char* name, const ai::ToolRecord& record,
                        ai::ToolHandle* tool) const override;
        ai::Err GetToolNumberFromTitle(const char* title, ai::int32* number) const override;
        ai::Err GetToolHandleFromNumber(ai::int32 number, ai::ToolHandle* tool) const override;
        ai::Err SetToolInfoVars(ai::ToolHandle tool, const ai::int32* infoVars) const override;
        ai::Err SetToolInfoVarValues(const ai::int32* infoVars,
                                     const ai::ToolInfoValue* values) const override;
        ai::Err GetSelectedTool(ai::ToolHandle* tool) const override;
        ai::Err SetSelectedTool(ai::ToolHandle tool) const override;
        ai::Err SetSelectedToolByName(const char* name) const override;
        ToolService& t;
    };

    ai::Err add(ai::PluginRef plugin, std::string name, const ai::ToolRecord& record,
                ai::ToolHandle* handle);
    // "AI Deselect" to one, "AI Select" to the other; the first failure.
    ai::Err handOver(ai::ToolHandle from, ai::ToolHandle to);
    ai::Err sendTo(ai::ToolHandle tool, const char* selector, const ai::RealPoint& cursor,
                   ai::int32 modifiers, double time);

    MessageSink& sink_;
    HandleTable<ai::ToolHandle, Tool> tools_;
    ai::ToolHandle current_ = nullptr;
    ToolInfo info_;
    Suite suite_{*this};
};

} // namespace platform
