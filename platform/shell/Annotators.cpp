/*
 * Keeps the registered annotators and sends them the draw and invalidate messages, both through
 * sendToActive. A draw pass opens one drawer, shares it among the active annotators, then closes
 * it to collect their shapes in the order drawn. Areas that plug-ins invalidate are only logged
 * here, each marked with whether a draw pass was running, until clearInvalidations empties the
 * log.
 */
#include "platform/shell/Annotators.h"

#include "platform/core/SuiteCall.h"

namespace platform {

void AnnotatorService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::AnnotatorSuite>(&suite_);
    registry.add<ai::CursorSnapSuite>(&snap_);
}

ai::Err AnnotatorService::sendToActive(const char* selector, ai::AnnotatorMessage message) {
    ai::Err result = ai::kNoErr;
    for (ai::AnnotatorHandle h : annotators_.handles()) {
        // Looked up afresh for each handle, so an annotator switched off by a plug-in earlier in
        // the same pass is skipped.
        const Annotator* a = annotators_.find(h);
        if (!a->active)
            continue;
        ai::AnnotatorMessage m = message; // the plug-in may change its copy
        m.annotator = h;
        ai::Err e = sink_.send(a->plugin, ai::kCallerAIAnnotation, selector, &m);
        // A failure does not stop the pass: results of 0, 5 and 7 reach all three annotators and
        // return 5.
        if (result == ai::kNoErr)
            result = e;
    }
    return result;
}

ai::Err AnnotatorService::draw(ai::DocumentView view, AnnotationDrawing* drawing) {
    ai::AnnotatorMessage message;
    message.view = view;
    message.drawer = drawers_.begin();
    // Set only while the messages are out; InvalAnnotationRect copies it into whatever a plug-in
    // invalidates meanwhile.
    drawing_ = true;
    ai::Err result = sendToActive(ai::kSelectorAIDrawAnnotation, message);
    drawing_ = false;
    // Ended even when a plug-in failed or the caller wants no drawing, or the pen would stay in
    // the drawer table. Shapes drawn despite a failure are still delivered.
    AnnotationDrawing drawn = drawers_.end(message.drawer);
    if (drawing)
        *drawing = std::move(drawn);
    return result;
}

ai::Err AnnotatorService::invalidate(ai::DocumentView view, const ai::Rect& rect) {
    ai::AnnotatorMessage message;
    message.view = view;
    message.invalidationRect = rect;
    return sendToActive(ai::kSelectorAIInvalAnnotation, message);
}

ai::Err AnnotatorService::Suite::AddAnnotator(ai::PluginRef plugin, const char* name,
                                              ai::AnnotatorHandle* annotator) const {
    return guarded([&] {
        ai::AnnotatorHandle& made = out(annotator);
        // Cleared before the checks, so a refused call leaves a null handle and not the caller's
        // old value.
        made = nullptr;
        require(plugin && name && *name);
        // A new annotator starts active and needs no SetAnnotatorActive call to receive messages.
        made = a.annotators_.add({plugin, name, true});
    });
}

ai::Err AnnotatorService::Suite::SetAnnotatorActive(ai::AnnotatorHandle annotator,
                                                    bool active) const {
    return guarded([&] { existing(a.annotators_.find(annotator)).active = active; });
}

ai::Err AnnotatorService::Suite::GetAnnotatorActive(ai::AnnotatorHandle annotator,
                                                    bool* active) const {
    return guarded([&] {
        bool& result = out(active);
        result = existing(a.annotators_.find(annotator)).active;
    });
}

ai::Err AnnotatorService::Suite::InvalAnnotationRect(ai::DocumentView view,
                                                     const ai::Rect& rect) const {
    // Repeated or overlapping areas are each kept as a separate entry.
    a.invalidations_.push_back({view, rect, a.drawing_});
    return ai::kNoErr;
}

bool AnnotatorService::Snap::UseSmartGuides(ai::DocumentView) const {
    return a.smartGuides_;
}

} // namespace platform
