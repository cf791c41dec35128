/*
 * Draws and drives two editors of Bézier shapes, an arrowhead and a frame corner, each with a
 * large canvas and a small preview. A canvas is set up with three functions: one makes the Edition
 * from the context, one paints the background and one the shape. Each paint, mouse event or key
 * command makes its own Edition and hands it to shared helpers. Courbes traces the points for
 * canvases and previews alike; only the mapping passed to it differs.
 */
#include "views/EditeursFormes.h"

#include "Source/Couleurs.h"
#include "host/ui/CursorSuite.h"

#include <cmath>

namespace {

const ui::Color kBleu = {0, 0, 1, 1};
constexpr double kCote = 4;       // handles and anchors
constexpr double kCoteMarque = 6; // the selected element

// A square of side `cote` centred on p, so handles and marks of different sizes stay concentric.
ui::Rect Autour(ui::Point p, double cote) {
    return ui::makeRect(p.x - cote / 2, p.y - cote / 2, cote, cote);
}

// Maps entry i of any pair of coordinate arrays, so it serves the handles as well as the anchors.
ui::Point Ancre(const Edition& e, Tableau h, Tableau v, int i) {
    return VersCanevas(e, e.At(h, i), e.At(v, i));
}

// The curves 0 → 1 … (N − 2) → (N − 1), and the closing one when asked,
// with every point mapped by `vers`.
template <class F> void Courbes(const Edition& e, ui::BezierPath& chemin, bool fermee, F&& vers) {
    // Point 0 is read unconditionally, so the edition needs at least one point. curveTo takes the
    // end point first, then the controls: a curve leaves i by its In handle and reaches j by its
    // Out handle. With 5 points an open path has 4 curves; a closed one adds 4 → 0, where the
    // modulo wraps j.
    const int n = NombrePoints(e);
    chemin.moveTo(vers(e.At(kX, 0), e.At(kY, 0)));
    for (int i = 0; i < (fermee ? n : n - 1); ++i) {
        const int j = (i + 1) % n;
        chemin.curveTo(vers(e.At(kX, j), e.At(kY, j)), vers(e.At(kInH, i), e.At(kInV, i)),
                       vers(e.At(kOutH, j), e.At(kOutV, j)));
    }
}

void Ligne(ui::BezierPath& chemin, ui::Point a, ui::Point b) {
    chemin.moveTo(a);
    chemin.lineTo(b);
}

// The grid when it is shown: lines every step from 30, over 400 pixels across
// and `hautGrille` up.
void Grille(const Edition& e, ui::Drawing& drawing, double hautGrille) {
    // A zero or negative step must stop here, because the loops divide by it. With a step of 30,
    // 400 / 30 truncates to 13, giving 14 vertical lines, the last at x = 30 + 390 = 420.
    if (!e.grilleAffichee || e.pas <= 0)
        return;
    const double pas = e.pas;
    ui::BezierPath grille;
    for (int k = 0; k <= static_cast<int>(400 / pas); ++k)
        Ligne(grille, {30 + k * pas, 30}, {30 + k * pas, 30 + hautGrille});
    for (int k = 0; k <= static_cast<int>(hautGrille / pas); ++k)
        Ligne(grille, {30, 30 + k * pas}, {430, 30 + k * pas});
    drawing.setStrokeColor(CouleurGrille(e.c));
    drawing.stroke(grille);
}

void FondFleche(const Edition& e, ui::Drawing& drawing) {
    Grille(e, drawing, 200);
    ui::BezierPath origine;
    Ligne(origine, {124, 124}, {136, 136});
    Ligne(origine, {124, 136}, {136, 124});
    origine.lineWidth = 2;
    drawing.setStrokeColor(ui::Color::gray(0));
    drawing.stroke(origine);
}

void FondForme(const Edition& e, ui::Drawing& drawing) {
    Grille(e, drawing, 400);
    ui::BezierPath guides;
    guides.moveTo({110, 110});
    // A quarter circle of radius 240 centred on (350, 110): the control lies 240 × 0.5523 ≈ 132.55
    // from the start, at y = 242.55.
    guides.curveTo({350, 350}, {110, 242.54833984375}, {217.45166015625, 350});
    guides.moveTo({110, 110});
    guides.curveTo({350, 350}, {217.45166015625, 110}, {350, 217.45166015625});
    Ligne(guides, {430, 30}, {30, 430});
    // Only the guides are to be smoothed, hence the save and restore around the setting; draw has
    // turned anti-aliasing off.
    drawing.saveGraphicsState();
    drawing.setAntialiasing(true);
    drawing.setStrokeColor(CouleurGrille(e.c));
    drawing.stroke(guides);
    drawing.restoreGraphicsState();
}

ui::Color Contour(const Edition& e) {
    return ApercuCouleur(e.c.p, kCibleContour, true);
}

// Dereferences e.debut without a test, so it must be paired with an edition that supplies one; a
// null e.fermee merely means open. setColor serves both fill and stroke, since the head may be
// filled while the shaft, level from the start point to x = 430, is always stroked.
void FormeFleche(const Edition& e, ui::Drawing& drawing) {
    const bool fermee = e.fermee && *e.fermee;
    ui::BezierPath pointe;
    Courbes(e, pointe, fermee, [&](ai::Real x, ai::Real y) { return VersCanevas(e, x, y); });
    drawing.setColor(Contour(e));
    if (e.c.p.FlagFlecheEditableCreuseProv)
        drawing.stroke(pointe);
    else
        drawing.fill(pointe);
    ui::BezierPath hampe;
    const ui::Point debut = VersCanevas(e, e.debut->h, e.debut->v);
    Ligne(hampe, debut, {430, debut.y});
    drawing.stroke(hampe);
}

// The straight edges stop where the curve begins and ends: the first point trims the horizontal
// edge, the last the vertical one. At 20 pixels a unit, a first x of 6 starts the horizontal edge
// at 110 + 120 = 230; 12 would start it at 350, where the guides end. This factor must agree with
// VersCanevas or gaps appear.
void FormeCoin(const Edition& e, ui::Drawing& drawing) {
    const int der = NombrePoints(e) - 1;
    ui::BezierPath coin;
    Ligne(coin, {110, 350 - 20.0 * e.At(kY, der)}, {110, 30});
    Ligne(coin, {430, 350}, {110 + 20.0 * e.At(kX, 0), 350});
    Courbes(e, coin, false, [&](ai::Real x, ai::Real y) { return VersCanevas(e, x, y); });
    drawing.setStrokeColor(Contour(e));
    drawing.stroke(coin);
}

// Three paths because lines and rounds are stroked but squares filled; the squares come last, to
// cover the line ends.
void Poignees(const Edition& e, ui::Drawing& drawing) {
    ui::BezierPath traits, ronds, carres;
    for (int i = 0; i < NombrePoints(e); ++i) {
        const ui::Point a = Ancre(e, kX, kY, i);
        const ui::Point in = Ancre(e, kInH, kInV, i), out = Ancre(e, kOutH, kOutV, i);
        Ligne(traits, in, a);
        Ligne(traits, out, a);
        ronds.appendOval(Autour(in, kCote));
        ronds.appendOval(Autour(out, kCote));
        carres.appendRect(Autour(a, kCote));
    }
    if (e.debut)
        carres.appendRect(Autour(VersCanevas(e, e.debut->h, e.debut->v), kCote));
    drawing.setColor(kBleu);
    drawing.stroke(traits);
    drawing.stroke(ronds);
    drawing.fill(carres);
}

// e.clique encodes both kind and index: a bare index is an anchor, while kPoigneeIn + 2 is the In
// handle of point 2. Each range is bounded by the current point count, so a code that fits none
// draws nothing.
void MarqueSelection(const Edition& e, ui::Drawing& drawing) {
    const int n = NombrePoints(e);
    const int code = e.clique;
    ui::BezierPath marque;
    if (code == kDebutSelectionne && e.debut)
        marque.appendRect(Autour(VersCanevas(e, e.debut->h, e.debut->v), kCoteMarque));
    else if (code >= 0 && code < n)
        marque.appendRect(Autour(Ancre(e, kX, kY, code), kCoteMarque));
    else if (code >= kPoigneeIn && code < kPoigneeIn + n)
        marque.appendOval(Autour(Ancre(e, kInH, kInV, code - kPoigneeIn), kCoteMarque));
    else if (code >= kPoigneeOut && code < kPoigneeOut + n)
        marque.appendOval(Autour(Ancre(e, kOutH, kOutV, code - kPoigneeOut), kCoteMarque));
    else
        return;
    drawing.setFillColor(ui::Color::gray(1));
    drawing.setStrokeColor(kBleu);
    drawing.fill(marque);
    drawing.stroke(marque);
}

} // namespace

