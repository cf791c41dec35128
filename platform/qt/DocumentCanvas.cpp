/*
 * Shows the document in a Qt widget and turns mouse, wheel and key input into tool events,
 * panning, zooming and nudges. A change to the document queues a refresh(), which collects the
 * region whose look changed and asks Qt to repaint it. paintEvent() draws the picture, then the
 * annotators' shapes, then the host's marks, and notes where the last two lay so that the next
 * refresh can erase them. Zoom, centre and size live in the document's View; changing them here
 * ends in changedView(), which repaints everything and brings the scroll bars of DocumentArea into
 * line, and the bars in turn set the centre.
 */
#include "platform/qt/DocumentCanvas.h"

#include "host/Messages.h"
#include "platform/document/DocumentSuites.h"
#include "platform/edit/Editing.h"
#include "platform/edit/Selection.h"
#include "platform/host/Host.h"
#include "platform/host/PressMarks.h"
#include "platform/qt/QtEvents.h"
#include "platform/qt/ToolkitWidgets.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Theme.h"
#include "platform/shell/Tools.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {

namespace {

// setZoom(), zoomAt() and fitPage() clamp to these limits, which also keeps the zoom above zero
// for the divisions by it.
constexpr double kMinZoom = 0.02;
constexpr double kMaxZoom = 64;

// The corners may come out in either order, as the artwork's y runs up and the view's runs down,
// so the rectangle is normalized. The 2 extra pixels allow for rounding and antialiasing;
// overlay() takes them off again for the band.
QRect viewRect(const View& view, const ai::RealRect& r) {
    const ai::Rect v = view.toView(r);
    return QRect(QPoint(v.left, v.top), QPoint(v.right, v.bottom))
        .normalized()
        .adjusted(-2, -2, 2, 2);
}

QColor annotationColor(const ai::RGBColor16& c) {
    return QColor::fromRgba64(c.red, c.green, c.blue);
}

// A pixel more than a shape's stroke reaches, for antialiasing.
int marginOf(const DrawnShape& s) {
    return static_cast<int>(std::ceil(s.lineWidth)) + 2;
}

// The area, view pixels, that painting what the annotators drew covers.
QRect annotationArea(const AnnotationDrawing& shapes) {
    QRect covered;
    for (const DrawnShape& s : shapes) {
        const int margin = marginOf(s);
        const QRectF box(QPointF(s.rect.left, s.rect.top), QPointF(s.rect.right, s.rect.bottom));
        QRectF area;
        switch (s.kind) {
        case DrawnShape::Kind::Line:
            if (s.points.size() >= 2)
                area = QRectF(QPointF(s.points[0].h + 0.5, s.points[0].v + 0.5),
                              QPointF(s.points[1].h + 0.5, s.points[1].v + 0.5));
            break;
        case DrawnShape::Kind::Rect:
            area = box;
            break;
        case DrawnShape::Kind::Beziers:
            // A curve lies within its control points.
            if (s.points.size() >= 4)
                for (const ai::Point& p : s.points)
                    area |= QRectF(QPointF(p.h, p.v), QSizeF(1, 1));
            break;
        case DrawnShape::Kind::Text:
            // Painting clips text to its box, so a pixel for rounding is enough, and the stroke
            // margin below is skipped.
            covered |= box.normalized().toAlignedRect().adjusted(-1, -1, 1, 1);
            continue;
        }
        // isNull() and not isEmpty(): a horizontal line has no height but does have a width, and
        // as an empty rectangle it would be left out.
        if (!area.isNull())
            covered |= area.normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    }
    return covered;
}

// Paints what the annotators drew (view pixels).
void paintAnnotations(QPainter& painter, const AnnotationDrawing& shapes, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DrawnShape& s : shapes) {
        const QColor color = annotationColor(s.color);
        QPen pen(color, s.lineWidth);
        // A flat cap ends the stroke exactly at its end points rather than half a line width
        // beyond them.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF box(QPointF(s.rect.left, s.rect.top), QPointF(s.rect.right, s.rect.bottom));
        switch (s.kind) {
        case DrawnShape::Kind::Line: {
            if (s.points.size() < 2)
                break;
            // Moves the ends to pixel centres, so that with antialiasing a line one pixel wide
            // fills one row instead of greying two.
            const QPointF a(s.points[0].h + 0.5, s.points[0].v + 0.5);
            const QPointF b(s.points[1].h + 0.5, s.points[1].v + 0.5);
            painter.drawLine(a, b);
            break;
        }
        case DrawnShape::Kind::Rect:
            if (s.filled)
                painter.fillRect(box, color);
            else
                painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case DrawnShape::Kind::Beziers: {
            if (s.points.size() < 4)
                break;
            QPainterPath path(QPointF(s.points[0].h, s.points[0].v));
            // After the start point each curve takes three more points, and an incomplete last
            // group is ignored: 7 points give two curves, and so do 8.
            for (std::size_t i = 1; i + 2 < s.points.size(); i += 3)
                path.cubicTo(s.points[i].h, s.points[i].v, s.points[i + 1].h, s.points[i + 1].v,
                             s.points[i + 2].h, s.points[i + 2].v);
            if (s.filled) {
                path.closeSubpath();
                painter.fillPath(path, color);
            } else {
                painter.drawPath(path);
            }
            break;
        }
        case DrawnShape::Kind::Text: {
            // The shape's hAlign and vAlign are used directly as indexes, so the entries have to
            // stay in the order of those values.
            static constexpr Qt::Alignment kH[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
            static constexpr Qt::Alignment kV[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
            QFont f = font;
            f.setPixelSize(s.textPreset == ai::kAnnotatorTextRegular ? 12 : 10);
            painter.setFont(f);
            // The clip is for this text alone; without the inner save and restore the shapes after
            // it would be cut to its box as well. Intersecting keeps the clip already set for the
            // paint event.
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            painter.drawText(box, kH[s.hAlign] | kV[s.vAlign] | Qt::TextSingleLine,
                             QString::fromStdString(s.text));
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

} // namespace

DocumentCanvas::DocumentCanvas(Host& host, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), host_(host), toolkit_(toolkit), picture_(host.text().fonts()) {
    // Qt then does not clear the widget before painting, so paintEvent() has to fill the whole
    // exposed region itself; the ground does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A plug-in's tool follows the cursor with no button held, and Qt sends such moves only with
    // tracking on.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(100, 100);
    connect(&toolkit_, &QtToolkit::cursorChanged, this, &DocumentCanvas::showCursor);
    listen();
}

DocumentCanvas::~DocumentCanvas() {
    // The listener holds this canvas, so the document must not call it once the canvas is gone.
    host_.document().removeListener(listener_);
}

// The page in artwork coordinates, with its origin at the bottom left and y running up: a page of
// 612 by 792 has left 0, top 792, right 612 and bottom 0.
ai::RealRect DocumentCanvas::page(const Document& doc) {
    return {0, static_cast<ai::Real>(doc.page().height), static_cast<ai::Real>(doc.page().width),
            0};
}

void DocumentCanvas::listen() {
    // Replacing the document drops the old one's listeners: subscribe anew.
    listener_ = host_.document().addListener([this] {
        // One refresh serves all the changes made before the event loop runs again: a tool event
        // that alters a hundred objects queues a single one.
        if (refreshQueued_)
            return;
        refreshQueued_ = true;
        // Queued, so the refresh runs after the code that is changing the document has returned.
        // With this canvas as the context, Qt drops the call if the canvas is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before refreshing, so that a change made during the refresh can queue
                // another.
                refreshQueued_ = false;
                refresh();
            },
            Qt::QueuedConnection);
    });
}

// Brings the canvas over to the new document: its listener, picture and view size all start
// afresh. The size comes before fitPage(), since the View needs it to place the page on screen.
void DocumentCanvas::documentReplaced() {
    listen();
    picture_.forget();
    host_.document().view().setSize(width(), height());
    fitted_ = false;
    // A canvas that has no size yet leaves the fitting to the first resizeEvent() that gives it
    // one.
    if (width() > 0 && height() > 0) {
        fitted_ = true;
        fitPage();
    }
    changedView();
}

void DocumentCanvas::changedView() {
    damage_ = QRegion(rect());
    update();
    emit viewChanged();
}

void DocumentCanvas::setZoom(double zoom) {
    host_.document().view().setZoom(static_cast<ai::Real>(std::clamp(zoom, kMinZoom, kMaxZoom)));
    changedView();
}

// Zooms so that the artwork point under `at` stays there. At zoom 1 with the centre at h = 100, a
// point 50 pixels to the right is h = 150; at zoom 2 the centre becomes 150 - 25 = 125, and the
// point is again 50 pixels away.
void DocumentCanvas::zoomAt(double factor, QPointF at) {
    View& view = host_.document().view();
    const double z = view.zoom();
    // Clamped before the new centre is worked out, so that at a zoom limit the view does not
    // drift.
    const double z2 = std::clamp(z * factor, kMinZoom, kMaxZoom);
    const ai::RealPoint c = view.center();
    const double dx = at.x() - view.width() / 2.0;
    const double dy = at.y() - view.height() / 2.0;
    const double h = c.h + dx / z;
    // The sign differs from that of h because view pixels count downwards and the artwork's v
    // upwards.
    const double v = c.v - dy / z;
    view.setZoom(static_cast<ai::Real>(z2));
    view.setCenter({static_cast<ai::Real>(h - dx / z2), static_cast<ai::Real>(v + dy / z2)});
    changedView();
}

void DocumentCanvas::zoomBy(double factor) {
    zoomAt(factor, QPointF(width() / 2.0, height() / 2.0));
}

void DocumentCanvas::fitPage() {
    const ai::RealRect p = page(host_.document());
    // Leaves 20 pixels on each side and takes the smaller ratio so that both dimensions fit: a 400
    // by 800 page in an 840 by 840 canvas gets min(2, 1) = 1. A canvas under 40 pixels gives a
    // negative ratio, which the clamp turns into kMinZoom.
    const double zoom =
        std::min((width() - 40.0) / (p.right - p.left), (height() - 40.0) / (p.top - p.bottom));
    View& view = host_.document().view();
    view.setZoom(static_cast<ai::Real>(std::clamp(zoom, kMinZoom, kMaxZoom)));
    view.setCenter({(p.left + p.right) / 2, (p.top + p.bottom) / 2});
    changedView();
}

void DocumentCanvas::setCenter(ai::RealPoint center) {
    host_.document().view().setCenter(center);
    changedView();
}

// Moves the centre, so the picture goes the opposite way. That is why dragging passes the old
// position minus the new one and the wheel passes its step negated.
void DocumentCanvas::scrollBy(QPointF pixels) {
    View& view = host_.document().view();
    const ai::RealPoint c = view.center();
    view.setCenter({static_cast<ai::Real>(c.h + pixels.x() / view.zoom()),
                    static_cast<ai::Real>(c.v - pixels.y() / view.zoom())});
    changedView();
}

void DocumentCanvas::refresh() {
    Document& doc = host_.document();
    // Brings the stored picture up to date and learns which artwork areas changed, or that
    // everything did.
    const DocumentPicture::Damage damage = picture_.sync(doc);
    QRegion region;
    if (damage.all)
        region = QRegion(rect());
    else
        for (const ai::RealRect& r : damage.rects)
            region += viewRect(doc.view(), r);
    // Only the annotators' drawing lies over the document, so whatever area
    // an invalidation names (the hover names the whole view), what looks
    // different is what they drew last and what they draw now.
    AnnotatorService& annotators = host_.annotators();
    // Invalidations flagged whileDrawing do not ask for a repaint here, though they are cleared
    // along with the others.
    const bool invalidated =
        std::any_of(annotators.invalidations().begin(), annotators.invalidations().end(),
                    [](const Invalidation& inv) { return !inv.whileDrawing; });
    // Cleared before the draw below, so that an invalidation made during that draw stays in the
    // list for the next refresh.
    annotators.clearInvalidations();
    if (invalidated) {
        // Runs the annotators into a list of shapes without painting, just to learn the area;
        // paintEvent() runs them again for the real drawing.
        AnnotationDrawing drawing;
        annotators.draw(DocumentSuites::mainView(), &drawing);
        // The old area has to be repainted to erase what was there, the new one to show what is
        // there now.
        region += annotated_;
        region += annotationArea(drawing);
    }
    // The marks are compared with those last painted, by area, so a selection or band that stays
    // put adds nothing to the repaint.
    if (const QRegion overlaid = overlay().area(); overlaid != overlaid_) {
        region += overlaid_;
        region += overlaid;
    }
    // Changes outside the visible part are dropped, and with nothing left no repaint is requested.
    region &= rect();
    if (region.isEmpty())
        return;
    damage_ = region;
    update(region);
}

QRectF DocumentCanvas::pageRect() const {
    const Document& doc = host_.document();
    const ai::RealRect p = page(doc);
    // The rectangle starts at the page's bottom so that its height is positive in artwork
    // coordinates; mapRect() then returns it upright in view pixels.
    return viewTransform(doc.view())
        .mapRect(QRectF(QPointF(p.left, p.bottom), QPointF(p.right, p.top)));
}

void DocumentCanvas::paintEvent(QPaintEvent* event) {
    Document& doc = host_.document();
    // Qt can ask for a repaint before a queued refresh has run, so the picture is brought up to
    // date first.
    if (!picture_.upToDate(doc))
        refresh();
    QPainter painter(this);
    const bool dark = host_.theme().dark();
    const QRectF sheet = pageRect();
    // Paints what lies under the art: the surroundings, the sheet's shadow, the white sheet and
    // its outline, in that order since each covers part of the one before. It is handed to the
    // picture, which calls it with the painter to use.
    auto ground = [&](QPainter& onto, const QRect& area) {
        onto.fillRect(area, dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xd8, 0xd8, 0xd8));
        onto.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        onto.fillRect(sheet, Qt::white);
        onto.setPen(QColor(0x80, 0x80, 0x80));
        onto.drawRect(sheet.adjusted(-0.5, -0.5, 0.5, 0.5));
    };
    picture_.paint(painter, doc, event->region(), ground,
                   {dark ? 1.0 : 0.0, sheet.left(), sheet.top(), sheet.right(), sheet.bottom()});

    AnnotationDrawing drawing;
    host_.annotators().draw(DocumentSuites::mainView(), &drawing);
    paintAnnotations(painter, drawing, font());
    // Remembers what is now on screen, which refresh() needs to erase it; this must follow each
    // painting of the annotations.
    annotated_ = annotationArea(drawing);
    const Overlay marks = overlay();
    paintOverlay(painter, marks);
    overlaid_ = marks.area();
}

namespace {

// The corner handles of a selected art's box.
constexpr int kHandle = 5;
// The ring at a press mark.
constexpr int kTipRadius = 4;

QColor qtColor(const Rgb& c) {
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                            static_cast<float>(c.blue));
}

} // namespace

// Has to cover all that paintOverlay() paints. Handles reach 2 pixels and the pen's width beyond a
// box, within the 5 allowed; a ring of radius 4 gets a reach of 7, a square of 15 by 15 pixels
// around its mark.
QRegion DocumentCanvas::Overlay::area() const {
    QRegion area;
    for (const auto& [box, color] : boxes)
        area += box.adjusted(-kHandle, -kHandle, kHandle, kHandle);
    if (band)
        area += band->adjusted(-1, -1, 1, 1);
    const int reach = kTipRadius + 3;
    for (const auto& [at, color] : tips)
        area += QRect(at - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    return area;
}

DocumentCanvas::Overlay DocumentCanvas::overlay() const {
    const Document& doc = host_.document();
    Overlay marks;
    // Selected art without bounds gets no box.
    for (ArtId id : selection(doc))
        if (const std::optional<ai::RealRect> b = doc.bounds(id)) {
            marks.boxes.emplace_back(viewRect(doc.view(), *b),
                                     qtColor(doc.layer(doc.layerOf(id)).color));
        }
    if (const std::optional<ai::RealRect> band = host_.editing().band())
        marks.band = viewRect(doc.view(), *band).adjusted(2, 2, -2, -2);
    for (const PressMark& tip : host_.pressMarks()) {
        const ai::Point v = doc.view().toView(tip.at);
        marks.tips.emplace_back(QPoint(v.h, v.v), qtColor(tip.color));
    }
    return marks;
}

// Drawn by the host over the document, in the colour of the art's layer as
// vector editors do; it is no art of the document.
void DocumentCanvas::paintOverlay(QPainter& painter, const Overlay& marks) const {
    painter.save();
    // Boxes and handles run along pixel edges and stay sharp without antialiasing; it is turned on
    // further down for the round marks.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [box, color] : marks.boxes) {
        painter.setPen(QPen(color, 1));
        painter.setBrush(Qt::NoBrush);
        // With a pen one pixel wide drawRect() paints one pixel further right and down than the
        // rectangle's size, hence the reduction.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::white);
        for (const QPoint corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            painter.drawRect(
                QRect(corner - QPoint(kHandle / 2, kHandle / 2), QSize(kHandle, kHandle)));
    }
    if (marks.band) {
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
        painter.setBrush(QColor(0x2f, 0x6f, 0xb8, 0x20));
        painter.drawRect(marks.band->adjusted(0, 0, -1, -1));
    }
    // White inside, so that a ring shows on any art.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& [at, color] : marks.tips) {
        painter.setPen(QPen(color, 1.5));
        painter.setBrush(Qt::white);
        // Half a pixel moves the ring's centre from the pixel's corner to its middle.
        painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), kTipRadius, kTipRadius);
    }
    painter.restore();
}

void DocumentCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    host_.document().view().setSize(width(), height());
    // The page is fitted once, at the first real size; later resizes keep the zoom and centre.
    // fitPage() already ends in changedView(), so the return avoids doing it twice.
    if (!fitted_ && width() > 0 && height() > 0) {
        fitted_ = true;
        fitPage();
        return;
    }
    changedView();
}

DocumentCanvas::HostTool DocumentCanvas::hostTool() const {
    const Tool* tool = host_.tools().tool(host_.tools().current());
    // None stands for a plug-in's tool as well as for no current tool; the host's own tools are
    // told apart by their titles.
    if (!tool || tool->plugin)
        return HostTool::None;
    if (tool->record.title == kSelectToolTitle)
        return HostTool::Select;
    if (tool->record.title == "Adobe Hand Tool")
        return HostTool::Hand;
    if (tool->record.title == "Adobe Zoom Tool")
        return HostTool::Zoom;
    return HostTool::Other;
}

// True when mouse input becomes tool events. With the other host tools the canvas pans, zooms or
// does nothing by itself.
bool DocumentCanvas::takesMouse() const {
    const HostTool tool = hostTool();
    return tool == HostTool::None || tool == HostTool::Select;
}

void DocumentCanvas::showCursor() {
    switch (hostTool()) {
    case HostTool::None:
        // A plug-in's tool chooses its own cursor through the toolkit model; the host's tools have
        // fixed ones.
        setCursor(toolkit_.qtCursor(toolkit_.model().currentCursor()));
        break;
    case HostTool::Hand:
        setCursor(pressed_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        break;
    case HostTool::Zoom:
        setCursor(Qt::CrossCursor);
        break;
    case HostTool::Select:
    case HostTool::Other:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

// The one way by which mouse and modifier input reaches a tool. The position is kept for key
// events, which have none, and is rounded to a whole pixel before it becomes an artwork point.
void DocumentCanvas::toolEvent(const char* selector, QPointF at, Qt::KeyboardModifiers modifiers) {
    last_ = at;
    const int bits = toolkit_.modifierBits(modifiers);
    const ai::RealPoint cursor = host_.document().view().toArtwork(ai::Point{
        static_cast<ai::int32>(std::lround(at.x())), static_cast<ai::int32>(std::lround(at.y()))});
    // Set before the event goes out, so that a plug-in asking the toolkit for the modifiers during
    // it gets the same answer as the event carries.
    toolkit_.model().setCurrentModifierFlags(bits);
    try {
        host_.toolEvent(selector, cursor, bits);
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-atelier: " << e.what() << "\n";
    }
    toolkit_.flush();
    refresh();
    showCursor();
    emit acted();
}

void DocumentCanvas::mousePressEvent(QMouseEvent* event) {
    // The middle button, or the left one while space is held, pans with any
    // tool, between gestures.
    const bool pan =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_);
    // A pan cannot begin in the middle of a gesture: the tool would lose track of its drag.
    if (pan && !pressed_ && !toolkit_.modalRunning()) {
        panButton_ = event->button();
        panning_ = event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // A further press during a gesture is ignored, so the tool gets one mouse-down for each
    // mouse-up.
    if (event->button() != Qt::LeftButton || pressed_ || toolkit_.modalRunning())
        return;
    pressed_ = true;
    last_ = event->position();
    switch (hostTool()) {
    case HostTool::None:
    case HostTool::Select:
        // Announced before the tool hears the press, so that listeners know of the gesture before
        // it can change the document.
        emit gestureStarted();
        toolEvent(ai::kSelectorAIToolMouseDown, event->position(), event->modifiers());
        break;
    case HostTool::Zoom:
        // Zooms in by 2, or out by 2 with the Option key as the toolkit maps it, about the point
        // clicked.
        zoomAt(toolkit_.modifierBits(event->modifiers()) & ui::kOptionKey ? 0.5 : 2,
               event->position());
        break;
    default:
        showCursor();
        break;
    }
}

void DocumentCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (toolkit_.modalRunning())
        return;
    // A pan comes before the tool, which hears nothing of the movement. The start point moves
    // along, so each event scrolls just by the distance since the last.
    if (panning_) {
        scrollBy(*panning_ - event->position());
        panning_ = event->position();
        return;
    }
    const HostTool tool = hostTool();
    if (pressed_ && tool == HostTool::Hand) {
        scrollBy(last_ - event->position());
        last_ = event->position();
        return;
    }
    if (!takesMouse())
        return;
    // With the button held the tool gets a drag, otherwise a call to track the cursor.
    toolEvent(pressed_ ? ai::kSelectorAIToolMouseDrag : ai::kSelectorAITrackToolCursor,
              event->position(), event->modifiers());
}

void DocumentCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // The pan ends with the button that began it, and releasing another leaves it running.
    if (panning_ && event->button() == panButton_) {
        panning_.reset();
        showCursor();
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Hand, zoom and other host tools announced no gesture, so here the press simply ends.
    if (!takesMouse()) {
        pressed_ = false;
        showCursor();
        return;
    }
    toolEvent(ai::kSelectorAIToolMouseUp, event->position(), event->modifiers());
    // Cleared after the mouse-up has been handled, so the gesture still counts as open during that
    // call; gestureEnded follows once the tool's changes are in.
    pressed_ = false;
    emit gestureEnded();
}

void DocumentCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch of 120 gives about 1.2, and one of -120 exactly its inverse, so
        // turning back restores the zoom unless a limit was met.
        zoomAt(std::pow(1.0015, angle.y()), event->position());
    } else {
        // Pixel distances from a touchpad are used when there are any; otherwise a notch of 120
        // scrolls 40 pixels.
        QPointF step =
            event->pixelDelta().isNull() ? QPointF(angle) / 3 : QPointF(event->pixelDelta());
        if (event->modifiers() & Qt::ShiftModifier)
            step = QPointF(step.y(), step.x());
        scrollBy(-step);
    }
    event->accept();
}

