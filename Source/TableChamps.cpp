/*
 * Reads, shows, steps and stores the values of text fields from their table rows, with no code
 * specific to one field. Typed text goes through LitChamp into the window's copy and back to the
 * field through TexteChamp; an arrow key takes the text through ValeurPas, then writes the field
 * and the copy. Both paths run the row's apres last, so it finds the new value stored. Tab and a
 * field hidden while focused share Suivant, which walks the rows as a ring.
 */
#include "Source/TableChamps.h"

#include "Source/SaisiePanneau.h"
#include "Source/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

ai::Real EnReel(double valeur) {
    constexpr double max = std::numeric_limits<ai::Real>::max();
    // NaN compares false with both bounds, so clamp would let it through.
    if (std::isnan(valeur))
        return 0;
    return static_cast<ai::Real>(std::clamp(valeur, -max, max));
}

ai::int32 EnEntier(double valeur) {
    constexpr double bas = std::numeric_limits<ai::int32>::min();
    constexpr double haut = std::numeric_limits<ai::int32>::max();
    if (std::isnan(valeur))
        return 0;
    // Bounded before the conversion, which is undefined for a double outside the range: -2.7 gives
    // -2, and 3e9 gives 2147483647.
    return static_cast<ai::int32>(std::clamp(std::trunc(valeur), bas, haut));
}

const ChampTable* LigneDuChamp(const TableChamps& table, const Controles& k,
                               const ui::Control& champ) {
    // Controls are compared by address; an unpublished handle is null and matches none.
    for (const ChampTable& ligne : table.champs)
        if (k.*ligne.champ == &champ)
            return &ligne;
    return nullptr;
}

const ChampTable& LigneDeHandle(const TableChamps& table, ui::Control* Controles::*champ) {
    // Compares the member pointers, not the controls, so a row is found even before its field is
    // published.
    for (const ChampTable& ligne : table.champs)
        if (ligne.champ == champ)
            return ligne;
    throw std::invalid_argument("no such field in this table");
}

double LitChamp(const ChampTable& ligne, const std::string& texte) {
    switch (ligne.lecture) {
    case Lecture::Texte:
        return 0;
    case Lecture::EnDebut:
        return NombreEnDebut(texte);
    case Lecture::Decimale:
        return LitNombre(texte, true);
    case Lecture::DecimaleSignee:
        return LitNombre(texte);
    case Lecture::Entier:
        return EnEntier(NombreEnDebut(texte));
    }
    return 0;
}

std::string TexteChamp(const ChampTable& ligne, double valeur, char separateur) {
    const char sep = ligne.gardePoint ? '.' : separateur;
    switch (ligne.format) {
    case Format::DeuxDecimales:
        return TexteNombre(valeur, ligne.unite, sep);
    case Format::G:
        return TexteNombreG(valeur, ligne.unite, sep);
    case Format::Entier:
        return std::to_string(EnEntier(valeur)) + ligne.unite;
    }
    return {};
}

void AfficheChamp(Contexte& c, const ChampTable& ligne, double valeur) {
    if (ui::Control* champ = c.c.*ligne.champ)
        champ->setStringValue(TexteChamp(ligne, valeur, c.p.VirguleOuPoint));
}

void MiseAJourChamp(Contexte& c, const TableChamps& table, const ChampTable& ligne) {
    if (const AccesParametre& copie = ligne.*table.copie)
        AfficheChamp(c, ligne, copie.lit(c));
}

void RestaureDefaut(Contexte& c, const TableChamps& table, const ChampTable& ligne) {
    const AccesParametre& copie = ligne.*table.copie;
    if (!copie || !ligne.defaut)
        return;
    const double valeur = ligne.defaut.lit(c);
    // Unlike a typed or stepped value, a restored default does not run apres.
    copie.ecrit(c, valeur);
    AfficheChamp(c, ligne, valeur);
}

void SaisieChamp(Contexte& c, const TableChamps& table, const ChampTable& ligne,
                 const ui::Control& champ) {
    const AccesParametre& copie = ligne.*table.copie;
    if (ligne.lecture == Lecture::Texte || !copie)
        return;
    const double valeur = LitChamp(ligne, champ.stringValue());
    copie.ecrit(c, valeur);
    if (!ligne.saisieLaissee)
        AfficheChamp(c, ligne, valeur);
    if (ligne.apres)
        ligne.apres(c);
}

