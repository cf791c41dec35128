// The frame corner editor's dialog: what only this editor has (the four
// corner flags, its keys, symmetric editing turned on by the predefined
// shapes), the rest through the editors' common core.

#include "Source/EcritLitPrefs.h"
#include "Source/EditeurFormes.h"
#include "Source/OvrettesDialogue.h"

namespace {

constexpr const char* kTitreFOR = "Éditeur de forme (Brenx-Ovrettes)";

// Same contract as a copy by position: both lists run X, Y, In H, In V, Out H, Out V, and an entry
// moved in one list must move in the other.
void Points(Parametres& p, bool versProv) {
    ai::Real* const prov[kNombreTableaux] = {p.PtsArrondiXProv,    p.PtsArrondiYProv,
                                             p.PtsArrondiInHProv,  p.PtsArrondiInVProv,
                                             p.PtsArrondiOutHProv, p.PtsArrondiOutVProv};
    ai::Real* const defaut[kNombreTableaux] = {p.PtsArrondiXDefaut,    p.PtsArrondiYDefaut,
                                               p.PtsArrondiInHDefaut,  p.PtsArrondiInVDefaut,
                                               p.PtsArrondiOutHDefaut, p.PtsArrondiOutVDefaut};
    if (versProv) {
        p.NbPtsArrondiProv = p.NbPtsArrondiDefaut;
        CopiePoints(prov, defaut, p.NbPtsArrondiProv);
    } else {
        // The committed count is replaced before the points, because it also bounds the copy that
        // follows.
        p.NbPtsArrondiDefaut = p.NbPtsArrondiProv;
        CopiePoints(defaut, prov, p.NbPtsArrondiDefaut);
    }
}

// The four corner buttons, each with its working flag.
struct BoutonCoin {
    // Pointers to members let one constant table serve whichever Contexte is passed. The button
    // behind the first may be null, which MontreCoins tests; the two flags are plain fields.
    ui::Control* Controles::*bouton;
    bool Parametres::*prov;
    bool Parametres::*defaut;
};
// The row order is a contract with the corner handlers, which pass their row number to
// BasculeCoin: 0 for HG, 1 for HD, 2 for BG, 3 for BD. Reordering rows without the handlers would
// toggle the wrong corner.
constexpr BoutonCoin kCoins[] = {
    {&Controles::GforCoinHG, &Parametres::CoinHGProv, &Parametres::CoinHG},
    {&Controles::GforCoinHD, &Parametres::CoinHDProv, &Parametres::CoinHD},
    {&Controles::GforCoinBG, &Parametres::CoinBGProv, &Parametres::CoinBG},
    {&Controles::GforCoinBD, &Parametres::CoinBDProv, &Parametres::CoinBD},
};

void MontreCoins(Contexte& c) {
    for (const BoutonCoin& b : kCoins)
        if (ui::Control* bouton = c.c.*b.bouton)
            bouton->setState(c.p.*b.prov ? 1 : 0);
}

// Changes the working flag only; FORok copies it to the committed one. The coin argument is used
// as an index without a check, so it must be 0 to 3.
void BasculeCoin(Contexte& c, int coin) {
    c.p.*kCoins[coin].prov = !(c.p.*kCoins[coin].prov);
    MontreCoins(c);
    // The canvas shows one corner whatever the flags.
    if (c.c.GforDessinEchelleUn)
        c.c.GforDessinEchelleUn->setNeedsDisplay();
}

void ChoisitCoin(Contexte& c, int k) {
    // The mode is set before MontreSymetrie so that the button shows it. The predefined corners
    // are themselves mirror images across the diagonal, so the mode agrees with the points being
    // loaded.
    c.p.SymetriEditeurProvArrondi = true;
    Edition e = EditionForme(c);
    MontreSymetrie(e);
    ChoisitPredefinie(e, k);
}

} // namespace

void OvrettesDialogue::FORinitDialogue() {
    if (c_.c.GdialogueFOR)
        c_.c.GdialogueFOR->setTitle(kTitreFOR);
    // Points, symmetry and corner flags are loaded first; InitialiseEdition then shows them and
    // resets the tool, the grid and the selection.
    Points(c_.p, true);
    c_.p.SymetriEditeurProvArrondi = c_.p.SymetriEditeurArrondi;
    for (const BoutonCoin& b : kCoins)
        c_.p.*b.prov = c_.p.*b.defaut;
    MontreCoins(c_);
    Edition e = EditionForme(c_);
    InitialiseEdition(e);
}

