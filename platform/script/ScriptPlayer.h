#pragma once
// The gesture-script player: runs a script's lines against a Host, one
// command a line, each sending exactly the message it names, and empties the
// host's event queue after every command. While the plug-in runs a dialog
// modally the player is the toolkit's event source, so the lines that follow
// are played inside the modal run until the plug-in stops it.
//
// Journal lines (`montrer` and whatever the host reports) go to the host's
// journal. The first line that fails stops the script: nothing after it runs,
// and a modal run waiting for events ends as when the events run out.

#include "host/Types.h"
#include "platform/script/Script.h"
#include "platform/toolkit/ToolkitModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Host;

struct ScriptFailure {
    int line = 0; // from 1
    std::string message;
};

class ScriptPlayer final : public EventSource {
public:
    // Becomes the toolkit's event source until it is destroyed.
    ScriptPlayer(Host& host, Script script);
    ~ScriptPlayer() override;
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Plays the lines not played yet; false when one failed.
    bool play();
    // Plays the next line; false at the end of the script or after a failure.
    bool runNextEvent() override;

    // Opens an SVG file in place of the host's document (its warnings go to
    // the journal); the reason when it cannot, else an empty string.
    std::string openDocument(const std::filesystem::path& file);

    const std::optional<ScriptFailure>& failure() const { return failure_; }
    // `SCRIPT:LINE: message`, empty while nothing failed.
    std::string failureText() const;
    const Script& script() const { return script_; }

private:
    class Args;
    void execute(const std::string& command, Args& args);
    std::filesystem::path resolve(const std::string& file) const;
    // The control or view the next word names.
    Widget& control(Args& args);

    void tool(Args& args);
    void toolEvent(Args& args, const char* selector);
    void wait(Args& args);
    void menu(Args& args);
    void panelMenu(Args& args);
    void layer(Args& args);
    void theme(Args& args);
    void open(Args& args);
    void save(Args& args);
    void enterText(Args& args);
    void click(Args& args);
    void choose(Args& args);
    void keyCommand(Args& args);
    void viewEvent(Args& args);
    void show(Args& args);
    void keyboard(Args& args);
    void moveWindow(Args& args);
    void resizeWindow(Args& args);
    ToolkitWindow& shownWindow(Args& args);
    void undo(Args& args);
    void redo(Args& args);
    // The Édition commands and the arrow keys; false when `command` is none.
    bool edit(const std::string& command, Args& args);
    void arrowKey(Args& args);
    void setClipboard(Args& args);

    Host& host_;
    Script script_;
    std::size_t next_ = 0; // index of the next line to play
    std::optional<ScriptFailure> failure_;
    ai::RealPoint cursor_; // of the last tool message, for "AI Edit Options"
};

} // namespace platform
