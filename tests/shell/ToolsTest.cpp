/*
 * Checks the host's tool service from two sides: the suite a plug-in acquires from the registry,
 * and the service's own calls. Each test starts from a new service, registry and sink; the sink
 * records the messages the service sends out, so a test can tell a message sent from one withheld.
 * Tools added through the suite are looked up again in the service, and selections made on one
 * side are checked on the other. Selecting a plug-in's tool sends a message itself, so tests that
 * count later ones empty the sink first.
 */
#include "ShellFakes.h"

#include "host/Messages.h"
#include "platform/shell/Tools.h"

#include <limits>

using platform::ToolService;

namespace {

class ToolsTest : public ::testing::Test {
protected:
    // The suite is looked up in the registry, so the service has to be registered before anything
    // is acquired.
    ToolsTest() {
        tools.registerInto(registry);
        suite = acquire<ai::ToolSuite>(registry);
    }

    // A failed lookup leaves n alone, so the caller then gets -1 along with a recorded failure;
    // EXPECT does not stop the test.
    ai::int32 number(const char* title) {
        ai::int32 n = -1;
        EXPECT_EQ(suite->GetToolNumberFromTitle(title, &n), ai::kNoErr) << title;
        return n;
    }

    // The key given to AddTool, "Ovrettes", differs from the title, "Outil Ovrettes". Tests of
    // selection by name and of duplicate titles depend on that difference. By default the tool
    // asks for cursor tracking.
    ai::ToolHandle addLabelTool(ai::int32 options = ai::kToolWantsToTrackCursorOption) {
        ai::ToolRecord record;
        record.title = "Outil Ovrettes";
        record.tooltip = "Outil Ovrettes 6.3";
        record.icon = 16051;
        record.secondIcon = 16052;
        record.options = options;
        ai::ToolHandle tool = nullptr;
        EXPECT_EQ(suite->AddTool(plugin, "Ovrettes", record, &tool), ai::kNoErr);
        return tool;
    }

    ai::Err registerInfoVars(ai::ToolHandle tool) {
        // The call takes no count: the list ends at kInfoEndOfList, which must stay last.
        const ai::int32 vars[] = {ai::kInfoDocumentH, ai::kInfoDocumentV, ai::kInfoText,
                                  ai::kInfoEndOfList};
        return suite->SetToolInfoVars(tool, vars);
    }

