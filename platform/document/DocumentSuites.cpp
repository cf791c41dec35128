/*
 * Builds and owns the suite set and keeps the current document in the state stored beside the
 * suites. A swap of document changes that state and leaves the suite objects in place, so pointers
 * handed to a registry stay good until this object dies. Adding to and removing from a registry
 * walk the same list, eachSuite, so the two cannot drift apart.
 */
#include "platform/document/DocumentSuites.h"

#include "platform/document/SuiteSet.h"

#include <type_traits>

namespace platform {

DocumentSuites::DocumentSuites(Document* document) : set_(std::make_unique<SuiteSet>()) {
    set_->state.document = document;
}

// Defaulted here rather than in the header, where SuiteSet is only declared: unique_ptr needs the
// complete type to delete it.
DocumentSuites::~DocumentSuites() = default;

Document* DocumentSuites::document() const {
    return set_->state.document;
}

// Hits and ranges are cleared even when the same document is set again, so handles to them do not
// survive this call.
void DocumentSuites::setDocument(Document* document) {
    set_->state.document = document;
    set_->state.hits.clear();
    set_->state.ranges.clear();
}

std::optional<ai::RealPoint> DocumentSuites::lastHitPoint() const {
    return set_->state.lastHitPoint;
}

void DocumentSuites::forgetLastHit() {
    set_->state.lastHitPoint.reset();
}

// The id is 1 because 0 would make the null handle. It does not depend on the document, so it
// holds across setDocument.
ai::DocumentView DocumentSuites::mainView() {
    return handleOf<ai::DocumentView>(1);
}

// Each suite as its interface, for the registry hands out the pointer it is
// given and the plug-in reads it as that interface.
template <class F> static void eachSuite(const SuiteSet& s, F&& f) {
    // The cast also fixes the type the callback deduces: removeFrom reads kName and kVersion from
    // the interface. A new suite needs its line here to be registered and removed.
    f(static_cast<const ai::ArtSuite*>(&s.art));
    f(static_cast<const ai::PathSuite*>(&s.path));
    f(static_cast<const ai::PathStyleSuite*>(&s.pathStyle));
    f(static_cast<const ai::LayerSuite*>(&s.layer));
    f(static_cast<const ai::TagSuite*>(&s.tag));
    f(static_cast<const ai::TransformArtSuite*>(&s.transformArt));
    f(static_cast<const ai::HitTestSuite*>(&s.hitTest));
    f(static_cast<const ai::DocumentViewSuite*>(&s.documentView));
    f(static_cast<const ai::TextFrameSuite*>(&s.textFrame));
    f(static_cast<const ai::TextRangeSuite*>(&s.textRange));
    f(static_cast<const ai::TextPaintSuite*>(&s.textPaint));
    f(static_cast<const ai::RealMathSuite*>(&s.realMath));
    f(static_cast<const ai::RealBezierSuite*>(&s.realBezier));
}

void DocumentSuites::registerInto(SuiteRegistry& registry) const {
    eachSuite(*set_, [&](const auto* suite) { registry.add(suite); });
}

void DocumentSuites::removeFrom(SuiteRegistry& registry) const {
    // Removal goes by name and version, not by pointer. Dereferencing gives a const reference,
    // which must be stripped before the type's constants can be named.
    eachSuite(*set_, [&](const auto* suite) {
        using Suite = std::remove_cvref_t<decltype(*suite)>;
        registry.remove(Suite::kName, Suite::kVersion);
    });
}

// This and the accessors below return the very objects registerInto hands out, so host and plug-in
// calls work on the same state.
const ai::ArtSuite& DocumentSuites::art() const {
    return set_->art;
}
const ai::PathSuite& DocumentSuites::path() const {
    return set_->path;
}
const ai::PathStyleSuite& DocumentSuites::pathStyle() const {
    return set_->pathStyle;
}
const ai::LayerSuite& DocumentSuites::layer() const {
    return set_->layer;
}
const ai::TagSuite& DocumentSuites::tag() const {
    return set_->tag;
}
const ai::TransformArtSuite& DocumentSuites::transformArt() const {
    return set_->transformArt;
}
const ai::HitTestSuite& DocumentSuites::hitTest() const {
    return set_->hitTest;
}
const ai::DocumentViewSuite& DocumentSuites::documentView() const {
    return set_->documentView;
}
const ai::TextFrameSuite& DocumentSuites::textFrame() const {
    return set_->textFrame;
}
const ai::TextRangeSuite& DocumentSuites::textRange() const {
    return set_->textRange;
}
const ai::TextPaintSuite& DocumentSuites::textPaint() const {
    return set_->textPaint;
}
const ai::RealMathSuite& DocumentSuites::realMath() const {
    return set_->realMath;
}
const ai::RealBezierSuite& DocumentSuites::realBezier() const {
    return set_->realBezier;
}

} // namespace platform
