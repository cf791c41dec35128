#pragma once
// The two shape editors' common core: the arrowhead editor and the frame
// corner editor work the same way on a working copy of Bézier points shown
// on a grid. What differs between them is a description (canvas mapping,
// clamp ranges, symmetry, edge constraints, predefined shapes) and a binding
// of the core to the editor's own variables and controls, in which the start
// point and the closing curve are present or not. Each dialog's own source
// holds the rest (its flags, its corner buttons, the keys its OK stores).
//
// Selection codes: 0 … 19 anchor i, 200 + i In handle of point i, 400 + i
// Out handle of point i, 110 the leader start point, 100 nothing.

#include "Source/Contexte.h"
#include "Source/TableChamps.h"
#include "host/ui/View.h"
#include "host/ui/Window.h"

#include <span>

inline constexpr ai::int16 kRienSelectionne = 100;
inline constexpr ai::int16 kDebutSelectionne = 110;
inline constexpr ai::int16 kPoigneeIn = 200;
inline constexpr ai::int16 kPoigneeOut = 400;
inline constexpr int kMinPointsForme = 2;

inline constexpr const char* kAlerteSuppression = "Suppression impossible.";
inline constexpr const char* kAlerteMaximum =
    "Le maximum est atteint, ajouter un point est impossible.";
inline constexpr const char* kBulleVersArrondi =
    "Transforme le point sélectionné en point arrondi.";
inline constexpr const char* kBulleVersAngle = "Transforme le point sélectionné en point d'angle.";
inline constexpr const char* kBulleSymetrie = "Déplacement symétrique des points.";
inline constexpr const char* kBulleIndependant = "Déplacement indépendant des points.";

// The six coordinate arrays of a shape, in this order.
enum Tableau { kX, kY, kInH, kInV, kOutH, kOutV, kNombreTableaux };

// One point of a predefined shape: anchor, In handle, Out handle.
struct PointPredefini {
    ai::Real x, y, inH, inV, outH, outV;
};

struct FormePredefinie {
    std::span<const PointPredefini> points;
    ai::RealPoint debut; // start point (arrowheads only)
};

enum class Symetrie {
    AxeX,      // partner of i is N − i; 0 and, for even N, N/2 lie on the axis
    Diagonale, // partner of i is N − 1 − i, mirrored across X = Y
};

// What one editor is, apart from its variables.
struct DescriptionEditeur {
    // Canvas: shape point (X, Y) shown at (origineX + 20·X, origineY + sensY·20·Y).
    double origineX, origineY, sensY;
    double largeur, hauteur;       // the canvas's size
    double xMin, xMax, yMin, yMax; // cursor clamp range
    Symetrie symetrie;
    bool bords; // first point on the top edge, last on the left edge
    std::span<const FormePredefinie> predefinies;
    // The X, Y and point-number fields, in Tab order; the arrows step none of them.
    TableChamps champs;
};

// One editor bound to its working copy, canvas state and controls.
struct Edition {
    Contexte& c;
    const DescriptionEditeur& d;

    // Working copy.
    ai::int32& N;
    ai::Real* t[kNombreTableaux];
    bool& symetrique;
    const bool* fermee;   // null: the outline is never closed
    ai::RealPoint* debut; // null: no start point
    // Canvas state.
    ai::int32& outil;   // 0 move, 1 pen
    ai::int16& clique;  // selection code
    bool& boutonAppuye; // a pen press waits for the next move
    ai::int8& pas;      // grid step, pixels
    bool& grilleAffichee;
    bool& grilleMagnetique;
    bool& pointAngle; // the selected point is a corner point
    bool& pasEncore;  // the next drag event hit-tests
    // Controls (null until published).
    ui::Control* numero;
    ui::Control* positionX;
    ui::Control* positionY;
    ui::Control* selectPoint;
    ui::Control* selectIn;
    ui::Control* selectOut;
    ui::Control* selectDebut; // null without start point
    ui::Control* arrondiOuNon;
    ui::Control* nombre;
    ui::Control* symetrieOuNon;
    ui::Control* listeGrille;
    ui::Control* outilFleche;
    ui::Control* outilPlume;
    ui::View* canevas;
    ui::View* apercu;

