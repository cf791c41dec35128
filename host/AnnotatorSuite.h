#pragma once
// "AI Annotator Suite" 1005: transient drawings over the document view.
//
// An active annotator receives "AI Annotation"/"AI Draw" whenever the host
// redraws a view, with a drawer (AnnotatorDrawerSuite) that draws in view
// pixels over the artwork, and "AI Annotation"/"AI Invalidate" when the host
// itself invalidates part of a view. An inactive one receives nothing.
//
// Every call on a handle the host does not know fails with kNoSuchObjectErr.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct AnnotatorSuite {
    static constexpr const char* kName = "AI Annotator Suite";
    static constexpr int32 kVersion = 1005;

    // Registers an annotator of `plugin` under `name`; it starts active.
    // kBadParameterErr for a null plug-in or an empty name.
    virtual Err AddAnnotator(PluginRef plugin, const char* name,
                             AnnotatorHandle* annotator) const = 0;
    virtual Err SetAnnotatorActive(AnnotatorHandle annotator, bool active) const = 0;
    virtual Err GetAnnotatorActive(AnnotatorHandle annotator, bool* active) const = 0;

    // Asks the host to redraw `rect` (view pixels) of `view` (null: the
    // current view), so that the annotators draw there again.
    virtual Err InvalAnnotationRect(DocumentView view, const Rect& rect) const = 0;

protected:
    ~AnnotatorSuite() = default;
};

} // namespace ai
