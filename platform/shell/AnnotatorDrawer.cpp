/*
 * Records drawing calls as a list of shapes instead of painting them. begin makes a pen behind a
 * handle, the suite's setters change that pen, and each drawing call appends a shape stamped with
 * the pen's state at that moment, so a setter affects later shapes only. end hands the list over
 * and retires the handle. Calls with bad arguments are refused before a shape is added, which
 * keeps half-filled shapes out of the drawing.
 */
#include "platform/shell/AnnotatorDrawer.h"

#include "platform/core/SuiteCall.h"

namespace platform {

void AnnotatorDrawerService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::AnnotatorDrawerSuite>(&suite_);
}

ai::AnnotatorDrawer AnnotatorDrawerService::begin() {
    return pens_.add({});
}

AnnotationDrawing AnnotatorDrawerService::end(ai::AnnotatorDrawer drawer) {
    Pen* pen = pens_.find(drawer);
    if (!pen)
        return {};
    // The shapes must move out before remove, which destroys the pen that owns them.
    AnnotationDrawing drawn = std::move(pen->drawn);
    pens_.remove(drawer);
    return drawn;
}

// The pointer leads into the pen's vector, so it holds only until the next shape is added, which
// may reallocate. Callers fill in the geometry at once and do not keep it.
DrawnShape* AnnotatorDrawerService::draw(ai::AnnotatorDrawer drawer, DrawnShape::Kind kind) {
    Pen* pen = pens_.find(drawer);
    if (!pen)
        return nullptr;
    DrawnShape& s = pen->drawn.emplace_back();
    s.kind = kind;
    s.color = pen->color;
    s.lineWidth = pen->lineWidth;
    s.textPreset = pen->textPreset;
    return &s;
}

ai::Err AnnotatorDrawerService::Suite::SetColor(ai::AnnotatorDrawer drawer,
                                                const ai::RGBColor16& color) const {
    return guarded([&] { existing(d.pens_.find(drawer)).color = color; });
}

ai::Err AnnotatorDrawerService::Suite::SetLineWidth(ai::AnnotatorDrawer drawer,
                                                    ai::Real width) const {
    return guarded([&] {
        Pen& pen = existing(d.pens_.find(drawer));
        // Zero is accepted. A negative width is refused before the assignment, so the pen keeps
        // its earlier width.
        require(width >= 0);
        pen.lineWidth = width;
    });
}

ai::Err AnnotatorDrawerService::Suite::DrawLine(ai::AnnotatorDrawer drawer, const ai::Point& start,
                                                const ai::Point& end) const {
    // draw returns null for an unknown drawer, and existing turns that into the call's error.
    return guarded([&] { existing(d.draw(drawer, DrawnShape::Kind::Line)).points = {start, end}; });
}

ai::Err AnnotatorDrawerService::Suite::DrawRect(ai::AnnotatorDrawer drawer, const ai::Rect& rect,
                                                bool fill) const {
    return guarded([&] {
        DrawnShape& s = existing(d.draw(drawer, DrawnShape::Kind::Rect));
        s.rect = rect;
        s.filled = fill;
    });
}

ai::Err AnnotatorDrawerService::Suite::DrawBeziers(ai::AnnotatorDrawer drawer,
                                                   const ai::Point* points, ai::int32 count,
                                                   bool fill) const {
    return guarded([&] {
        // Checked before the arguments, so an unknown drawer is reported first and draw below
        // cannot return null.
        existing(d.pens_.find(drawer));
        // The first curve takes four points and each further one adds three, since it starts where
        // the previous one ended: 4, 7 and 10 pass, while 5 and 6 leave a remainder of 1 and 2.
        require(points && count >= 4 && (count - 1) % 3 == 0);
        DrawnShape& s = *d.draw(drawer, DrawnShape::Kind::Beziers);
        // Copies the points, so the shape does not depend on the plug-in's array after the call.
        s.points.assign(points, points + count);
        s.filled = fill;
    });
}

ai::Err AnnotatorDrawerService::Suite::SetTextPreset(ai::AnnotatorDrawer drawer,
                                                     ai::int32 preset) const {
    return guarded([&] {
        Pen& pen = existing(d.pens_.find(drawer));
        require(preset == ai::kAnnotatorTextSmall || preset == ai::kAnnotatorTextRegular);
        pen.textPreset = preset;
    });
}

ai::Err AnnotatorDrawerService::Suite::DrawTextAligned(ai::AnnotatorDrawer drawer, const char* text,
                                                       ai::int32 hAlign, ai::int32 vAlign,
                                                       const ai::Rect& rect) const {
    return guarded([&] {
        existing(d.pens_.find(drawer));
        // The range tests rely on the alignment constants running in order from left to right and
        // from top to bottom. Empty text passes, null does not.
        require(text && hAlign >= ai::kAlignLeft && hAlign <= ai::kAlignRight &&
                vAlign >= ai::kAlignTop && vAlign <= ai::kAlignBottom);
        DrawnShape& s = *d.draw(drawer, DrawnShape::Kind::Text);
        s.text = text;
        s.hAlign = hAlign;
        s.vAlign = vAlign;
        s.rect = rect;
    });
}

} // namespace platform
