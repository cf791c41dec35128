// The arrowhead editor's dialog: what only this editor has (the closed and
// hollow flags, the leader start point, its keys, the current mark), the
// rest through the editors' common core.

#include "Source/EcritLitPrefs.h"
#include "Source/EditeurFormes.h"
#include "Source/OvrettesDialogue.h"
#include "Source/OvrettesPointes.h"

namespace {

// A fixed UTF-8 title, set again each time EDIinitDialogue runs.
constexpr const char* kTitreEDI = "Éditeur de flèches (Brenx-Ovrettes).";

// Copies the count and the six coordinate arrays one way or the other. The two pointer lists must
// name their arrays in the same order, because CopiePoints pairs them by position; a swap in one
// list alone would, for instance, turn In handles into Out handles.
void Points(Parametres& p, bool versProv) {
    ai::Real* const prov[kNombreTableaux] = {p.PtsFlecheEditXProv,    p.PtsFlecheEditYProv,
                                             p.PtsFlecheEditInHProv,  p.PtsFlecheEditInVProv,
                                             p.PtsFlecheEditOutHProv, p.PtsFlecheEditOutVProv};
    ai::Real* const defaut[kNombreTableaux] = {
        p.PtsFlecheEditXDefaut,   p.PtsFlecheEditYDefaut,    p.PtsFlecheEditInHDefaut,
        p.PtsFlecheEditInVDefaut, p.PtsFlecheEditOutHDefaut, p.PtsFlecheEditOutVDefaut};
    if (versProv) {
        // The count goes first because the copy below reads its new value to know how many points
        // to take.
        p.NbPtsFlecheProv = p.NbPtsFlecheEditDefaut;
        CopiePoints(prov, defaut, p.NbPtsFlecheProv);
    } else {
        p.NbPtsFlecheEditDefaut = p.NbPtsFlecheProv;
        CopiePoints(defaut, prov, p.NbPtsFlecheEditDefaut);
    }
}

// The working copy from the committed one: points, flags, start point, and
// the flag buttons' states.
void DepuisDefaut(Contexte& c) {
    // SymetriEditeurProv is left alone here, so the default button keeps the current symmetry
    // mode, while EDIinitDialogue reloads it on its own line.
    Parametres& p = c.p;
    Points(p, true);
    p.FlagFlecheEditableFermeeProv = p.FlagFlecheEditableFermee;
    p.FlagFlecheEditableCreuseProv = p.FlagFlecheEditableCreuse;
    p.DebutTraitEditableSegmentProv = p.DebutTraitEditableSegment;
    if (c.c.GediFlecheOuverte)
        c.c.GediFlecheOuverte->setState(p.FlagFlecheEditableFermeeProv ? 1 : 0);
    if (c.c.GediFlechePleine)
        c.c.GediFlechePleine->setState(p.FlagFlecheEditableCreuseProv ? 1 : 0);
}

} // namespace

void OvrettesDialogue::EDIinitDialogue() {
    if (c_.c.GdialogueEDI)
        c_.c.GdialogueEDI->setTitle(kTitreEDI);
    // The working copy and the symmetry flag must be loaded before InitialiseEdition, which shows
    // the point count, the point list, the angle state and the symmetry button from them.
    DepuisDefaut(c_);
    c_.p.SymetriEditeurProv = c_.p.SymetriEditeur;
    Edition e = EditionFleche(c_);
    InitialiseEdition(e);
}

void OvrettesDialogue::MiseAjourNbrPointsEDI() {
    Edition e = EditionFleche(c_);
    MontreNombrePoints(e);
}

// Goes back to the last committed arrowhead, not to the factory one; point and flag edits made
// since then are lost.
void OvrettesDialogue::EDIdefaut(ui::Control&) {
    DepuisDefaut(c_);
    Edition e = EditionFleche(c_);
    DefautEdition(e);
}

// The index picks an entry of the arrowhead table, 0 to 5 for the six buttons. The shape brings
// its own points and start point, while the closed and hollow flags stay as they are.
void OvrettesDialogue::EDIpredefinieUnCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 0);
}

