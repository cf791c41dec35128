#pragma once
// The document window's drawing area. It paints the host's document through
// the host's document view (zoom, centre and size are the view's, so that
// the plug-in's artwork-to-view conversions match the screen), the page, and
// over them what the annotators draw. Mouse presses, drags, releases and
// moves become the current tool's messages, with the cursor in document
// points and the modifier bits (Command is the Control key; Option and
// Control are Alt and Meta, or Meta and Alt as the toolkit's Option key
// says). After each message only what changed is repainted: the art that
// changed, before and after, what the annotators invalidated and what they
// drew last, and the host's overlay where it changed.
//
// The host's selection tool gets the mouse as a plug-in's tool does (the host
// selects and moves); the canvas draws the selection's bounds and the rubber
// band over the document, and a ring at each tip of a label being collected
// (the host's press marks); the arrow keys nudge the selection. The
// host's hand and zoom tools scroll and zoom.

#include "platform/qt/DocumentPicture.h"

#include <QRegion>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QScrollBar;

namespace platform {

class Host;
class QtToolkit;

class DocumentCanvas final : public QWidget {
    Q_OBJECT
public:
    DocumentCanvas(Host& host, QtToolkit& toolkit, QWidget* parent = nullptr);
    ~DocumentCanvas() override;

    // After Host::replaceDocument: follows the new document, gives its view
    // this widget's size and shows its whole page.
    void documentReplaced();
    // The document's page, in document points.
    static ai::RealRect page(const Document& doc);
    // Where the page lies in this widget, view pixels.
    QRectF pageRect() const;

    // The view. Zooms are kept between 2 % and 6400 %.
    void setZoom(double zoom);
    // Zooms by `factor` keeping the document point under `at` (view pixels) in place.
    void zoomAt(double factor, QPointF at);
    void zoomBy(double factor);
    void fitPage();
    void setCenter(ai::RealPoint center);
    void scrollBy(QPointF pixels);

    // Repaints what changed since the host last acted (the document, the
    // annotators' invalidations); called after every message, and soon after
    // any change of the document.
    void refresh();
    // The area the last refresh that found a change asked to repaint, view pixels.
    const QRegion& lastDamage() const { return damage_; }
    bool gestureUnderWay() const { return pressed_; }
    const DocumentPicture& picture() const { return picture_; }

signals:
    void gestureStarted(); // a press reached the current tool
    void gestureEnded();   // its release did
    void acted();          // after every tool message
    void viewChanged();    // zoom, centre or size

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // None: a plug-in's tool. The selection tool, like it, hears the mouse.
    enum class HostTool { None, Select, Hand, Zoom, Other };
    HostTool hostTool() const;
    bool takesMouse() const;
    // The selection's bounds, the rubber band and the press marks (the tips
    // of a label being collected), view pixels.
    struct Overlay {
        std::vector<std::pair<QRect, QColor>> boxes;
        std::optional<QRect> band;
        std::vector<std::pair<QPoint, QColor>> tips;
        QRegion area() const;
    };
    Overlay overlay() const;
    void paintOverlay(QPainter& painter, const Overlay& overlay) const;
    bool nudge(QKeyEvent* event);
    void toolEvent(const char* selector, QPointF at, Qt::KeyboardModifiers modifiers);
    void listen();
    void showCursor();
    void changedView();

    Host& host_;
    QtToolkit& toolkit_;
    DocumentPicture picture_;
    int listener_ = 0;
    bool refreshQueued_ = false;
    bool fitted_ = false;
    bool pressed_ = false;
    QPointF last_;
    std::optional<QPointF> panning_; // where the pointer last was while it pans
    Qt::MouseButton panButton_ = Qt::NoButton;
    bool spaceHeld_ = false;
    QRegion damage_;
    QRect annotated_;  // what the annotators drew last, view pixels
    QRegion overlaid_; // what the selection's overlay covered last
};

// The canvas with scroll bars that move the view's centre over the page.
class DocumentArea final : public QWidget {
    Q_OBJECT
public:
    DocumentArea(Host& host, QtToolkit& toolkit, QWidget* parent = nullptr);
    DocumentCanvas& canvas() const { return *canvas_; }

private:
    void syncBars();

    Host& host_;
    DocumentCanvas* canvas_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

} // namespace platform
