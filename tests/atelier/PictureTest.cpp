// The document as the canvas paints it: layers in order, hidden layers left
// out, colours through the host's screen conversion; and after a drag only
// what changed is repainted.

#include "AtelierFixture.h"

#include "platform/document/Document.h"

#include <fstream>
#include <random>
#include <string>

namespace atelier_test {
namespace {

// A closed square of `side` points at (h, v), filled with `color`.
platform::ArtId square(platform::Document& doc, ai::RealPoint at, float side, ai::Color color) {
    const platform::ArtId id = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, {});
    auto c = [](float h, float v) { return ai::PathSegment{{h, v}, {h, v}, {h, v}, true}; };
    doc.setSegments(id, {c(at.h, at.v), c(at.h + side, at.v), c(at.h + side, at.v + side),
                         c(at.h, at.v + side)});
    doc.setClosed(id, true);
    ai::PathStyle style;
    style.fill.color = color;
    style.strokePaint = false;
    doc.setPathStyle(id, style);
    return id;
}

ai::Color rgb(float r, float g, float b) {
    return {ai::ColorTag::Three, {}, {}, {r, g, b}};
}

QColor shown(Session& s, ai::RealPoint p) {
    s.canvas().refresh();
    return s.canvas().grab().toImage().pixelColor(s.pixel(p));
}

// A drawing made elsewhere: a gradient, a plain square in front of it, a
// washer and a clone. Page 200 × 200 points: document v = 200 − y.
constexpr const char* kElsewhere =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "width='200' height='200' viewBox='0 0 200 200'><defs>"
    "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='100' y2='0'>"
    "<stop offset='0' stop-color='#f00'/><stop offset='1' stop-color='#00f'/></linearGradient>"
    "<rect id='motif' width='20' height='20' fill='#ff0'/></defs>"
    "<rect width='100' height='100' fill='url(#g)'/>"
    "<rect x='80' y='40' width='40' height='20' fill='#0f0'/>"
    "<path fill='#000' fill-rule='evenodd' d='M 110 150 A 40 40 0 1 0 190 150 "
    "A 40 40 0 1 0 110 150 Z M 130 150 A 20 20 0 1 0 170 150 A 20 20 0 1 0 130 150 Z'/>"
    "<use xlink:href='#motif' x='150' y='10'/></svg>";

TEST(Picture, WhatTheModelCannotPaintIsDrawnByTheRendererInItsPlace) {
    Session s;
    const std::filesystem::path file = s.folder() / "ailleurs.svg";
    std::ofstream(file) << kElsewhere;
    ASSERT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
    const QColor left = shown(s, {5, 150}), right = shown(s, {75, 150});
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 150);
    EXPECT_LT(right.red(), 80);
    EXPECT_EQ(shown(s, {100, 150}), QColor(Qt::green));  // in front of the gradient
    EXPECT_EQ(shown(s, {180, 50}), QColor(Qt::black));   // the washer's ring
    EXPECT_EQ(shown(s, {150, 50}), QColor(Qt::white));   // its hole
    EXPECT_EQ(shown(s, {160, 180}), QColor(Qt::yellow)); // the clone
}

TEST(Picture, TheRenderersPicturesAreDrawnAgainOnlyWhenTheyChange) {
    Session s;
    const std::filesystem::path file = s.folder() / "ailleurs.svg";
    std::ofstream(file) << kElsewhere;
    ASSERT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
    // A first label, on the washer: the tool's panel opens beside the view.
    s.drawLabel(s.pixel({180, 50}), s.pixel({190, 20}));
    shown(s, {5, 150});
    const std::size_t first = s.canvas().picture().renderedCount();
    EXPECT_GE(first, 2u); // the gradient and the clone, at least
    // A label over the gradient repaints it from the picture kept.
    s.drawLabel(s.pixel({50, 150}), s.pixel({150, 120}));
    shown(s, {5, 150});
    EXPECT_EQ(s.canvas().picture().renderedCount(), first);
    // Another zoom draws them again.
    s.canvas().zoomBy(2);
    shown(s, {5, 150});
    EXPECT_GT(s.canvas().picture().renderedCount(), first);
}