namespace {

// NoModifier doubles as the answer for a key that is no modifier, which the callers test for.
Qt::KeyboardModifiers modifierOfKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

// A modifier pressed or let go over the document is news to the tool: it
// hears the cursor again with the new modifiers, as a host tells it.
void DocumentCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !pressed_) {
        // Auto-repeat of the held space bar is swallowed without effect, so it neither resets the
        // cursor during a pan nor reaches the parent.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            setCursor(Qt::OpenHandCursor);
        }
        return;
    }
    // Escape cancels between gestures, for plug-in tools and the select tool; afterwards the
    // canvas updates just as after a tool event.
    if (event->key() == Qt::Key_Escape && !pressed_ &&
        (hostTool() == HostTool::None || hostTool() == HostTool::Select) &&
        !toolkit_.modalRunning()) {
        try {
            host_.cancelTool();
        } catch (const std::exception& e) {
            std::cerr << "ovrettes-atelier: " << e.what() << "\n";
        }
        toolkit_.flush();
        refresh();
        showCursor();
        emit acted();
        return;
    }
    // An arrow key ends here even when nothing was moved.
    if (nudge(event))
        return;
    const Qt::KeyboardModifiers key = modifierOfKey(event->key());
    // The host's own tools do not follow modifiers, and repeats bring nothing new, so these keys
    // go to the base class, where a parent may use them.
    if (key == Qt::NoModifier || hostTool() != HostTool::None || toolkit_.modalRunning() ||
        event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The event's own modifiers may not include the key just pressed, so it is added. The tool
    // hears the last known position again, as a drag if the button is down.
    toolEvent(pressed_ ? ai::kSelectorAIToolMouseDrag : ai::kSelectorAITrackToolCursor, last_,
              event->modifiers() | key);
}

