#pragma once
// The parameter set: everything that decides what the next label looks like.
// Current values have the plain name, the copies an open dialog edits end in
// "Prov", the copies kept in the preference store end in "Defaut".
// Every field is zero or empty until the settings are read.

#include "host/Types.h"

#include <optional>
#include <string>

// Room of the Bézier point arrays of the arrowheads and the user-drawn frame.
inline constexpr int kMaxPointsForme = 20;

struct Parametres {
    // Decimal separator of every number shown; ',' once the settings are read.
    char VirguleOuPoint = 0;

    // Frame and leaders
    ai::int32 NumeroOvr = 0; // 0 none, 1 rectangle, 2 ellipse, 3 trapezoid, 4 user-drawn
    ai::int32 NumeroOvrProv = 0;
    ai::int32 NumeroOvrDefaut = 0;
    double Radius = 0; // > 0 convex corners, < 0 concave, 0 square
    double RadiusProv = 0;
    ai::int32 TypeHampes = 0; // 0 oblique, 1 horizontal, 2 vertical
    ai::Real LongueurHampe[32] = {};
    ai::Real AngleHampe[30] = {};
    double LongueurAttache = 0;       // points
    double LongueurAttacheProv = 0;   // millimetres
    double LongueurAttacheDefaut = 0; // millimetres

    // Arrowheads and points
    bool FlechesPoints = false; // true arrowheads, false point marks
    bool FlechesPointsProv = false;
    bool FlechesPointsDefaut = false;
    ai::int32 NumeroFleche = 0; // end kind 0 … 3
    ai::int32 NumeroFlecheProv = 0;
    ai::int32 NumeroFlecheDefaut = 0;
    double Zoom = 0; // percent
    double ZoomProv = 0;
    double ZoomDefaut = 0;
    double AnglePointe1 = 0; // degrees, half opening of kind 1
    double AnglePointe1Prov = 0;
    double AnglePointe2 = 0; // degrees, half opening of kind 2
    double AnglePointe2Prov = 0;
    bool FlagFlechePleinCreuxCreuse = false; // kind 2 hollow
    bool FlagFlechePleinCreuxCreuseProv = false;

    // The outline drawn at a leader end, derived from the values above
    ai::int32 NbPtsFleche = 0;
    ai::Real PtsFlecheX[kMaxPointsForme] = {};
    ai::Real PtsFlecheY[kMaxPointsForme] = {};
    ai::Real PtsFlecheInH[kMaxPointsForme] = {};
    ai::Real PtsFlecheInV[kMaxPointsForme] = {};
    ai::Real PtsFlecheOutH[kMaxPointsForme] = {};
    ai::Real PtsFlecheOutV[kMaxPointsForme] = {};
    bool FlagFlecheFermee = false;
    bool FlagFlecheCreuse = false;
    ai::RealPoint DebutTraitSegment; // where the leader starts inside the arrowhead

