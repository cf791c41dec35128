#pragma once
// The recording backend of the drawing interface: every call becomes one
// operation with its arguments and the graphics state in force, so that
// tests can inspect what a view drew. ImageCanvas records the same way and
// also paints the rectangle fills into an image's pixels.

#include "host/ui/Drawing.h"
#include "platform/toolkit/Image.h"

#include <string>
#include <vector>

namespace platform {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    ui::Point apply(ui::Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner`: (this ∘ inner)(p) = this(inner(p)).
    Affine after(const Affine& inner) const;
    bool isAxisAligned() const { return b == 0 && c == 0; }
    friend bool operator==(const Affine&, const Affine&) = default;
};

struct GraphicsState {
    Affine transform;
    ui::Color fill{0, 0, 0, 1};
    ui::Color stroke{0, 0, 0, 1};
    bool antialiasing = true;
    friend bool operator==(const GraphicsState&, const GraphicsState&) = default;
};

struct DrawOp {
    enum class Kind {
        SetFillColor,
        SetStrokeColor,
        SetColor,
        Fill,
        Stroke,
        FillRects,
        SetAntialiasing,
        Save,
        Restore,
        Translate,
        Rotate,
        Scale,
        DrawImage,
    };
    Kind kind;
    ui::Color color;             // Set…Color
    ui::BezierPath path;         // Fill, Stroke
    std::vector<ui::Rect> rects; // FillRects; DrawImage: the destination
    double x = 0, y = 0;         // Translate dx dy, Scale sx sy, Rotate degrees in x
    bool on = false;             // SetAntialiasing
    std::string image;           // DrawImage: the image's name
    ui::CompositeOp composite = ui::CompositeOp::SourceOver;
    double fraction = 1;
    GraphicsState state; // after the operation
};

// One line per operation, for failure messages ("fill rect 0 0 4 4 …").
std::string describe(const DrawOp& op);

class RecordingDrawing : public ui::Drawing {
public:
    RecordingDrawing() = default;
    virtual ~RecordingDrawing() = default;

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> ops(DrawOp::Kind kind) const;
    void clear() { ops_.clear(); }
    const GraphicsState& state() const { return state_; }

    void setFillColor(const ui::Color& color) override;
    void setStrokeColor(const ui::Color& color) override;
    void setColor(const ui::Color& color) override;
    void fill(const ui::BezierPath& path) override;
    void stroke(const ui::BezierPath& path) override;
    void fillRects(const std::vector<ui::Rect>& rects) override;
    void setAntialiasing(bool on) override;
    // An unmatched restore keeps the state as it is.
    void saveGraphicsState() override;
    void restoreGraphicsState() override;
    void translate(double dx, double dy) override;
    void rotate(double degrees) override;
    void scale(double sx, double sy) override;
    void drawImage(const ui::Image& image, const ui::Rect& destination, ui::CompositeOp op,
                   double fraction) override;
    ui::Color windowBackgroundColor() const override { return ui::Color::gray(0.925); }

private:
    DrawOp& record(DrawOp::Kind kind);

    std::vector<DrawOp> ops_;
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
};

// Records like RecordingDrawing and passes every call on to `target`, so that
// what a view drew on screen can be read back afterwards.
class TeeDrawing final : public RecordingDrawing {
public:
    explicit TeeDrawing(ui::Drawing& target) : target_(target) {}

    void setFillColor(const ui::Color& color) override;
    void setStrokeColor(const ui::Color& color) override;
    void setColor(const ui::Color& color) override;
    void fill(const ui::BezierPath& path) override;
    void stroke(const ui::BezierPath& path) override;
    void fillRects(const std::vector<ui::Rect>& rects) override;
    void setAntialiasing(bool on) override;
    void saveGraphicsState() override;
    void restoreGraphicsState() override;
    void translate(double dx, double dy) override;
    void rotate(double degrees) override;
    void scale(double sx, double sy) override;
    void drawImage(const ui::Image& image, const ui::Rect& destination, ui::CompositeOp op,
                   double fraction) override;
    ui::Color windowBackgroundColor() const override { return target_.windowBackgroundColor(); }

private:
    ui::Drawing& target_;
};

// The journal's form of one operation, in French words, numbers rounded to
// four decimals (docs/scripts.md, `montrer dessin`): "remplir rectangle 0 0
// 21 21", "couleur-trait 1 0 0 1", "lissage non" …
std::string journalLine(const DrawOp& op);

// Draws into an image. Rectangles (fillRects, and the rectangle elements of
// filled paths) are painted into the pixels while the transform keeps them
// axis-aligned: a pixel is covered when its centre lies inside. fillRects
// replaces the pixels (copy), fill composites them (source over). Curves,
// strokes and images are recorded only: this headless canvas paints what
// cursor pictures are made of.
class ImageCanvas final : public RecordingDrawing {
public:
    explicit ImageCanvas(ImageData& image) : image_(image) {}

    void fill(const ui::BezierPath& path) override;
    void fillRects(const std::vector<ui::Rect>& rects) override;

private:
    void paint(const ui::Rect& rect, bool copy);

    ImageData& image_;
};

} // namespace platform