// The arrow keys move the selection by 1 pt, with Shift by 10 pt, between
// gestures; each press is a step of the history.
bool DocumentCanvas::nudge(QKeyEvent* event) {
    const ai::Real step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    ai::RealPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, step};
        break;
    case Qt::Key_Down:
        by = {0, -step};
        break;
    default:
        return false;
    }
    // During a gesture or a modal dialog the arrow is swallowed: true tells keyPressEvent() that
    // it is dealt with, though the selection stays put.
    if (pressed_ || toolkit_.modalRunning())
        return true;
    try {
        host_.editing().nudge(by.h, by.v);
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-atelier: " << e.what() << "\n";
    }
    // Called directly so that the move shows at once, without waiting for the refresh the
    // document's listener queues.
    refresh();
    emit acted();
    return true;
}

void DocumentCanvas::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && spaceHeld_) {
        if (!event->isAutoRepeat()) {
            spaceHeld_ = false;
            // Letting go of space does not stop a pan under way; the closed hand stays until the
            // mouse button comes up.
            if (!panning_)
                showCursor();
        }
        return;
    }
    const Qt::KeyboardModifiers key = modifierOfKey(event->key());
    if (key == Qt::NoModifier || hostTool() != HostTool::None || toolkit_.modalRunning() ||
        event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    toolEvent(pressed_ ? ai::kSelectorAIToolMouseDrag : ai::kSelectorAITrackToolCursor, last_,
              event->modifiers() & ~key);
}

