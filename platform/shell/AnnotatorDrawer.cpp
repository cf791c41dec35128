#include "platform/shell/AnnotatorDrawer.h"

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
    AnnotationDrawing drawn = std::move(pen->drawn);
    pens_.remove(drawer);
    return drawn;
}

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
    Pen* pen = d.pens_.find(drawer);
    if (!pen)
        return ai::kNoSuchObjectErr;
    pen->color = color;
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::SetLineWidth(ai::AnnotatorDrawer drawer,
                                                    ai::Real width) const {
    Pen* pen = d.pens_.find(drawer);
    if (!pen)
        return ai::kNoSuchObjectErr;
    if (!(width >= 0))
        return ai::kBadParameterErr;
    pen->lineWidth = width;
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::DrawLine(ai::AnnotatorDrawer drawer, const ai::Point& start,
                                                const ai::Point& end) const {
    DrawnShape* s = d.draw(drawer, DrawnShape::Kind::Line);
    if (!s)
        return ai::kNoSuchObjectErr;
    s->points = {start, end};
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::DrawRect(ai::AnnotatorDrawer drawer, const ai::Rect& rect,
                                                bool fill) const {
    DrawnShape* s = d.draw(drawer, DrawnShape::Kind::Rect);
    if (!s)
        return ai::kNoSuchObjectErr;
    s->rect = rect;
    s->filled = fill;
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::DrawBeziers(ai::AnnotatorDrawer drawer,
                                                   const ai::Point* points, ai::int32 count,
                                                   bool fill) const {
    if (!d.pens_.find(drawer))
        return ai::kNoSuchObjectErr;
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return ai::kBadParameterErr;
    DrawnShape* s = d.draw(drawer, DrawnShape::Kind::Beziers);
    s->points.assign(points, points + count);
    s->filled = fill;
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::SetTextPreset(ai::AnnotatorDrawer drawer,
                                                     ai::int32 preset) const {
    Pen* pen = d.pens_.find(drawer);
    if (!pen)
        return ai::kNoSuchObjectErr;
    if (preset != ai::kAnnotatorTextSmall && preset != ai::kAnnotatorTextRegular)
        return ai::kBadParameterErr;
    pen->textPreset = preset;
    return ai::kNoErr;
}

ai::Err AnnotatorDrawerService::Suite::DrawTextAligned(ai::AnnotatorDrawer drawer, const char* text,
                                                       ai::int32 hAlign, ai::int32 vAlign,
                                                       const ai::Rect& rect) const {
    if (!d.pens_.find(drawer))
        return ai::kNoSuchObjectErr;
    if (!text || hAlign < ai::kAlignLeft || hAlign > ai::kAlignRight || vAlign < ai::kAlignTop ||
        vAlign > ai::kAlignBottom)
        return ai::kBadParameterErr;
    DrawnShape* s = d.draw(drawer, DrawnShape::Kind::Text);
    s->text = text;
    s->hAlign = hAlign;
    s->vAlign = vAlign;
    s->rect = rect;
    return ai::kNoErr;
}

} // namespace platform
