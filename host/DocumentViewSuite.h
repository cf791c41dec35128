#pragma once
// "AI Document View Suite" 1011: the window onto the document. View pixels
// have their origin top left and v downwards; a null view is the current one.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct DocumentViewSuite {
    static constexpr const char* kName = "AI Document View Suite";
    static constexpr int32 kVersion = 1011;

    // The document rectangle the view shows.
    virtual Err GetDocumentViewBounds(DocumentView view, RealRect* bounds) const = 0;
    virtual Err ArtworkPointToViewPoint(DocumentView view, const RealPoint& artwork,
                                        Point* viewPoint) const = 0;
    virtual Err ViewPointToArtworkPoint(DocumentView view, const Point& viewPoint,
                                        RealPoint* artwork) const = 0;
    virtual Err ArtworkRectToViewRect(DocumentView view, const RealRect& artwork,
                                      Rect* viewRect) const = 0;
    virtual Err ViewRectToArtworkRect(DocumentView view, const Rect& viewRect,
                                      RealRect* artwork) const = 0;
    // Zoom factor: view pixels per document point.
    virtual Err GetDocumentViewZoom(DocumentView view, Real* zoom) const = 0;
    virtual Err SetDocumentViewZoom(DocumentView view, Real zoom) const = 0;
    // The document point at the view's centre.
    virtual Err GetDocumentViewCenter(DocumentView view, RealPoint* center) const = 0;
    virtual Err SetDocumentViewCenter(DocumentView view, const RealPoint& center) const = 0;

protected:
    ~DocumentViewSuite() = default;
};

} // namespace ai