    // Declared before the service, which is built on it; members are destroyed in reverse order,
    // so the sink also outlives the service.
    FakeSink sink;
    ToolService tools{sink};
    platform::SuiteRegistry registry;
    const ai::ToolSuite* suite = nullptr;
    ai::PluginRef plugin = fakePlugin(7);
};

TEST_F(ToolsTest, HostToolsAreFoundByTitleAndNumber) {
    // Goes from title to number to handle, then from title straight to handle; both routes must
    // end at the same tool. Neither tool was added by the test.
    for (const char* title : {"Adobe Select Tool", "Adobe Eyedropper Tool"}) {
        ai::ToolHandle h = nullptr;
        ASSERT_EQ(suite->GetToolHandleFromNumber(number(title), &h), ai::kNoErr);
        EXPECT_EQ(tools.tool(h)->record.title, title);
        EXPECT_EQ(tools.findByTitle(title), h);
    }
    // An unknown title leaves the output number as it was, hence the 42.
    ai::int32 n = 42;
    EXPECT_EQ(suite->GetToolNumberFromTitle("Outil Absent", &n), ai::kNotFoundErr);
    EXPECT_EQ(n, 42);
    // An unknown number does clear the output handle. Starting from a non-null value proves that
    // the null was written by the call.
    ai::ToolHandle h = reinterpret_cast<ai::ToolHandle>(1);
    EXPECT_EQ(suite->GetToolHandleFromNumber(999, &h), ai::kNotFoundErr);
    EXPECT_EQ(h, nullptr);
    // With nothing selected yet, the select tool is already the current one.
    EXPECT_EQ(tools.tool(tools.current())->record.title, "Adobe Select Tool");
}

TEST_F(ToolsTest, PlacementJoinsTheGroupAndToolsetAsked) {
    const ai::int32 eyedropper = number("Adobe Eyedropper Tool");
    const platform::Tool* host = tools.tool(tools.findByTitle("Adobe Eyedropper Tool"));
    struct Case {
        ai::int32 group, toolset;
        bool joinsGroup, joinsToolset;
    };
    // The eyedropper's number serves as the reference for group and toolset. Naming only the group
    // gives the new tool a toolset of its own; naming only the toolset brings the group along.
    const Case cases[] = {
        {ai::kNoTool, ai::kNoTool, false, false},
        {eyedropper, eyedropper, true, true},
        {eyedropper, ai::kNoTool, true, false},
        {ai::kNoTool, eyedropper, true, true}, // a toolset lies in its group
    };
    int made = 0;
    for (const Case& c : cases) {
        ai::ToolRecord record;
        // Titles run from "Outil 1" to "Outil 4", because a title already taken is refused.
        record.title = "Outil " + std::to_string(++made);
        record.sameGroupAs = c.group;
        record.sameToolsetAs = c.toolset;
        ai::ToolHandle h = nullptr;
        ASSERT_EQ(suite->AddTool(plugin, record.title.c_str(), record, &h), ai::kNoErr);
        const platform::Tool* t = tools.tool(h);
        EXPECT_EQ(t->group == host->group, c.joinsGroup) << record.title;
        EXPECT_EQ(t->toolset == host->toolset, c.joinsToolset) << record.title;
        // A tool that joins no group starts one, and its own number becomes the group's number.
        if (!c.joinsGroup) {
            EXPECT_EQ(t->group, t->number);
        }
    }
}

TEST_F(ToolsTest, AddToolRefusesBadRecords) {
    // Takes the title that the first bad record then repeats.
    addLabelTool();
    ai::ToolRecord sameTitle;
    sameTitle.title = "Outil Ovrettes";
    ai::ToolRecord noTitle;
    ai::ToolRecord badGroup;
    badGroup.title = "A";
    badGroup.sameGroupAs = 999;
    ai::ToolRecord badToolset;
    badToolset.title = "B";
    badToolset.sameToolsetAs = -1;
    // Each record has a single defect, so each refusal has one cause: a title in use, no title, a
    // group of 999, a toolset of -1.
    for (const ai::ToolRecord& r : {sameTitle, noTitle, badGroup, badToolset}) {
        // Non-null at first, to show that a refusal resets the output handle.
        ai::ToolHandle h = reinterpret_cast<ai::ToolHandle>(1);
        EXPECT_EQ(suite->AddTool(plugin, "x", r, &h), ai::kBadParameterErr) << r.title;
        EXPECT_EQ(h, nullptr);
    }
}

TEST_F(ToolsTest, ChangingTheCurrentToolDeselectsThenSelects) {
    ai::ToolHandle label = addLabelTool();
    std::vector<ai::ToolHandle> inMessages;
    // The cast holds because selecting and deselecting are the only messages this test provokes,
    // and both carry a ToolMessage.
    sink.answer = [&](const SentMessage&, void* message) {
        inMessages.push_back(static_cast<ai::ToolMessage*>(message)->tool);
        return ai::kNoErr;
    };

    ASSERT_EQ(suite->SetSelectedTool(label), ai::kNoErr);
    ASSERT_EQ(suite->SetSelectedTool(label), ai::kNoErr); // already current: nothing
    ASSERT_EQ(suite->SetSelectedToolByName("Adobe Select Tool"), ai::kNoErr);
    // Neither failed selection sends a message or moves the current tool; the checks below would
    // show it.
    EXPECT_EQ(suite->SetSelectedToolByName("Outil Absent"), ai::kNotFoundErr);
    EXPECT_EQ(suite->SetSelectedTool(reinterpret_cast<ai::ToolHandle>(0x999)),
              ai::kNoSuchObjectErr);

    // Two messages for three successful calls: one select when the label tool becomes current,
    // none for the repeat, one deselect when it is left. The host's tool receives neither kind.
    EXPECT_EQ(sink.selectors(),
              (std::vector<std::string>{ai::kSelectorAISelectTool, ai::kSelectorAIDeselectTool}));
    // The deselect message names the tool being left, not the one taking its place.
    EXPECT_EQ(inMessages, (std::vector<ai::ToolHandle>{label, label}));
    EXPECT_EQ(sink.sent[0].plugin, plugin);
    EXPECT_EQ(tools.tool(tools.current())->record.title, "Adobe Select Tool");
    ai::ToolHandle current = nullptr;
    EXPECT_EQ(suite->GetSelectedTool(&current), ai::kNoErr);
    EXPECT_EQ(current, tools.current());
}

TEST_F(ToolsTest, SelectingByNameUsesThePluginsKey) {
    ai::ToolHandle label = addLabelTool();
    // This is the key passed to AddTool; the tool's title is "Outil Ovrettes".
    ASSERT_EQ(suite->SetSelectedToolByName("Ovrettes"), ai::kNoErr);
    EXPECT_EQ(tools.current(), label);
}

TEST_F(ToolsTest, MessagesGoToTheCurrentPluginTool) {
    ai::ToolMessage seen;
    sink.answer = [&](const SentMessage&, void* message) {
        // Copied during the call so that the fields can be checked once send has returned.
        seen = *static_cast<ai::ToolMessage*>(message);
        return ai::kNoErr;
    };
    // A host tool takes the mouse itself.
    EXPECT_EQ(tools.send(ai::kSelectorAIToolMouseDown, {1, 2}, 0, 3), ai::kNoErr);
    // The call succeeds although no plug-in is told.
    EXPECT_TRUE(sink.sent.empty());

    ai::ToolHandle label = addLabelTool();
    ASSERT_EQ(tools.select(label), ai::kNoErr);
    // Drops the select message, so that only the drag is left to check.
    sink.sent.clear();
    EXPECT_EQ(tools.send(ai::kSelectorAIToolMouseDrag, {10, 20}, ai::kModifierShift, 1001.5),
              ai::kNoErr);
    ASSERT_EQ(sink.selectors(), (std::vector<std::string>{ai::kSelectorAIToolMouseDrag}));
    EXPECT_EQ(seen.tool, label);
    EXPECT_EQ(seen.cursor, (ai::RealPoint{10, 20}));
    EXPECT_EQ(seen.modifiers, ai::kModifierShift);
    EXPECT_EQ(seen.time, 1001.5);
}

// Art made at such a cursor could be neither drawn nor hit-tested.
TEST_F(ToolsTest, ANonFiniteCursorIsNotSent) {
    // This tool asked for cursor tracking, so the tracking message below is refused for its point
    // and not dropped for want of the option.
    ASSERT_EQ(tools.select(addLabelTool()), ai::kNoErr);
    sink.sent.clear();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad coordinate per point, in h or in v, so testing only one of the two would not pass.
    // With four selectors this makes 16 refusals.
    const ai::RealPoint cursors[] = {{inf, 0}, {0, -inf}, {nan, 1}, {1, nan}};
    for (const ai::RealPoint& c : cursors)
        for (const char* selector : {ai::kSelectorAIToolMouseDown, ai::kSelectorAIToolMouseDrag,
                                     ai::kSelectorAIToolMouseUp, ai::kSelectorAITrackToolCursor})
            EXPECT_EQ(tools.send(selector, c, 0, 0), ai::kBadParameterErr) << selector;
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(ToolsTest, CursorTrackingOnlyReachesToolsThatAskedForIt) {
    for (bool wants : {false, true}) {
        // Each pass has its own sink, service and registry, so the title "Outil" is free again and
        // no selection carries over.
        FakeSink fresh;
        ToolService own{fresh};
        platform::SuiteRegistry r;
        own.registerInto(r);
        ai::ToolRecord record;
        record.title = "Outil";
        record.options = wants ? ai::kToolWantsToTrackCursorOption : 0;
        ai::ToolHandle h = nullptr;
        ASSERT_EQ(acquire<ai::ToolSuite>(r)->AddTool(plugin, "Outil", record, &h), ai::kNoErr);
        ASSERT_EQ(own.select(h), ai::kNoErr);
        fresh.sent.clear();
        // A tool that did not ask for tracking still gets kNoErr; only the sink's count, 0 or 1,
        // tells the two cases apart.
        EXPECT_EQ(own.send(ai::kSelectorAITrackToolCursor, {0, 0}, 0, 0), ai::kNoErr);
        EXPECT_EQ(fresh.sent.size(), wants ? 1u : 0u);
    }
}

TEST_F(ToolsTest, InfoVariablesShowTheCurrentToolsValues) {
    ai::ToolHandle label = addLabelTool();
    ASSERT_EQ(registerInfoVars(label), ai::kNoErr);
    ASSERT_EQ(tools.select(label), ai::kNoErr);
    const ai::int32 vars[] = {ai::kInfoDocumentH, ai::kInfoDocumentV, ai::kInfoText,
                              ai::kInfoEndOfList};
    // Values pair with vars by position and need no end marker: 12.5 goes to h, -3 to v, the
    // string to the text.
    const ai::ToolInfoValue values[] = {{12.5f, ""}, {-3, ""}, {0, "Pas d'ovrette."}};
    ASSERT_EQ(suite->SetToolInfoVarValues(vars, values), ai::kNoErr);
    EXPECT_EQ(tools.info().h, 12.5f);
    EXPECT_EQ(tools.info().v, -3);
    EXPECT_EQ(tools.info().text, "Pas d'ovrette.");

    // A change of tool empties the panel.
    ASSERT_EQ(suite->SetSelectedToolByName("Adobe Select Tool"), ai::kNoErr);
    EXPECT_EQ(tools.info().text, "");
    // The same call worked a moment ago; it is refused now because the current tool has not
    // registered these variables.
    EXPECT_EQ(suite->SetToolInfoVarValues(vars, values), ai::kBadParameterErr);
    EXPECT_EQ(tools.info().text, "");
}

TEST_F(ToolsTest, InfoVariablesMustBeKnownAndRegistered) {
    ai::ToolHandle label = addLabelTool();
    // One unknown variable is enough to refuse the whole list, even after a known one.
    const ai::int32 unknown[] = {ai::kInfoDocumentH, 99, ai::kInfoEndOfList};
    EXPECT_EQ(suite->SetToolInfoVars(label, unknown), ai::kBadParameterErr);
    const ai::int32 onlyText[] = {ai::kInfoText, ai::kInfoEndOfList};
    ASSERT_EQ(suite->SetToolInfoVars(label, onlyText), ai::kNoErr);
    ASSERT_EQ(tools.select(label), ai::kNoErr);

    // The unregistered variable comes second, so a service that showed values as it checked them
    // would already have put "texte" in the panel.
    const ai::int32 both[] = {ai::kInfoText, ai::kInfoDocumentH, ai::kInfoEndOfList};
    const ai::ToolInfoValue values[] = {{0, "texte"}, {5, ""}};
    EXPECT_EQ(suite->SetToolInfoVarValues(both, values), ai::kBadParameterErr);
    EXPECT_EQ(tools.info().text, ""); // nothing shown from a refused call
    EXPECT_EQ(suite->SetToolInfoVars(reinterpret_cast<ai::ToolHandle>(0x999), onlyText),
              ai::kNoSuchObjectErr);
}

} // namespace