    ai::Real& At(Tableau tab, int i) const { return t[tab][i]; }
};

extern const DescriptionEditeur kDescriptionFleche;
extern const DescriptionEditeur kDescriptionForme;

Edition EditionFleche(Contexte& c);
Edition EditionForme(Contexte& c);

// The factory shapes of the settings: predefined arrowhead 5 and corner 1.
const FormePredefinie& FlecheUsine();
const FormePredefinie& CoinUsine();

// --- Geometry ---------------------------------------------------------------

// The working count held within 2 … 20 (a corrupt count never indexes past the arrays).
int NombrePoints(const Edition& e);
ui::Point VersCanevas(const Edition& e, ai::Real X, ai::Real Y);
// A cursor coordinate as a shape coordinate, snapped to the grid when asked.
ai::Real VersFormeX(const Edition& e, double x, bool aimante);
ai::Real VersFormeY(const Edition& e, double y, bool aimante);
// Snapping for this event: magnetism, inverted by Shift.
bool Aimantation(const Edition& e, int modificateurs);
// The partner of point i, and whether i is its own partner.
int Partenaire(const Edition& e, int i);
bool PointSurAxe(const Edition& e, int i);
bool EstPointAngle(const Edition& e, int i);
// The code of the element under (x, y), looked for among the anchors, the In
// handles, the Out handles, then the start point; 100 when none lies within
// 6 pixels on both axes.
ai::int16 ElementTouche(const Edition& e, double x, double y);

// --- Canvas events ----------------------------------------------------------

void AppuiCanevas(Edition& e);
void RelacheCanevas(Edition& e);
void GlisseCanevas(Edition& e, const ui::MouseEvent& event);
void SurvolCanevas(Edition& e, const ui::MouseEvent& event);

// --- Dialog operations shared by both editors -------------------------------

// The count text "N points." and the point list 0 … N − 1.
void MontreNombrePoints(Edition& e);
void RemplitListePoints(Edition& e);
// The fields, the list and the element buttons for the selection.
void MontreSelection(Edition& e);
// The corner flag of point i, the tooltip and state of the corner/smooth button.
void MontrePointAngle(Edition& e, int i);
void MontreSymetrie(Edition& e);
void MontreOutil(Edition& e);
// The grid menu's titles and marks for the grid state.
void MontreGrille(Edition& e);
void Redessine(const Edition& e, bool apercuAussi = true);

// Grid menu item chosen.
void ChoixGrille(Edition& e, int item);
void ChoixOutil(Edition& e, ai::int32 outil);
void BasculeSymetrie(Edition& e);
// Element buttons: 0 anchor, 1 In handle, 2 Out handle, 3 start point.
void ChoixElement(Edition& e, int element);
// The point list's value taken as a point number.
void ChoixNumero(Edition& e);
// A value typed into the X (axe 0) or Y (axe 1) field.
void SaisiePosition(Edition& e, int axe);
void BasculeAngle(Edition& e);
// Predefined shape k (0 … 5): count, points and start point; point 0 selected.
void ChoisitPredefinie(Edition& e, int k);
// The point-number field's up and down arrows, wrapping within the count.
void PointSuivant(Edition& e, bool haut);

// What both set-ups do once the working copy is the committed one: grid
// step 20, shown and magnetic; point 0 selected with its corner flag; the
// symmetry button; both fields 0; the move tool; the anchor button; both
// views redisplayed.
void InitialiseEdition(Edition& e);
// What both Défaut buttons do once the working copy is the committed one:
// the count text and the point list, grid step 20 and shown, the selection
// kept within the count, both views redisplayed.
void DefautEdition(Edition& e);

// Copies `n` points between six-array sets, n held within 2 … 20.
void CopiePoints(ai::Real* const vers[kNombreTableaux], ai::Real* const depuis[kNombreTableaux],
                 ai::int32 n);
