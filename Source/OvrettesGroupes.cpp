/*
 * Builds a label's artwork through the host's layer, art and tag suites, and keeps the handles in
 * c.t for later calls. CreationGroupes has to come first: it settles on an editable layer and
 * fills AHGroupe, AHGroupePointes and AHGroupeTraits, which CreationHampe and AdapteNomGroupe then
 * work on. CreationTraceOvrette relies instead on the text AHTexte being there already. The
 * creation functions stop at the first failing host call and return its code.
 */
#include "Source/OvrettesGroupes.h"

#include <cstring>
#include <string>

namespace {

// A null layer or a failed query counts as not editable, so the caller refuses the label.
bool Editable(const Contexte& c, ai::LayerHandle calque) {
    bool editable = false;
    return calque && c.s.sAILayer->GetLayerEditable(calque, &editable) == ai::kNoErr && editable;
}

// The first layer from the front whose title is exactly `titre`; titles are
// compared byte for byte, so case and accents count.
ai::LayerHandle CalqueNomme(const Contexte& c, const std::string& titre) {
    ai::int32 nombre = 0;
    if (c.s.sAILayer->CountLayers(&nombre) != ai::kNoErr)
        return nullptr;
    for (ai::int32 i = 0; i < nombre; ++i) {
        ai::LayerHandle calque = nullptr;
        std::string titreCalque;
        // A layer whose handle or title cannot be read is passed over and the search goes on.
        if (c.s.sAILayer->GetNthLayer(i, &calque) == ai::kNoErr &&
            c.s.sAILayer->GetLayerTitle(calque, &titreCalque) == ai::kNoErr && titreCalque == titre)
            return calque;
    }
    return nullptr;
}

ai::Err Refus(const Contexte& c) {
    c.s.sAIUser->MessageAlert(kAlerteCalqueVerrouille);
    return ai::kLockedErr;
}

// The layer that receives the label, or the refusal's code.
ai::Err CalqueCible(const Contexte& c, ai::LayerHandle* cible) {
    ai::LayerHandle courant = nullptr;
    c.s.sAILayer->GetCurrentLayer(&courant);
    // The current layer is checked first, so that a refused label leaves no
    // new labels layer behind.
    if (!Editable(c, courant))
        return Refus(c);
    *cible = courant;
    if (!c.p.CalqueSepareDefaut)
        return ai::kNoErr;
    // strnlen stops at the field's size, so a name that fills it without an ending zero is not
    // read past its end.
    const std::string titre(c.p.NomDuCalqueDefaut,
                            strnlen(c.p.NomDuCalqueDefaut, sizeof c.p.NomDuCalqueDefaut));
    // A layer already bearing the title is reused if editable, else refused; null means none was
    // found, and one is inserted.
    if ((*cible = CalqueNomme(c, titre)))
        return Editable(c, *cible) ? ai::kNoErr : Refus(c);
    if (ai::Err e = c.s.sAILayer->InsertLayer(nullptr, ai::LayerOrder::AboveAll, cible))
        return e;
    return c.s.sAILayer->SetLayerTitle(*cible, titre);
}

// Only a childless group is disposed of; a label with content stays.
void RetireGroupeVide(const Contexte& c, ai::ArtHandle groupe) {
    if (!groupe || !c.s.sAIArt->ValidArt(groupe, true))
        return;
    ai::ArtType type = ai::ArtType::Unknown;
    ai::ArtHandle enfant = nullptr;
    if (c.s.sAIArt->GetArtType(groupe, &type) == ai::kNoErr && type == ai::ArtType::Group &&
        c.s.sAIArt->GetArtFirstChild(groupe, &enfant) == ai::kNoErr && !enfant)
        c.s.sAIArt->DisposeArt(groupe);
}

ai::Err SousGroupe(const Contexte& c, const char* nom, ai::ArtHandle* groupe) {
    if (ai::Err e = c.s.sAIArt->NewArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop,
                                       c.t.AHGroupe, groupe))
        return e;
    return c.s.sAIArt->SetArtName(*groupe, nom);
}

