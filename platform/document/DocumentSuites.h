#pragma once
// The host suites over a document: art, paths, path styles, layers, tags,
// transforms, hit testing, the document view, point text and the text
// engine's ranges and paint, and the real-number arithmetic the plug-in
// uses with them. One object owns them all and serves "the current
// document", which the host may swap or clear; with no document every call
// that needs one fails with kNoSuchObjectErr.

#include "host/ArtSuite.h"
#include "host/DocumentViewSuite.h"
#include "host/HitTestSuite.h"
#include "host/LayerSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/RealBezierSuite.h"
#include "host/RealMathSuite.h"
#include "host/TagSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TextFrameSuite.h"
#include "host/TransformArtSuite.h"
#include "platform/core/SuiteRegistry.h"

#include <memory>
#include <optional>

namespace platform {

class Document;
struct SuiteSet;

class DocumentSuites {
public:
    explicit DocumentSuites(Document* document = nullptr);
    ~DocumentSuites();
    DocumentSuites(const DocumentSuites&) = delete;
    DocumentSuites& operator=(const DocumentSuites&) = delete;

    Document* document() const;
    // Hit results and text ranges not yet released are dropped with the old
    // document.
    void setDocument(Document* document);

    // Adds every suite to the registry, which must not outlive this object.
    void registerInto(SuiteRegistry& registry) const;
    void removeFrom(SuiteRegistry& registry) const;

    // The point the last hit test answered since forgetLastHit (the tested
    // point when nothing was hit): where a tool's press took hold.
    std::optional<ai::RealPoint> lastHitPoint() const;
    void forgetLastHit();

    // The handle of the document's one view; the null view means it as well.
    static ai::DocumentView mainView();

    const ai::ArtSuite& art() const;
    const ai::PathSuite& path() const;
    const ai::PathStyleSuite& pathStyle() const;
    const ai::LayerSuite& layer() const;
    const ai::TagSuite& tag() const;
    const ai::TransformArtSuite& transformArt() const;
    const ai::HitTestSuite& hitTest() const;
    const ai::DocumentViewSuite& documentView() const;
    const ai::TextFrameSuite& textFrame() const;
    const ai::TextRangeSuite& textRange() const;
    const ai::TextPaintSuite& textPaint() const;
    const ai::RealMathSuite& realMath() const;
    const ai::RealBezierSuite& realBezier() const;

private:
    std::unique_ptr<SuiteSet> set_;
};

} // namespace platform