// A clone of a triangle that lies in a layer, not in the definitions:
// painted like the same drawing with a plain copy in its place. Moving the
// original through the document moves what its clone shows.
TEST(Picture, AClonePaintsWhatItClonesFromAnotherLayer) {
    const auto drawing = [](const std::string& second) {
        return "<svg xmlns='http://www.w3.org/2000/svg' "
               "xmlns:xlink='http://www.w3.org/1999/xlink' "
               "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' width='200' "
               "height='200' viewBox='0 0 200 200'><g inkscape:groupmode='layer' "
               "inkscape:label='Formes'><path id='forme' d='M 20 20 L 60 20 L 40 60 Z' "
               "fill='#0f0'/></g><g inkscape:groupmode='layer' inkscape:label='Copies'>" +
               second + "</g></svg>";
    };
    const auto greens = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::green);
        return count;
    };
    struct Painted {
        QImage image;
        QColor clone;
    };
    const auto paint = [&](Session& s, const std::string& second) {
        const std::filesystem::path file = s.folder() / "copie.svg";
        std::ofstream(file) << drawing(second);
        EXPECT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
        const QColor clone = shown(s, {140, 70}); // document v = 200 − y
        return Painted{s.canvas().grab().toImage(), clone};
    };
    Session s;
    const Painted copy = paint(s, "<path d='M 120 120 L 160 120 L 140 160 Z' fill='#0f0'/>");
    const Painted clone = paint(s, "<use xlink:href='#forme' x='100' y='100'/>");
    EXPECT_EQ(copy.clone, QColor(Qt::green));
    EXPECT_EQ(clone.clone, QColor(Qt::green));
    ASSERT_EQ(clone.image.size(), copy.image.size());
    EXPECT_NEAR(greens(clone.image), greens(copy.image), greens(copy.image) * 0.03);

    platform::Document& doc = s.host().document();
    const platform::ArtId original = doc.children(doc.layerAt(1).group)[0];
    doc.transform(original, {1, 0, 0, 1, 0, -30}, 1, ai::kTransformObjects);
    EXPECT_EQ(shown(s, {140, 70}), QColor(Qt::white));
    EXPECT_EQ(shown(s, {140, 40}), QColor(Qt::green));
}

TEST(Picture, LayersPaintFrontOverBackAndHiddenOnesNot) {
    Session s;
    platform::Document& doc = s.host().document();
    square(doc, {200, 400}, 60, rgb(0, 0, 1)); // Calque 1, behind
    const platform::LayerId front = doc.newLayer(0, "Devant");
    doc.setCurrentLayer(front);
    square(doc, {220, 420}, 60, rgb(1, 0, 0));
    EXPECT_EQ(shown(s, {240, 440}), QColor(Qt::red));
    EXPECT_EQ(shown(s, {205, 405}), QColor(Qt::blue));
    doc.setLayerVisible(front, false);
    EXPECT_EQ(shown(s, {240, 440}), QColor(Qt::blue));
}

TEST(Picture, ColoursShowAsTheHostConvertsThem) {
    struct Case {
        ai::Color color;
        QColor screen;
    };
    const Case cases[] = {
        {{ai::ColorTag::Gray, {0.25f}, {}, {}}, QColor::fromRgbF(0.75f, 0.75f, 0.75f)},
        {{ai::ColorTag::Four, {}, {0, 1, 1, 0}, {}}, QColor(Qt::red)},
        {{ai::ColorTag::Four, {}, {0, 0, 0, 0.5f}, {}}, QColor::fromRgbF(0.5f, 0.5f, 0.5f)},
        {rgb(0.2f, 0.6f, 0.4f), QColor::fromRgbF(0.2f, 0.6f, 0.4f)},
    };
    Session s;
    float h = 100;
    for (const Case& c : cases) {
        square(s.host().document(), {h, 300}, 40, c.color);
        EXPECT_EQ(shown(s, {h + 20, 320}).name(), c.screen.name());
        h += 60;
    }
}

