#pragma once
// The tool's own cursors: 16 × 16 pictures painted from rectangle lists, a
// white halo first (it keeps the shape visible on dark artwork) and the black
// strokes over it. Built once when the panel is created and kept for the
// life of the plug-in.

#include "host/ui/Geometry.h"

#include <span>

struct Contexte;
namespace ui {
class Cursor;
} // namespace ui

// Null until CalculerCurseurs has run; every user checks.
struct Curseurs {
    const ui::Cursor* CurseurPointille = nullptr;    // Option: show or hide the panel
    const ui::Cursor* CurseurPoint = nullptr;        // over an anchor point
    const ui::Cursor* CurseurSegment = nullptr;      // over a straight segment
    const ui::Cursor* CurseurModifier = nullptr;     // over a label's leader
    const ui::Cursor* CurseurBezier = nullptr;       // over a curved segment
    const ui::Cursor* CurseurIntersection = nullptr; // over a crossing of two paths
    const ui::Cursor* CurseurPlumePlus = nullptr;    // shape editors: add a point
    const ui::Cursor* CurseurPlumeMoins = nullptr;   // shape editors: remove a point
    const ui::Cursor* CurseurSansOvr = nullptr;      // frame kinds, nothing hovered
    const ui::Cursor* CurseurRect = nullptr;
    const ui::Cursor* CurseurRectRond = nullptr;
    const ui::Cursor* CurseurRectRondInv = nullptr;
    const ui::Cursor* CurseurEllipse = nullptr;
    const ui::Cursor* CurseurTrapeze = nullptr;
    const ui::Cursor* CurseurEdit = nullptr;
    const ui::Cursor* CurseurHampesObliques = nullptr; // leader kinds, while tips are clicked
    const ui::Cursor* CurseurHampesVerti = nullptr;
    const ui::Cursor* CurseurHampesHoriz = nullptr;
    const ui::Cursor* CurseurSuivant = nullptr;    // Shift: the next press changes the frame kind
    const ui::Cursor* CurseurIndexHoriz = nullptr; // dragging an angle view
};

inline constexpr int kCoteCurseur = 16; // width and height of every picture, points

// A filled rectangle of a picture in whole points: origin at the image's
// bottom-left corner, y upwards.
struct RectCurseur {
    int x, y, largeur, hauteur;
    friend bool operator==(const RectCurseur&, const RectCurseur&) = default;
};

// One cursor: the name the host shows, the member that keeps it, the hot
// spot as the toolkit takes it (from the top-left corner, y downwards) and
// the two rectangle lists.
struct DessinCurseur {
    const char* nom;
    const ui::Cursor* Curseurs::*reference;
    ui::Point pointChaud;
    std::span<const RectCurseur> blancs;
    std::span<const RectCurseur> noirs;
};

// Every picture, in the order the cursors are built.
std::span<const DessinCurseur> DessinsCurseurs();

// Builds every cursor into c.curseurs with the drawing and cursor suites. A
// picture whose image the toolkit cannot make leaves its cursor null.
void CalculerCurseurs(Contexte& c);
