#pragma once
// The pictures of the tool's own cursors (Contexte::curseurs): 16 × 16,
// painted from rectangle lists, a white halo first (it keeps the shape
// visible on dark artwork) and the black strokes over it. Built once when
// the panel is created and kept for the life of the plug-in.

#include "Source/Contexte.h"
#include "host/ui/Geometry.h"

#include <span>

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