DocumentArea::DocumentArea(Host& host, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), host_(host), canvas_(new DocumentCanvas(host, toolkit, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(canvas_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    // Canvas and bars drive each other: a bar's value sets the centre, which emits viewChanged,
    // which runs syncBars(). The signal blockers there end the circle.
    connect(canvas_, &DocumentCanvas::viewChanged, this, &DocumentArea::syncBars);
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
        const View& view = host_.document().view();
        // Bar values are artwork coordinates times the zoom, and stand for the view's centre: at
        // zoom 2 the value 200 is h = 100.
        canvas_->setCenter({static_cast<ai::Real>(value / view.zoom()), view.center().v});
    });
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
        const View& view = host_.document().view();
        // Negated because the bar's values grow downwards and the artwork's v upwards.
        canvas_->setCenter({view.center().h, static_cast<ai::Real>(-value / view.zoom())});
    });
}

// The bars run over the page and half a window beyond it on each side, and
// always as far as the view's centre.
void DocumentArea::syncBars() {
    const View& view = host_.document().view();
    const double z = view.zoom();
    const ai::RealRect p = DocumentCanvas::page(host_.document());
    const ai::RealPoint c = view.center();
    // Half the window in artwork units; the ranges below add half of that again. A window 800
    // pixels wide at zoom 2 gives 200, so the bar runs 100 units past each side of the page.
    const double mh = view.width() / 2.0 / z;
    const double mv = view.height() / 2.0 / z;
    // Without the centre in the range, the bar would clamp its value and show a place other than
    // the one on screen.
    const double left = std::min<double>(p.left - mh / 2, c.h);
    const double right = std::max<double>(p.right + mh / 2, c.h);
    const double bottom = std::min<double>(p.bottom - mv / 2, c.v);
    const double top = std::max<double>(p.top + mv / 2, c.v);
    // setRange() and setValue() would otherwise emit valueChanged, and the value rounded to a
    // whole pixel would be written back as the centre.
    const QSignalBlocker blockH(horizontal_);
    const QSignalBlocker blockV(vertical_);
    horizontal_->setRange(static_cast<int>(std::floor(left * z)),
                          static_cast<int>(std::ceil(right * z)));
    horizontal_->setPageStep(view.width());
    horizontal_->setSingleStep(20);
    horizontal_->setValue(static_cast<int>(std::lround(c.h * z)));
    // The top gives the minimum, since the values are negated: a top of 800 and a bottom of -100
    // at zoom 1 run from -800 to 100.
    vertical_->setRange(static_cast<int>(std::floor(-top * z)),
                        static_cast<int>(std::ceil(-bottom * z)));
    vertical_->setPageStep(view.height());
    vertical_->setSingleStep(20);
    vertical_->setValue(static_cast<int>(std::lround(-c.v * z)));
}

} // namespace platform
