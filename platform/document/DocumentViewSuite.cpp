/*
 * Serves the plug-in's calls on the document view: bounds, conversions between artwork and view
 * coordinates, zoom and centre. Each call resolves its handle through viewOf and passes the work
 * to the document's View. That happens in a lambda run by guarded, whose result is the error code
 * returned, so viewOf can refuse a handle by throwing.
 */
#include "platform/document/DocumentSuites.h"
#include "platform/document/SuiteSet.h"

namespace platform {

// The document is fetched before the handle is looked at, so a missing document is reported
// whatever the handle. Null and mainView's handle, 1, both give the one view; a handle of 2
// throws.
View& DocumentViewSuiteImpl::viewOf(ai::DocumentView view) const {
    Document& doc = s_.doc();
    if (view && view != DocumentSuites::mainView())
        throw ai::Error(ai::kNoSuchObjectErr);
    return doc.view();
}

ai::Err DocumentViewSuiteImpl::GetDocumentViewBounds(ai::DocumentView view,
                                                     ai::RealRect* bounds) const {
    // An assignment evaluates its right side first, so a bad view is reported before the output
    // pointer is examined, and nothing is written. The other getters and conversions rely on the
    // same order.
    return guarded([&] { out(bounds) = viewOf(view).bounds(); });
}

ai::Err DocumentViewSuiteImpl::ArtworkPointToViewPoint(ai::DocumentView view,
                                                       const ai::RealPoint& artwork,
                                                       ai::Point* viewPoint) const {
    return guarded([&] { out(viewPoint) = viewOf(view).toView(artwork); });
}

ai::Err DocumentViewSuiteImpl::ViewPointToArtworkPoint(ai::DocumentView view,
                                                       const ai::Point& viewPoint,
                                                       ai::RealPoint* artwork) const {
    return guarded([&] { out(artwork) = viewOf(view).toArtwork(viewPoint); });
}

ai::Err DocumentViewSuiteImpl::ArtworkRectToViewRect(ai::DocumentView view,
                                                     const ai::RealRect& artwork,
                                                     ai::Rect* viewRect) const {
    // Shares its name with the point conversion; the argument's type picks the overload.
    return guarded([&] { out(viewRect) = viewOf(view).toView(artwork); });
}

ai::Err DocumentViewSuiteImpl::ViewRectToArtworkRect(ai::DocumentView view,
                                                     const ai::Rect& viewRect,
                                                     ai::RealRect* artwork) const {
    return guarded([&] { out(artwork) = viewOf(view).toArtwork(viewRect); });
}

ai::Err DocumentViewSuiteImpl::GetDocumentViewZoom(ai::DocumentView view, ai::Real* zoom) const {
    return guarded([&] { out(zoom) = viewOf(view).zoom(); });
}

ai::Err DocumentViewSuiteImpl::SetDocumentViewZoom(ai::DocumentView view, ai::Real zoom) const {
    // The zoom goes to the view as given, with no range check at this level. The method can be
    // const because the view belongs to the document, not to the suite.
    return guarded([&] { viewOf(view).setZoom(zoom); });
}

ai::Err DocumentViewSuiteImpl::GetDocumentViewCenter(ai::DocumentView view,
                                                     ai::RealPoint* center) const {
    return guarded([&] { out(center) = viewOf(view).center(); });
}

ai::Err DocumentViewSuiteImpl::SetDocumentViewCenter(ai::DocumentView view,
                                                     const ai::RealPoint& center) const {
    return guarded([&] { viewOf(view).setCenter(center); });
}

} // namespace platform