// A null tag leaves the path untagged and still succeeds, as for an arrow number that TagPointe
// does not know.
ai::Err Chemin(const Contexte& c, ai::ArtHandle groupe, const char* tag, ai::ArtHandle* chemin) {
    if (ai::Err e =
            c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, groupe, chemin))
        return e;
    return tag ? c.s.sAITag->SetTag(*chemin, tag, ai::kTagString, kValeurTag) : ai::kNoErr;
}

} // namespace

// The radius counts for kind 1 alone: (1, -3) gives the inverted rounded rectangle, (2, -3) is
// still the ellipse.
const char* NomGroupe(ai::int32 numeroOvr, double radius) {
    switch (numeroOvr) {
    case 0:
        return "Ovrette (sans)";
    case 1:
        if (radius > 0)
            return "Ovrette (rectangle arrondi)";
        if (radius < 0)
            return "Ovrette (rectangle arrondi inversé)";
        return "Ovrette (rectangle)";
    case 2:
        return "Ovrette (ellipse)";
    case 3:
        return "Ovrette (trapèze)";
    case 4:
        return "Ovrette (personnalisée)";
    default:
        return nullptr;
    }
}

// In points mode NumeroFleche is not looked at: every point shape shares one tag.
const char* TagPointe(const Parametres& p) {
    if (!p.FlechesPoints)
        return kTagPoint;
    switch (p.NumeroFleche) {
    case 0:
    case 3:
        return kTagFlecheElegante;
    case 1:
    case 2:
        return kTagFlecheTriangle;
    default:
        return nullptr;
    }
}

ai::Err CreationGroupes(Contexte& c) {
    ai::LayerHandle cible = nullptr;
    if (ai::Err e = CalqueCible(c, &cible))
        return e;
    // Done once the layer is accepted, so a refusal leaves the existing art untouched.
    RetireGroupeVide(c, c.t.AHGroupe);

    ai::ArtHandle art = nullptr;
    if (ai::Err e = c.s.sAILayer->GetFirstArtOfLayer(cible, &art))
        return e;
    if (ai::Err e =
            c.s.sAIArt->NewArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, art, &c.t.AHGroupe))
        return e;
    // With a non-zero count the new group gets no sub-groups and no name, and the two sub-group
    // handles keep their values.
    if (c.g.NombrePointesMultiples != 0)
        return ai::kNoErr;
    // Both sub-groups are inserted on top, so this order puts "Hampes" in front of "Pointes".
    if (ai::Err e = SousGroupe(c, kNomPointes, &c.t.AHGroupePointes))
        return e;
    if (ai::Err e = SousGroupe(c, kNomHampes, &c.t.AHGroupeTraits))
        return e;
    return AdapteNomGroupe(c);
}

ai::Err CreationTraceOvrette(Contexte& c) {
    if (ai::Err e = c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::Below, c.t.AHTexte,
                                       &c.t.AHOvrette))
        return e;
    return c.s.sAIArt->SetArtName(c.t.AHOvrette, kNomOvrette);
}

ai::Err AdapteNomGroupe(Contexte& c) {
    const char* nom = NomGroupe(c.p.NumeroOvr, c.p.Radius);
    return nom ? c.s.sAIArt->SetArtName(c.t.AHGroupe, nom) : ai::kNoErr;
}

ai::Err CreationHampe(Contexte& c, int n) {
    // n indexes both AHBout and AHHampe, so it is checked before any art is made.
    if (n < 0 || n >= kMaxHampes)
        return ai::kBadParameterErr;
    if (ai::Err e = Chemin(c, c.t.AHGroupePointes, TagPointe(c.p), &c.t.AHBout[n]))
        return e;
    return Chemin(c, c.t.AHGroupeTraits, kTagHampe, &c.t.AHHampe[n]);
}

// The handle comes by value: the caller's copy keeps its value after the disposal.
void DetruitTrace(const Contexte& c, ai::ArtHandle handle) {
    if (handle && c.s.sAIArt->ValidArt(handle, true))
        c.s.sAIArt->DisposeArt(handle);
}
