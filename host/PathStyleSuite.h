#pragma once
// "AI Path Style Suite" 1012: fill and stroke of path art.

#include "host/Color.h"
#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

enum class LineCap : int16 { Butt = 0, Round = 1, Projecting = 2 };
enum class LineJoin : int16 { Miter = 0, Round = 1, Bevel = 2 };

struct DashStyle {
    int16 length = 0; // 0: solid
    Real offset = 0;
    Real array[6] = {0, 0, 0, 0, 0, 0};
    friend bool operator==(const DashStyle&, const DashStyle&) = default;
};

struct FillStyle {
    Color color;
    bool overprint = false;
    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct StrokeStyle {
    Color color;
    bool overprint = false;
    Real width = 1;
    DashStyle dash;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    Real miterLimit = 4;
    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

struct PathStyle {
    bool fillPaint = true;
    FillStyle fill;
    bool strokePaint = true;
    StrokeStyle stroke;
    bool evenodd = false;
    friend bool operator==(const PathStyle&, const PathStyle&) = default;
};

struct PathStyleSuite {
    static constexpr const char* kName = "AI Path Style Suite";
    static constexpr int32 kVersion = 1012;

    // Path art only (kWrongTypeErr otherwise).
    virtual Err GetPathStyle(ArtHandle art, PathStyle* style) const = 0;
    // kBadParameterErr for a NaN or infinite width, miter limit or dash.
    virtual Err SetPathStyle(ArtHandle art, const PathStyle& style) const = 0;
    // The style the host gives new paths (black stroke 1 pt, white fill on a new document).
    virtual Err GetCurrentPathStyle(PathStyle* style) const = 0;

protected:
    ~PathStyleSuite() = default;
};

} // namespace ai