void OvrettesDialogue::EDIpredefinieDeuxCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 1);
}

void OvrettesDialogue::EDIpredefinieTroisCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 2);
}

void OvrettesDialogue::EDIpredefinieQuatreCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 3);
}

void OvrettesDialogue::EDIpredefinieCinqCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 4);
}

void OvrettesDialogue::EDIpredefinieSixCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoisitPredefinie(e, 5);
}

// The flag means hollow, and DepuisDefaut shows it as state 1 of this button. The change stays in
// the working copy until EDIok commits it.
void OvrettesDialogue::EDIflechePleineCBP(ui::Control&) {
    c_.p.FlagFlecheEditableCreuseProv = !c_.p.FlagFlecheEditableCreuseProv;
    Redessine(EditionFleche(c_));
}

// Closing adds the curve from the last point back to point 0, which the pen can then hit in
// SurvolCanevas: with 6 points there are 6 curves instead of 5.
void OvrettesDialogue::EDIflecheOuverteCBP(ui::Control&) {
    c_.p.FlagFlecheEditableFermeeProv = !c_.p.FlagFlecheEditableFermeeProv;
    Redessine(EditionFleche(c_));
}

void OvrettesDialogue::EDIlisteGrilleCBP(ui::Control& sender) {
    Edition e = EditionFleche(c_);
    ChoixGrille(e, sender.selectedIndex());
}

void OvrettesDialogue::EDIoutilFlecheCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixOutil(e, 0);
}

void OvrettesDialogue::EDIoutilPlumeCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixOutil(e, 1);
}

void OvrettesDialogue::EDIsymetrieOuNonCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    BasculeSymetrie(e);
}

void OvrettesDialogue::EDInumeroDuPointCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixNumero(e);
}

void OvrettesDialogue::EDIselectPointControleCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixElement(e, 0);
}

void OvrettesDialogue::EDIselectTangenteInCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixElement(e, 1);
}

void OvrettesDialogue::EDIselectTangenteOutCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixElement(e, 2);
}

// Element 3 is the leader start point, which has no counterpart in the corner editor.
void OvrettesDialogue::EDIselectDebutTraitCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    ChoixElement(e, 3);
}

void OvrettesDialogue::EDIpositionXCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    SaisiePosition(e, 0);
}

void OvrettesDialogue::EDIpositionYCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    SaisiePosition(e, 1);
}

void OvrettesDialogue::EDIarrondiOuNonCBP(ui::Control&) {
    Edition e = EditionFleche(c_);
    BasculeAngle(e);
}

void OvrettesDialogue::EDIok(ui::Control&) {
    Parametres& p = c_.p;
    // Points, flags, symmetry and start point are all committed before EcritFlecheEdit, since that
    // stores the committed copies and not the working ones.
    Points(p, false);
    p.FlagFlecheEditableFermee = p.FlagFlecheEditableFermeeProv;
    p.FlagFlecheEditableCreuse = p.FlagFlecheEditableCreuseProv;
    p.SymetriEditeur = p.SymetriEditeurProv;
    p.DebutTraitEditableSegment = p.DebutTraitEditableSegmentProv;
    EcritFlecheEdit(c_);
    if (p.NumeroFleche == 3 && p.FlechesPoints) {
        // The mark is rebuilt; the stored default end kind is not the editor's business.
        const ai::int32 defaut = p.NumeroFlecheDefaut;
        PointesParDefaut(c_, 3);
        p.NumeroFlecheDefaut = defaut;
    }
    FermeDialogue(c_, c_.c.GdialogueEDI, c_.positions.PositionDialogueEdi);
}

void OvrettesDialogue::EDIannuler(ui::Control&) {
    // Reloading from the committed values throws the edits away before the dialog closes, and puts
    // the tool, the grid and the selection back to their starting state.
    EDIinitDialogue();
    FermeDialogue(c_, c_.c.GdialogueEDI, c_.positions.PositionDialogueEdi);
}