// The light grey remains when there is no preference suite. The setting is read at every call, so
// a change shows at the next repaint.
ui::Color CouleurGrille(const Contexte& c) {
    double canaux[3] = {0.8, 0.8, 0.8};
    const char* cles[3] = {"Grid/Color/Lite/r", "Grid/Color/Lite/g", "Grid/Color/Lite/b"};
    if (c.s.sAIPreference)
        for (int k = 0; k < 3; ++k)
            c.s.sAIPreference->GetRealPreference(nullptr, cles[k], &canaux[k]);
    return {canaux[0], canaux[1], canaux[2], 1};
}

// --- Canvas ------------------------------------------------------------------

void CanevasEditeur::attached(ui::View& view) {
    view.addTrackingArea({view.bounds(), ui::kTrackEnteredAndExited | ui::kTrackMouseMoved |
                                             ui::kTrackActiveAlways | ui::kTrackInVisibleRect});
}

// The order is the stacking: frame, background, shape, handles, then the selection mark, which
// must cover the smaller handle beneath it.
void CanevasEditeur::draw(const ui::Rect&, ui::Drawing& drawing) {
    const Edition e = lien_(c_);
    const ui::Rect cadre = ui::makeRect(0, 0, e.d.largeur, e.d.hauteur);
    drawing.setAntialiasing(false);
    drawing.setFillColor(ui::Color::gray(0.6));
    drawing.fillRects({cadre});
    drawing.setFillColor(ui::Color::gray(1));
    drawing.fillRects({ui::makeRect(1, 1, e.d.largeur - 2, e.d.hauteur - 2)});
    ui::BezierPath bord =
        ui::BezierPath::rect(ui::makeRect(10, 10, e.d.largeur - 20, e.d.hauteur - 20));
    bord.lineWidth = 2;
    drawing.setStrokeColor(ui::Color::gray(0.6));
    drawing.stroke(bord);
    fond_(e, drawing);
    forme_(e, drawing);
    Poignees(e, drawing);
    MarqueSelection(e, drawing);
}