double ValeurPas(const ChampTable& ligne, double v, double d, bool versLeHaut, bool maj) {
    const PasFleche& p = versLeHaut ? ligne.haut : ligne.bas;
    const double sens = versLeHaut ? 1 : -1;
    const double s = maj ? p.grandPas : p.pas;
    double w = v;
    switch (p.forme) {
    case FormePas::Aucun:
        return v;
    case FormePas::Multiple:
        if (versLeHaut) {
            // With a step of 5, 12 goes up to 15 and 15 to 20.
            w = s * std::floor(v / s) + s;
        } else {
            // With a step of 5, 12 drops to 7, which is rounded up to 10; 15 drops to 10, already
            // a multiple, and stays there.
            w = v - s;
            if (std::fmod(w, s) != 0)
                w = s * std::ceil(w / s);
        }
        break;
    case FormePas::Dixieme:
        // With a step of 0.1, a reading of 1.2 goes up to 1.3. Shift moves v by 1 and does not use
        // grandPas: 1.5 goes up to 3.
        w = maj ? std::round(v + sens) : p.pas * std::round(d / p.pas + sens);
        break;
    case FormePas::Arrondi:
        // Rounds after moving, so a step from between multiples can pass the nearest one: with 5,
        // 12 goes up to 15 but down to 5.
        w = s * std::round(v / s + sens);
        break;
    }
    // With a step of 15, 360 goes up to 375 and restarts at 15. The bounds below apply to the
    // value after this restart.
    if (ligne.tour && w > 360)
        w = s;
    if (ligne.tour && w < -360)
        w = -s;
    // Without bornesPartout, plafond is not consulted and an upward step has no limit.
    if (ligne.bornesPartout)
        return std::clamp(w, ligne.plancher, ligne.plafond);
    return versLeHaut ? w : std::max(ligne.plancher, w);
}

namespace {

// A hidden or disabled field cannot take the focus: the ring passes over it.
bool DansAnneau(const Contexte& c, const ChampTable& ligne) {
    const ui::Control* champ = c.c.*ligne.champ;
    return champ && !champ->isHidden() && champ->isEnabled() &&
           (!ligne.dansAnneau || ligne.dansAnneau(c));
}

// The ring's next field after row `depuis` (forwards or backwards), passing
// over the rows out of the ring; null when no other field is in it.
ui::Control* Suivant(const Contexte& c, const TableChamps& table, std::size_t depuis,
                     bool enAvant) {
    const std::size_t n = table.champs.size();
    for (std::size_t pas = 1; pas < n; ++pas) {
        // n is added before subtracting because the index is unsigned: with 5 rows, two steps back
        // from row 1 give (1 + 5 - 2) % 5 = 4. Since pas stays below n, the starting row is never
        // returned.
        const std::size_t i = enAvant ? (depuis + pas) % n : (depuis + n - pas) % n;
        if (DansAnneau(c, table.champs[i]))
            return c.c.*table.champs[i].champ;
    }
    return nullptr;
}

void Tabulation(Contexte& c, const TableChamps& table, const ui::Control& champ, bool enAvant) {
    const ChampTable* ligne = LigneDuChamp(table, c.c, champ);
    if (!ligne || !DansAnneau(c, *ligne))
        return;
    // Valid because ligne points into the table's own array.
    const auto i = static_cast<std::size_t>(ligne - table.champs.data());
    if (ui::Control* suivant = Suivant(c, table, i, enAvant))
        suivant->selectText();
}

void Fleche(Contexte& c, const TableChamps& table, ui::Control& champ, bool versLeHaut, bool maj) {
    const ChampTable* ligne = LigneDuChamp(table, c.c, champ);
    if (!ligne)
        return;
    const AccesParametre& copie = ligne->*table.copie;
    if ((versLeHaut ? ligne->haut : ligne->bas).forme == FormePas::Aucun || !copie)
        return;
    // Both readings come from the same text: "1,25" gives v = 1, where the comma ends the number,
    // and 1.25 for the tenths.
    const double v = NombreEnDebut(champ.stringValue());
    const double w = ValeurPas(*ligne, v, RecupereValeurDecimale(champ), versLeHaut, maj);
    // + 0.0: a step that lands on a negative zero shows 0, not -0.
    champ.setStringValue(TexteNombreG(w + 0.0, ligne->unite, c.p.VirguleOuPoint));
    // The copy receives w itself, not the digits that "%g" kept for the field.
    copie.ecrit(c, w);
    if (ligne->apres)
        ligne->apres(c);
}

} // namespace

bool CommandeChamp(Contexte& c, const TableChamps& table, ui::Control& champ,
                   ui::TextCommand commande) {
    using ui::TextCommand;
    switch (commande) {
    case TextCommand::InsertTab:
    case TextCommand::InsertBacktab:
        Tabulation(c, table, champ, commande == TextCommand::InsertTab);
        return true;
    case TextCommand::MoveUp:
    // The ModifySelection variants are the arrows pressed with Shift, hence the large step.
    case TextCommand::MoveUpAndModifySelection:
        Fleche(c, table, champ, true, commande == TextCommand::MoveUpAndModifySelection);
        return true;
    case TextCommand::MoveDown:
    case TextCommand::MoveDownAndModifySelection:
        Fleche(c, table, champ, false, commande == TextCommand::MoveDownAndModifySelection);
        return true;
    }
    return false;
}

void QuitteChampCache(Contexte& c, const TableChamps& table) {
    for (std::size_t i = 0; i < table.champs.size(); ++i) {
        const ui::Control* champ = c.c.*table.champs[i].champ;
        if (!champ || !champ->isHidden() || !champ->hasFocus())
            continue;
        // The search starts after the hidden row, and ends there whatever it finds, since one
        // field at most has the focus.
        if (ui::Control* suivant = Suivant(c, table, i, true))
            suivant->selectText();
        return;
    }
}