void OvrettesDialogue::MiseAjourNbrPointsFOR() {
    Edition e = EditionForme(c_);
    MontreNombrePoints(e);
}

// The points return to the last committed shape, but the four corner flags are all turned on
// whatever was committed. The symmetry mode is not touched.
void OvrettesDialogue::FORdefaut(ui::Control&) {
    Points(c_.p, true);
    for (const BoutonCoin& b : kCoins)
        c_.p.*b.prov = true;
    MontreCoins(c_);
    Edition e = EditionForme(c_);
    DefautEdition(e);
}

// The six buttons pass 0 to 5, the position of the shape in the corner table; 0 is also the shape
// CoinUsine returns.
void OvrettesDialogue::FORpredefinieUnCBP(ui::Control&) {
    ChoisitCoin(c_, 0);
}

void OvrettesDialogue::FORpredefinieDeuxCBP(ui::Control&) {
    ChoisitCoin(c_, 1);
}

void OvrettesDialogue::FORpredefinieTroisCBP(ui::Control&) {
    ChoisitCoin(c_, 2);
}

void OvrettesDialogue::FORpredefinieQuatreCBP(ui::Control&) {
    ChoisitCoin(c_, 3);
}

void OvrettesDialogue::FORpredefinieCinqCBP(ui::Control&) {
    ChoisitCoin(c_, 4);
}

void OvrettesDialogue::FORpredefinieSixCBP(ui::Control&) {
    ChoisitCoin(c_, 5);
}

void OvrettesDialogue::FORcoinHGCBP(ui::Control&) {
    BasculeCoin(c_, 0);
}

void OvrettesDialogue::FORcoinHDCBP(ui::Control&) {
    BasculeCoin(c_, 1);
}

void OvrettesDialogue::FORcoinBGCBP(ui::Control&) {
    BasculeCoin(c_, 2);
}

void OvrettesDialogue::FORcoinBDCBP(ui::Control&) {
    BasculeCoin(c_, 3);
}

// The menu position is passed on as it is: 0 to 4 choose a grid step, 6 shows or hides the grid, 7
// switches its magnetism, and other positions change nothing.
void OvrettesDialogue::FORlisteGrilleCBP(ui::Control& sender) {
    Edition e = EditionForme(c_);
    ChoixGrille(e, sender.selectedIndex());
}

void OvrettesDialogue::FORoutilFlecheCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixOutil(e, 0);
}

void OvrettesDialogue::FORoutilPlumeCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixOutil(e, 1);
}

void OvrettesDialogue::FORsymetrieOuNonCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    BasculeSymetrie(e);
}

void OvrettesDialogue::FORnumeroDuPointCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixNumero(e);
}

void OvrettesDialogue::FORselectPointControleCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixElement(e, 0);
}

void OvrettesDialogue::FORselectTangenteInCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixElement(e, 1);
}

// The last of the three elements here: this editor has no start point, so element 3 is not
// offered.
void OvrettesDialogue::FORselectTangenteOutCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    ChoixElement(e, 2);
}

void OvrettesDialogue::FORpositionXCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    SaisiePosition(e, 0);
}

void OvrettesDialogue::FORpositionYCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    SaisiePosition(e, 1);
}

void OvrettesDialogue::FORarrondiOuNonCBP(ui::Control&) {
    Edition e = EditionForme(c_);
    BasculeAngle(e);
}

void OvrettesDialogue::FORok(ui::Control&) {
    Parametres& p = c_.p;
    // The working values must reach the committed ones before EcritArrondi, which stores from the
    // committed side.
    Points(p, false);
    p.SymetriEditeurArrondi = p.SymetriEditeurProvArrondi;
    for (const BoutonCoin& b : kCoins)
        p.*b.defaut = p.*b.prov;
    EcritArrondi(c_);
    FermeDialogue(c_, c_.c.GdialogueFOR, c_.positions.PositionDialogueFor);
}

void OvrettesDialogue::FORannuler(ui::Control&) {
    // Runs the opening sequence again so that the abandoned points, corner flags and symmetry mode
    // do not stay in the working copy after the dialog closes.
    FORinitDialogue();
    FermeDialogue(c_, c_.c.GdialogueFOR, c_.positions.PositionDialogueFor);
}