// The event is not passed on, so AppuiCanevas must work from what the edition already holds. The
// Edition is local to each handler: whatever has to last from press to drag to release must be
// stored in what it refers to.
void CanevasEditeur::mouseDown(const ui::MouseEvent&) {
    Edition e = lien_(c_);
    AppuiCanevas(e);
}

void CanevasEditeur::mouseUp(const ui::MouseEvent&) {
    Edition e = lien_(c_);
    RelacheCanevas(e);
}

void CanevasEditeur::mouseDragged(const ui::MouseEvent& event) {
    Edition e = lien_(c_);
    GlisseCanevas(e, event);
}

void CanevasEditeur::mouseMoved(const ui::MouseEvent& event) {
    Edition e = lien_(c_);
    SurvolCanevas(e, event);
}

void CanevasEditeur::resetCursorRects(ui::View& view) {
    if (c_.s.sUICursor)
        view.addCursorRect(view.bounds(), c_.s.sUICursor->pointingHandCursor());
}

EdiOvrDessinEnGrand::EdiOvrDessinEnGrand(Contexte& c)
    : CanevasEditeur(c, EditionFleche, FondFleche, FormeFleche) {}

forDessinEnGrand::forDessinEnGrand(Contexte& c)
    : CanevasEditeur(c, EditionForme, FondForme, FormeCoin) {}

// --- Previews ------------------------------------------------------------------

