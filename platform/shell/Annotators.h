#pragma once
// The plug-ins' annotators and the view areas they invalidated, and the
// user's snapping-feedback switch. Serves the "AI Annotator" and "AI Cursor
// Snap" suites; the host's drivers run the draw passes over a view.

#include "host/AnnotatorSuite.h"
#include "host/CursorSnapSuite.h"
#include "host/Messages.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/AnnotatorDrawer.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageSink.h"

#include <string>
#include <vector>

namespace platform {

struct Annotator {
    ai::PluginRef plugin = nullptr;
    std::string name;
    bool active = true;
};

struct Invalidation {
    ai::DocumentView view = nullptr;
    ai::Rect rect; // view pixels, as the plug-in gave it
    // Made by an annotator while it drew: the view is being redrawn already,
    // so a painter need not schedule another pass for it.
    bool whileDrawing = false;
};

class AnnotatorService {
public:
    AnnotatorService(MessageSink& sink, AnnotatorDrawerService& drawers)
        : sink_(sink), drawers_(drawers) {}
    AnnotatorService(const AnnotatorService&) = delete;
    AnnotatorService& operator=(const AnnotatorService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    std::vector<ai::AnnotatorHandle> annotators() const { return annotators_.handles(); }
    const Annotator* annotator(ai::AnnotatorHandle a) const { return annotators_.find(a); }

    // One draw pass over `view`: "AI Draw" to every active annotator with one
    // drawer; *drawing receives what they drew. Returns the first failing
    // plug-in's result.
    ai::Err draw(ai::DocumentView view, AnnotationDrawing* drawing);
    // "AI Invalidate" with `rect` (view pixels) to every active annotator.
    ai::Err invalidate(ai::DocumentView view, const ai::Rect& rect);

    // Every invalidation since the last clear, in order.
    const std::vector<Invalidation>& invalidations() const { return invalidations_; }
    void clearInvalidations() { invalidations_.clear(); }

    // The user's snapping feedback (smart guides), on at start, for every view.
    bool smartGuides() const { return smartGuides_; }
    void setSmartGuides(bool on) { smartGuides_ = on; }

private:
    struct Suite final : ai::AnnotatorSuite {
        explicit Suite(AnnotatorService& a) : a(a) {}
        ai::Err AddAnnotator(ai::PluginRef plugin, const char* name,
                             ai::AnnotatorHandle* annotator) const override;
        ai::Err SetAnnotatorActive(ai::AnnotatorHandle annotator, bool active) const override;
        ai::Err GetAnnotatorActive(ai::AnnotatorHandle annotator, bool* active) const override;
        ai::Err InvalAnnotationRect(ai::DocumentView view, const ai::Rect& rect) const override;
        AnnotatorService& a;
    };
    struct Snap final : ai::CursorSnapSuite {
        explicit Snap(AnnotatorService& a) : a(a) {}
        bool UseSmartGuides(ai::DocumentView view) const override;
        AnnotatorService& a;
    };

    // Sends one annotation message to every active annotator.
    ai::Err sendToActive(const char* selector, ai::AnnotatorMessage message);

    MessageSink& sink_;
    AnnotatorDrawerService& drawers_;
    HandleTable<ai::AnnotatorHandle, Annotator> annotators_;
    std::vector<Invalidation> invalidations_;
    bool drawing_ = false;
    bool smartGuides_ = true;
    Suite suite_{*this};
    Snap snap_{*this};
};

} // namespace platform
