#pragma once
// The plug-in's whole state, owned by the plug-in object: the suites, the
// parameter set, the label in progress and its art. A test builds a fresh
// context instead of resetting anything.

#include "Source/Controles.h"
#include "Source/OvrettesSuites.h"
#include "Source/Parametres.h"
#include "Source/PositionsDialogues.h"
#include "host/Handles.h"
#include "host/PathStyleSuite.h"

class OvrettesDialogue;

inline constexpr int kMaxHampes = 30;

// The tool's own cursors, drawn by views/Curseurs.h; null until
// CalculerCurseurs has run, and every user checks.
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

// The label in progress, as the tool's gestures leave it. The leaders'
// lengths and angles and the attach length live in the parameter set.
struct EtatGeste {
    ai::RealPoint Clic[32] = {};           // leader tips, in click order
    ai::int8 NombrePointesMultiples = 0;   // number of leaders N
    bool PointesMultiplesTerminees = true; // finished: the next press starts a label
    ai::RealPoint AncienClic;              // the first click as the hit test gave it
    bool FlagSurSegment = false;           // first press on a straight foreign segment
    ai::RealPoint MilieuSegment;           // midpoint of that segment
    ai::RealPoint PositionCurseur;         // the leaders' common far end
    double LongueurAttacheEnCours = 0;     // attach length read at the press, points
    bool FlagOrientation = false;          // which end leader carries the attach
    bool ModifierTraces = false;           // the gesture modifies an existing label
    bool ModifierToutesHampes = false;     // ... and moves the common end
    ai::int8 NumHampeAMod = 0;             // ... or the tip of this leader
    double DateInitiale = 0;               // time of the press, seconds
    bool CalculerFuturTexte = false;       // a finished label advances the automatic text
    bool DoitRedessiner = false;           // the next tracking message redraws the label
    bool GlissementFait = false;           // a drag event of this press was taken
    ai::int8 NombreHampesTracees = 0;      // leaders of the label in progress drawn so far
};

// What lies under the cursor, recomputed at every tracking message.
struct ResultatsSurvol {
    bool SurPoint = false;
    ai::RealPoint SurPointClique;
    bool SurSegment = false;
    ai::RealPoint Provis, Provis2; // end anchors of that segment
    bool SurBezier = false;
    bool SurIntersection = false;
    bool SurModif = false;
    ai::ArtHandle SurChemin = nullptr;
    ai::RealPoint PosTexteAnno;
};

// Art handles of the label in progress, the path styles applied to it, and
// what the drawing pass keeps between calls.
struct Traces {
    ai::ArtHandle AHGroupe = nullptr;
    ai::ArtHandle AHTexte = nullptr;
    ai::ArtHandle AHOvrette = nullptr;
    ai::ArtHandle AHGroupeTraits = nullptr;
    ai::ArtHandle AHGroupePointes = nullptr;
    ai::ArtHandle AHHampe[kMaxHampes] = {};
    ai::ArtHandle AHBout[kMaxHampes] = {};

    ai::PathStyle StyleHampe;
    ai::PathStyle StyleOvrette;
    ai::PathStyle StylePointePleine;

    ai::RealPoint DebutHampe; // start of the oblique or horizontal leader drawn last
    ai::RealPoint FinHampe;   // elbow of leader 0, where the other oblique leaders end

    ai::Color CouleurTexte; // the text's fill colour

    // Frame size the text step measures for the frame step of the same pass.
    double LongueurOvrette = 0;
    double HauteurOvrette = 0;
    ai::int32 NbPtsRectangleArrondi = 0; // points of the custom outline drawn last
};

// The plug-in's place in the host: its reference, its tool,
// and the panel with its fly-out menu. Null until startup registers them.
struct Coque {
    ai::PluginRef Plugin = nullptr;
    ai::ToolHandle Outil = nullptr;
    bool OutilSelectionne = false; // the label tool is the host's current tool
    ai::PanelRef PanneauRef = nullptr;
    ai::FlyoutMenuRef MenuLocal = nullptr;
    // The dialog controller, while it exists: the views and menus open its
    // dialogs through it.
    OvrettesDialogue* Controleur = nullptr;
};

// The host interface's colours (RGBA, each 0 … 1), read at each brightness change.
struct CouleursTheme {
    float RougeTheme = 0, VertTheme = 0, BleuTheme = 0, AlphaTheme = 0; // panel
    float RougeTexteTheme = 0, VertTexteTheme = 0, BleuTexteTheme = 0, AlphaTexteTheme = 0;
    float RougeFondTheme = 0, VertFondTheme = 0, BleuFondTheme = 0, AlphaFondTheme = 0;
    float RougeTexteEditTheme = 0, VertTexteEditTheme = 0, BleuTexteEditTheme = 0,
          AlphaTexteEditTheme = 0;
    bool InterfaceSombre = false;
};

// The arrowhead editor's canvas state; it lasts from one opening to the next.
struct CanevasFleche {
    ai::int32 OutilEditeur = 0;   // 0 move tool, 1 pen tool
    ai::int16 PtCliqueEdit = 100; // selection code (Source/EditeurFormes.h)
    bool BoutonEnfonce = false;   // a pen press waits for its action
    ai::int8 PasGrilleEditProv = 20;
    bool GrilleAffichee = true;
    bool GrilleMagnetique = true;
    bool FlagFlechePointAngleProv = false; // the selected point is a corner point
};

// The frame corner editor's canvas state.
struct CanevasForme {
    ai::int32 OutilEditeurArrondi = 0;
    ai::int16 PtCliqueArrondi = 100;
    bool BoutonPresse = false;
    ai::int8 PasGrilleArrondiProv = 20;
    bool GrilleAfficheeArrondi = true;
    bool GrilleMagnetiqueArrondi = true;
    bool FlagArrondiPointAngleProv = false;
};

struct Editeurs {
    CanevasFleche fleche;
    CanevasForme forme;
    bool PasEncore = false; // the next drag event hit-tests (both canvases)
};

struct Contexte {
    Suites s;
    Parametres p;
    EtatGeste g;
    Traces t;
    ResultatsSurvol survol;
    Controles c;
    Coque coque;
    CouleursTheme theme;
    Curseurs curseurs;
    PositionsDialogues positions;
    Editeurs editeurs;
};