TEST(Picture, HiddenArtIsNotPainted) {
    Session s;
    platform::Document& doc = s.host().document();
    const platform::ArtId id = square(doc, {200, 400}, 60, rgb(1, 0, 0));
    doc.setUserAttr(id, ai::kArtHidden, ai::kArtHidden);
    EXPECT_EQ(shown(s, {230, 430}), QColor(Qt::white));
}

TEST(Picture, PointTextIsPaintedInItsBounds) {
    Session s;
    platform::Document& doc = s.host().document();
    const platform::ArtId text = doc.newText(ai::PaintOrder::AboveAll, {}, {150, 500});
    doc.setTextContents(text, "Ovrettes");
    platform::CharStyle chars;
    chars.size = 40;
    doc.setCharStyle(text, chars);
    s.canvas().refresh();
    const QImage picture = s.canvas().grab().toImage();
    const ai::RealRect b = *doc.bounds(text);
    const QRect area = QRect(s.pixel({b.left, b.top}), s.pixel({b.right, b.bottom}));
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += picture.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, area.width() * area.height() / 20);
    // Nothing is painted left of where the text starts.
    const QPoint before = s.pixel({b.left - 10, (b.top + b.bottom) / 2});
    EXPECT_EQ(picture.pixelColor(before), QColor(Qt::white));
}

TEST(Picture, ADragRepaintsOnlyWhatChanged) {
    Session s;
    platform::Document& doc = s.host().document();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> h(0, 580), v(0, 830);
    for (int i = 0; i < 2000; ++i)
        square(doc, {h(random), v(random)}, 6, rgb(0.5f, 0.5f, 0.5f));
    s.canvas().refresh();

    const QPoint from(250, 250);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, Qt::NoModifier, from);
    s.wait(0.2);
    const QPoint to(300, 220);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), s.canvas().mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.canvas(), &drag);
    const QRect damage = s.canvas().lastDamage().boundingRect();
    // The label from the press to the cursor, its frame around the cursor.
    EXPECT_TRUE(damage.contains(QRect(from, to).normalized()))
        << damage.x() << " " << damage.y() << " " << damage.width() << " " << damage.height();
    EXPECT_LT(damage.width() * damage.height(), s.canvas().width() * s.canvas().height() / 10);
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, Qt::NoModifier, to);

    s.canvas().zoomBy(2);
    EXPECT_EQ(s.canvas().lastDamage().boundingRect(), s.canvas().rect());
}

// Where the first pixel differs, or nothing when every pixel is the same.
std::string firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + ", " + std::to_string(y);
    return {};
}

// Sends a mouse event to the canvas, the button held while a gesture is
// under way, and paints only the damage it reported over `kept`, as a
// window system keeps the canvas.
void sendAndRepaintDamage(Session& s, QImage& kept, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const bool down = type == QEvent::MouseButtonPress ||
                      (type == QEvent::MouseMove && s.canvas().gestureUnderWay());
    const Qt::MouseButtons held = down ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), s.canvas().mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&s.canvas(), &event);
    // render() puts the region's top left corner at the offset given.
    const QRegion& damage = s.canvas().lastDamage();
    s.canvas().render(&kept, damage.boundingRect().topLeft(), damage);
}