void EdiOvrDessinEchelleUn::draw(const ui::Rect&, ui::Drawing& drawing) {
    const Edition e = EditionFleche(c_);
    const Parametres& p = c_.p;
    const bool fermee = p.FlagFlecheEditableFermeeProv;
    drawing.setAntialiasing(true);
    drawing.setColor(ApercuCouleur(p, kCibleContour, true));
    // The second pass mirrors the head for the right end. Point (5, 3) lands at (10 + 10, 14 + 6)
    // = (20, 20) on the left and at (438, 20) on the right.
    for (const double sens : {1.0, -1.0}) {
        const double x0 = sens > 0 ? 10 : 448;
        ui::BezierPath pointe;
        Courbes(e, pointe, fermee, [&](ai::Real x, ai::Real y) {
            return ui::Point{x0 + sens * 2 * x, 14 + 2.0 * y};
        });
        if (p.FlagFlecheEditableCreuseProv)
            drawing.stroke(pointe);
        else
            drawing.fill(pointe);
    }
    const ai::RealPoint s = p.DebutTraitEditableSegmentProv;
    ui::BezierPath ligne;
    Ligne(ligne, {10 + 2.0 * s.h, 14 + 2.0 * s.v}, {448 - 2.0 * s.h, 14 + 2.0 * s.v});
    drawing.stroke(ligne);
}

void forDessinEchelleUn::draw(const ui::Rect&, ui::Drawing& drawing) {
    const Edition e = EditionForme(c_);
    const Parametres& p = c_.p;
    const double a = e.At(kX, 0), b = e.At(kY, NombrePoints(e) - 1);
    const bool hg = p.CoinHGProv, hd = p.CoinHDProv, bg = p.CoinBGProv, bd = p.CoinBDProv;
    ui::BezierPath cadre;
    // Each side is shortened only at its active corners. With a = 12 and both upper corners on,
    // the top edge runs from 114 − 12 = 102 to 6 + 12 = 18.
    Ligne(cadre, {hd ? 114 - a : 114, 54}, {hg ? 6 + a : 6, 54});
    Ligne(cadre, {bd ? 114 - a : 114, 6}, {bg ? 6 + a : 6, 6});
    Ligne(cadre, {6, hg ? 54 - b : 54}, {6, bg ? 6 + b : 6});
    Ligne(cadre, {114, hd ? 54 - b : 54}, {114, bd ? 6 + b : 6});
    struct Coin {
        bool actif;
        double x0, sx, y0, sy;
    };
    // The signs turn the one edited curve inwards from each corner of the frame: point (12, 0)
    // gives (18, 54) at upper left and (102, 6) at lower right, meeting the shortened sides.
    const Coin coins[] = {
        {hg, 6, 1, 54, -1}, {hd, 114, -1, 54, -1}, {bd, 114, -1, 6, 1}, {bg, 6, 1, 6, 1}};
    for (const Coin& coin : coins)
        if (coin.actif)
            Courbes(e, cadre, false, [&](ai::Real x, ai::Real y) {
                return ui::Point{coin.x0 + coin.sx * x, coin.y0 + coin.sy * y};
            });
    drawing.setAntialiasing(true);
    drawing.setStrokeColor(ApercuCouleur(p, kCibleContour, true));
    drawing.stroke(cadre);
}

// --- Keyboard ------------------------------------------------------------------

bool DelegateEditeur::doCommand(ui::Control& field, ui::TextCommand command) {
    Edition e = lien_(c_);
    const bool haut =
        command == ui::TextCommand::MoveUp || command == ui::TextCommand::MoveUpAndModifySelection;
    const bool bas = command == ui::TextCommand::MoveDown ||
                     command == ui::TextCommand::MoveDownAndModifySelection;
    // In the point number field the arrows, with or without Shift, change the selected point
    // instead of stepping a value. Returning here keeps CommandeChamp from handling the key too;
    // Tab still reaches it.
    if (&field == e.numero && (haut || bas)) {
        PointSuivant(e, haut);
        return true;
    }
    return CommandeChamp(c_, e.d.champs, field, command);
}
