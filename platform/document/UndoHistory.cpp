/*
 * Keeps whole snapshots on two stacks around base_, the state after the last step. Undo and redo
 * push base_ on one stack and take its successor from the other. The revisions stored beside base_
 * tell whether the document has moved on, so they must be renewed whenever base_ is replaced.
 */
#include "platform/document/UndoHistory.h"

namespace platform {

UndoHistory::UndoHistory(Document& document, std::size_t limit)
    : document_(document), limit_(limit) {
    reset();
}

void UndoHistory::reset() {
    undo_.clear();
    redo_.clear();
    held_ = false;
    base_ = {document_.snapshot(), nextId_++};
    baseRevision_ = document_.revision();
    baseSelection_ = document_.selectionRevision();
    savedId_ = base_.id;
}

void UndoHistory::noteSelection() {
    if (document_.selectionRevision() == baseSelection_ || changedSinceStep())
        return;
    // Only the selected bit is brought up to date, which spares a new snapshot.
    for (auto& [id, art] : base_.data.art)
        art.userAttr = document_.selected(id) ? art.userAttr | ai::kArtSelected
                                              : art.userAttr & ~ai::kArtSelected;
    baseSelection_ = document_.selectionRevision();
}

bool UndoHistory::commit() {
    noteSelection();
    if (held_ || !changedSinceStep())
        return false;
    undo_.push_back(std::move(base_));
    // With a limit of 100, the 101st step drops the oldest state.
    if (undo_.size() > limit_)
        undo_.erase(undo_.begin());
    redo_.clear();
    base_ = {document_.snapshot(), nextId_++};
    baseRevision_ = document_.revision();
    baseSelection_ = document_.selectionRevision();
    return true;
}

bool UndoHistory::release() {
    held_ = false;
    return commit();
}

void UndoHistory::show(State state) {
    base_ = std::move(state);
    document_.restore(base_.data);
    // Read after restore(), which may itself advance the revisions.
    baseRevision_ = document_.revision();
    baseSelection_ = document_.selectionRevision();
}

bool UndoHistory::undo() {
    if (held_)
        return false;
    // Uncommitted changes become a step first, so they are what gets undone and can be redone.
    commit();
    if (undo_.empty())
        return false;
    State previous = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(std::move(base_));
    show(std::move(previous));
    return true;
}

bool UndoHistory::redo() {
    if (held_ || redo_.empty() || changedSinceStep())
        return false;
    State next = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(std::move(base_));
    show(std::move(next));
    return true;
}

void UndoHistory::markSaved() {
    commit();
    savedId_ = base_.id;
}

} // namespace platform