// The canvas as a window system keeps it: a full paint at first, then after
// each event only the damage painted over what was there. After labels'
// presses, drags, releases and the hover over them, every pixel equals a
// full repaint's.
TEST(Picture, RepaintingOnlyTheDamageGivesTheFullPicture) {
    Session s(Plugin::Ovrettes);
    platform::Document& doc = s.host().document();
    std::mt19937 random(3);
    std::uniform_real_distribution<float> h(150, 450), v(250, 650);
    for (int i = 0; i < 300; ++i)
        square(doc, {h(random), v(random)}, 8, rgb(0.2f, 0.6f, 0.9f));
    s.canvas().refresh();
    QImage kept = s.canvas().grab().toImage();

    auto send = [&](QEvent::Type type, QPoint at) { sendAndRepaintDamage(s, kept, type, at); };
    // The first label makes the labels' layer, which repaints everything.
    for (const QPoint& from : {QPoint(330, 380), QPoint(250, 330)}) {
        send(QEvent::MouseMove, from);
        send(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 6; ++i) {
            s.wait(0.2);
            send(QEvent::MouseMove, from + QPoint(25 * i, -18 * i));
        }
        send(QEvent::MouseButtonRelease, from + QPoint(150, -108));
        // Hover over the leader and away from it.
        for (const QPoint& at : {from + QPoint(50, -36), from + QPoint(75, -54), QPoint(560, 600)})
            send(QEvent::MouseMove, at);
    }
    EXPECT_LT(s.canvas().lastDamage().boundingRect().width(), s.canvas().width() / 2);

    EXPECT_EQ(firstDifference(kept, s.canvas().grab().toImage()), "");
}

// Art of a layer in front of the labels' lies over the label dragged under
// it: repainting the damage from the image of what lies behind the label
// still paints that art in front, and every pixel equals a full repaint's.
TEST(Picture, ArtInFrontOfTheChangingLabelStaysInFront) {
    Session s(Plugin::Ovrettes);
    platform::Document& doc = s.host().document();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> h(150, 450), v(250, 650);
    for (int i = 0; i < 300; ++i)
        square(doc, {h(random), v(random)}, 8, rgb(0.2f, 0.6f, 0.9f));
    s.canvas().refresh();
    QImage kept = s.canvas().grab().toImage();

    bool fromBackdrop = false;
    auto send = [&](QEvent::Type type, QPoint at) {
        sendAndRepaintDamage(s, kept, type, at);
        fromBackdrop = fromBackdrop || s.canvas().picture().hasBackdrop();
    };
    auto label = [&](QPoint from) {
        send(QEvent::MouseMove, from);
        send(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 6; ++i) {
            s.wait(0.2);
            send(QEvent::MouseMove, from + QPoint(25 * i, -18 * i));
        }
        send(QEvent::MouseButtonRelease, from + QPoint(150, -108));
        for (const QPoint& at : {from + QPoint(50, -36), QPoint(560, 600)})
            send(QEvent::MouseMove, at);
    };
    label(QPoint(330, 380)); // makes the labels' layer

    // Red squares in a new front layer, centred on the next label's leader.
    const QPoint from(250, 330);
    const platform::LayerId current = doc.currentLayer();
    doc.setCurrentLayer(doc.newLayer(0, "devant"));
    const QTransform toDocument = platform::viewTransform(doc.view()).inverted();
    std::vector<QPoint> centres;
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
        const QPoint centre = from + (QPointF(150, -108) * t).toPoint();
        const QPointF at = toDocument.map(QPointF(centre));
        square(doc, {static_cast<float>(at.x() - 4), static_cast<float>(at.y() - 4)}, 8,
               rgb(1, 0, 0));
        centres.push_back(centre);
    }
    doc.setCurrentLayer(current);
    s.canvas().refresh();
    s.canvas().render(&kept, s.canvas().lastDamage().boundingRect().topLeft(),
                      s.canvas().lastDamage());
    fromBackdrop = false;

    label(from);
    EXPECT_TRUE(fromBackdrop);
    for (const QPoint& centre : centres)
        EXPECT_EQ(kept.pixelColor(centre), QColor(255, 0, 0)) << centre.x() << " " << centre.y();
    EXPECT_EQ(firstDifference(kept, s.canvas().grab().toImage()), "");
}

} // namespace
} // namespace atelier_test
