#pragma once
// Undo and redo by the host, with snapshots of the document. A step is
// everything that changed between two commits: the application commits
// after each action of the user, except inside a gesture (from the press to
// the release), which is held and committed whole at its end. Undo puts
// back the document as it was before the step; the plug-in's handles to art
// that undo removed then name nothing, as for any removed art.

#include "platform/document/Document.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class UndoHistory {
public:
    // The document object stays the same across Host::replaceDocument.
    explicit UndoHistory(Document& document, std::size_t limit = 100);

    // History starts from the document as it is (a new or opened one), which
    // counts as saved.
    void reset();
    // Makes what changed since the last step a step; false when nothing did,
    // or while a gesture is held.
    bool commit();
    // A gesture under way: its changes wait for release(), which commits them.
    void hold() { held_ = true; }
    bool release();
    bool held() const { return held_; }
    // Selecting is no step, yet the state a step goes back to has the
    // selection it had when the step began: what was selected before a
    // deletion is selected again once it is undone. Called by commit(), and
    // by the host's selection tool once its press has chosen what it moves.
    void noteSelection();

    bool canUndo() const { return !held_ && (!undo_.empty() || changedSinceStep()); }
    bool canRedo() const { return !held_ && !redo_.empty() && !changedSinceStep(); }
    // False, and nothing happens, when there is nothing to undo or redo or a
    // gesture is held.
    bool undo();
    bool redo();
    std::size_t steps() const { return undo_.size(); }

    // The document as it is now has been saved.
    void markSaved();
    // Whether it differs from the state last saved (or opened).
    bool modified() const { return base_.id != savedId_ || changedSinceStep(); }

private:
    struct State {
        DocumentData data;
        std::uint64_t id = 0;
    };
    bool changedSinceStep() const { return document_.revision() != baseRevision_; }
    void show(State state);

    Document& document_;
    std::size_t limit_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    State base_; // the document after the last step
    std::uint64_t baseRevision_ = 0;
    std::uint64_t baseSelection_ = 0; // the selection revision base_ holds
    std::uint64_t nextId_ = 1;
    std::uint64_t savedId_ = 0;
    bool held_ = false;
};

} // namespace platform
