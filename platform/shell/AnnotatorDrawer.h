#pragma once
// The annotators' drawer: records what an "AI Draw" request draws, in view
// pixels, as plain shapes that tests read and the desktop paints over the
// document view. Serves the "AI Annotator Drawer" suite.

#include "host/AnnotatorDrawerSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"

#include <string>
#include <vector>

namespace platform {

struct DrawnShape {
    enum class Kind { Line, Rect, Beziers, Text };
    Kind kind = Kind::Line;
    ai::RGBColor16 color;
    ai::Real lineWidth = 1;
    bool filled = false;
    // Line: start and end. Beziers: the start, then control, control, end per curve.
    std::vector<ai::Point> points;
    ai::Rect rect; // Rect and Text
    std::string text;
    ai::int32 textPreset = ai::kAnnotatorTextSmall;
    ai::int32 hAlign = ai::kAlignLeft;
    ai::int32 vAlign = ai::kAlignTop;
};

using AnnotationDrawing = std::vector<DrawnShape>;

class AnnotatorDrawerService {
public:
    AnnotatorDrawerService() = default;
    AnnotatorDrawerService(const AnnotatorDrawerService&) = delete;
    AnnotatorDrawerService& operator=(const AnnotatorDrawerService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // A fresh drawer for one draw pass: black, line width 1, small text.
    ai::AnnotatorDrawer begin();
    // What the drawer drew, in order; its handle is unknown afterwards.
    AnnotationDrawing end(ai::AnnotatorDrawer drawer);

private:
    struct Pen {
        ai::RGBColor16 color;
        ai::Real lineWidth = 1;
        ai::int32 textPreset = ai::kAnnotatorTextSmall;
        AnnotationDrawing drawn;
    };
    struct Suite final : ai::AnnotatorDrawerSuite {
        explicit Suite(AnnotatorDrawerService& d) : d(d) {}
        ai::Err SetColor(ai::AnnotatorDrawer drawer, const ai::RGBColor16& color) const override;
        ai::Err SetLineWidth(ai::AnnotatorDrawer drawer, ai::Real width) const override;
        ai::Err DrawLine(ai::AnnotatorDrawer drawer, const ai::Point& start,
                         const ai::Point& end) const override;
        ai::Err DrawRect(ai::AnnotatorDrawer drawer, const ai::Rect& rect,
                         bool fill) const override;
        ai::Err DrawBeziers(ai::AnnotatorDrawer drawer, const ai::Point* points, ai::int32 count,
                            bool fill) const override;
        ai::Err SetTextPreset(ai::AnnotatorDrawer drawer, ai::int32 preset) const override;
        ai::Err DrawTextAligned(ai::AnnotatorDrawer drawer, const char* text, ai::int32 hAlign,
                                ai::int32 vAlign, const ai::Rect& rect) const override;
        AnnotatorDrawerService& d;
    };

    // A shape in the pen's current colour, width and text preset, or null
    // for an unknown drawer.
    DrawnShape* draw(ai::AnnotatorDrawer drawer, DrawnShape::Kind kind);

    HandleTable<ai::AnnotatorDrawer, Pen> pens_;
    Suite suite_{*this};
};

} // namespace platform
