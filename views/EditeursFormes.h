#pragma once
// The shape editors' drawn views and field delegate. One canvas, one
// keyboard delegate, each bound to an editor (Source/EditeurFormes.h);
// the previews differ: the arrowhead at both ends of a line, the frame with
// the corner in the corners whose flags are set.
//
//   EdiOvrDessinEnGrand       EDIdessinEnGrand     the arrowhead canvas, 460 × 260
//   EdiOvrDessinEchelleUn     EDIdessinEchelleUn   the arrowhead preview
//   forDessinEnGrand          FORdessinEnGrand     the corner canvas, 460 × 460
//   forDessinEchelleUn        FORdessinEchelleUn   the frame preview, 120 × 60
//   DelegateEditeurFlecheOvr  EDIpositionX, EDIpositionY, EDInumeroDuPoint
//   DelegateEditeurFormeOvr   FORpositionX, FORpositionY, FORnumeroDuPoint

#include "Source/EditeurFormes.h"
#include "host/ui/Control.h"
#include "host/ui/View.h"

// The host's grid colour ("Grid/Color/Lite/r|g|b"); a light grey for an absent channel.
ui::Color CouleurGrille(const Contexte& c);

class CanevasEditeur : public ui::DrawnView {
public:
    using Lien = Edition (*)(Contexte&);
    // The editor's own layer: the grid and guides, then the outline.
    using Trace = void (*)(const Edition&, ui::Drawing&);

    CanevasEditeur(Contexte& c, Lien lien, Trace fond, Trace forme)
        : c_(c), lien_(lien), fond_(fond), forme_(forme) {}

    void attached(ui::View& view) override;
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseDown(const ui::MouseEvent& event) override;
    void mouseUp(const ui::MouseEvent& event) override;
    void mouseDragged(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void resetCursorRects(ui::View& view) override;

private:
    Contexte& c_;
    Lien lien_;
    Trace fond_;
    Trace forme_;
};

class EdiOvrDessinEnGrand final : public CanevasEditeur {
public:
    explicit EdiOvrDessinEnGrand(Contexte& c);
};

class forDessinEnGrand final : public CanevasEditeur {
public:
    explicit forDessinEnGrand(Contexte& c);
};

class EdiOvrDessinEchelleUn final : public ui::DrawnView {
public:
    explicit EdiOvrDessinEchelleUn(Contexte& c) : c_(c) {}
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;

private:
    Contexte& c_;
};

class forDessinEchelleUn final : public ui::DrawnView {
public:
    explicit forDessinEchelleUn(Contexte& c) : c_(c) {}
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;

private:
    Contexte& c_;
};

// Tab and back-tab walk X → Y → point number (and back); the point number's
// arrows wrap within the count; the arrows in X and Y do nothing.
class DelegateEditeur : public ui::TextCommandDelegate {
public:
    DelegateEditeur(Contexte& c, CanevasEditeur::Lien lien) : c_(c), lien_(lien) {}
    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Contexte& c_;
    CanevasEditeur::Lien lien_;
};

class DelegateEditeurFlecheOvr final : public DelegateEditeur {
public:
    explicit DelegateEditeurFlecheOvr(Contexte& c) : DelegateEditeur(c, EditionFleche) {}
};

class DelegateEditeurFormeOvr final : public DelegateEditeur {
public:
    explicit DelegateEditeurFormeOvr(Contexte& c) : DelegateEditeur(c, EditionForme) {}
};