    // User-drawn arrowhead: the default copy is what is drawn
    ai::int32 NbPtsFlecheEditDefaut = 0;
    ai::int32 NbPtsFlecheProv = 0;
    ai::Real PtsFlecheEditXDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditYDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditInHDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditInVDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditOutHDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditOutVDefaut[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditXProv[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditYProv[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditInHProv[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditInVProv[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditOutHProv[kMaxPointsForme] = {};
    ai::Real PtsFlecheEditOutVProv[kMaxPointsForme] = {};
    bool FlagFlecheEditableFermee = false;
    bool FlagFlecheEditableFermeeProv = false;
    bool FlagFlecheEditableCreuse = false;
    bool FlagFlecheEditableCreuseProv = false;
    bool SymetriEditeur = false;
    bool SymetriEditeurProv = false;
    ai::RealPoint DebutTraitEditableSegment;
    ai::RealPoint DebutTraitEditableSegmentProv;

    // User-drawn frame corner: the default copy is what is drawn
    ai::int32 NbPtsArrondiDefaut = 0;
    ai::int32 NbPtsArrondiProv = 0;
    ai::Real PtsArrondiXDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiYDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiInHDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiInVDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiOutHDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiOutVDefaut[kMaxPointsForme] = {};
    ai::Real PtsArrondiXProv[kMaxPointsForme] = {};
    ai::Real PtsArrondiYProv[kMaxPointsForme] = {};
    ai::Real PtsArrondiInHProv[kMaxPointsForme] = {};
    ai::Real PtsArrondiInVProv[kMaxPointsForme] = {};
    ai::Real PtsArrondiOutHProv[kMaxPointsForme] = {};
    ai::Real PtsArrondiOutVProv[kMaxPointsForme] = {};
    bool CoinHG = false; // the drawn quarter is repeated in this corner
    bool CoinHD = false;
    bool CoinBG = false;
    bool CoinBD = false;
    bool CoinHGProv = false;
    bool CoinHDProv = false;
    bool CoinBGProv = false;
    bool CoinBDProv = false;
    bool SymetriEditeurArrondi = false;
    bool SymetriEditeurProvArrondi = false;

    // Strokes, margins and text placement, in points
    double Epaisseur = 0;
    double EpaisseurProv = 0;
    double EpaisseurDefaut = 0;
    double MargeHoriz = 0;
    double MargeHorizProv = 0;
    double MargeHorizDefaut = 0;
    double MargeVerti = 0;
    double MargeVertiProv = 0;
    double MargeVertiDefaut = 0;
    double DecalageHorizTexteOvrette = 0;
    double DecalageHorizTexteOvretteProv = 0;
    double DecalageHorizTexteOvretteDefaut = 0;
    double DecalageVertiTexteOvrette = 0;
    double DecalageVertiTexteOvretteProv = 0;
    double DecalageVertiTexteOvretteDefaut = 0;

    // Text content and font
    bool FlagAuto = false; // automatic text, else free text
    bool FlagAutoProv = false;
    std::string PtrTexteAvantDefaut; // UTF-8
    std::string PtrTexteApresDefaut; // UTF-8
    ai::int32 IncrementNbr = 0;
    // The free text in use, in Mac OS Roman; none until the settings are read.
    // Set it through DefinirTexteLibre, which converts.
    std::optional<std::string> PtrTexteLibre;
    // The same text as it was given, UTF-8, byte for byte: what the panel's
    // free-text combo shows again (the Mac OS Roman copy may have lost
    // characters).
    std::string TexteLibreUtf8;
    // The ten free-text presets, UTF-8; TexteLibreNumero reaches them by number.
    std::string PtrTexteLibre1;
    std::string PtrTexteLibre2;
    std::string PtrTexteLibre3;
    std::string PtrTexteLibre4;
    std::string PtrTexteLibre5;
    std::string PtrTexteLibre6;
    std::string PtrTexteLibre7;
    std::string PtrTexteLibre8;
    std::string PtrTexteLibre9;
    std::string PtrTexteLibre10;
    char NomPolice[256] = {};
    char NomPoliceProv[256] = {};
    char NomPoliceDefaut[256] = {};
    ai::int32 NumeroPolice = 0; // index in the host's font list
    ai::int32 NumeroPoliceProv = 0;
    ai::int32 NumeroPoliceDefaut = 0;
    ai::int32 KPOLICE = 0; // pop-up menu position = font index + KPOLICE
    double Corps = 0;      // points
    double CorpsProv = 0;
    double CorpsDefaut = 0;

    // Colours; kind 0 grey, 1 RGB, 2 CMYK
    ai::int32 TypeCouleurContours = 0;
    ai::int32 TypeCouleurFonds = 0;
    ai::int32 TypeCouleurTexte = 0;
    ai::int32 TypeCouleurContoursProv = 0;
    ai::int32 TypeCouleurFondsProv = 0;
    ai::int32 TypeCouleurTexteProv = 0;
    double GrisContour = 0;
    double RougeContour = 0;
    double VertContour = 0;
    double BleuContour = 0;
    double CyanContour = 0;
    double MagentaContour = 0;
    double JauneContour = 0;
    double NoirCMJNContour = 0;
    double GrisContourProv = 0;
    double RougeContourProv = 0;
    double VertContourProv = 0;
    double BleuContourProv = 0;
    double CyanContourProv = 0;
    double MagentaContourProv = 0;
    double JauneContourProv = 0;
    double NoirCMJNContourProv = 0;
    double GrisFond = 0;
    double RougeFond = 0;
    double VertFond = 0;
    double BleuFond = 0;
    double CyanFond = 0;
    double MagentaFond = 0;
    double JauneFond = 0;
    double NoirCMJNFond = 0;
    double GrisFondProv = 0;
    double RougeFondProv = 0;
    double VertFondProv = 0;
    double BleuFondProv = 0;
    double CyanFondProv = 0;
    double MagentaFondProv = 0;
    double JauneFondProv = 0;
    double NoirCMJNFondProv = 0;
    double GrisTexte = 0;
    double RougeTexte = 0;
    double VertTexte = 0;
    double BleuTexte = 0;
    double CyanTexte = 0;
    double MagentaTexte = 0;
    double JauneTexte = 0;
    double NoirTexteCMJN = 0;
    double GrisTexteProv = 0;
    double RougeTexteProv = 0;
    double VertTexteProv = 0;
    double BleuTexteProv = 0;
    double CyanTexteProv = 0;
    double MagentaTexteProv = 0;
    double JauneTexteProv = 0;
    double NoirTexteCMJNProv = 0;
    bool AvecFond = false; // frames are filled
    bool AvecFondProv = false;
    bool CadenasCouleurs = false;
    bool CadenasCouleursProv = false;
    ai::int32 TypeCouleurActif = 0; // kind on show in the colour dialog
    ai::int8 ContourFondTexte = 0;  // target it edits: 0 stroke, 1 fill, 2 text

    // Document and tool behaviour
    char NomDuCalqueDefaut[255] = {}; // the labels layer
    char NomDuCalqueProv[255] = {};
    bool CalqueSepareDefaut = false; // labels go on the labels layer
    bool CalqueSepareProv = false;
    bool OutilsGroupe = false; // tool placed with the host's eyedropper
    bool OutilsGroupeProv = false;
    bool SonDefaut = false;
    bool SonProv = false;
    ai::int32 DistanceMagnetisme = 0; // whole points
    ai::int32 DistanceMagnetismeProv = 0;
    bool PanneauVisible = false; // first-run marker of the preference store

    friend bool operator==(const Parametres&, const Parametres&) = default;
};
