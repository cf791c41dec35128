// A long, fixed, arbitrary sequence of drags, pen presses, button clicks,
// typed values and keys never leaves the point count outside 2 … 20 nor the
// selection beyond the count (the sanitizer build checks the memory).

#include "tests/editeurs/editeurs_banc.h"

#include <cstdint>

namespace {

using platform::MouseKind;

// A small linear congruential generator: the same sequence on every run.
class Suite {
public:
    std::uint32_t operator()(std::uint32_t n) {
        etat_ = etat_ * 1664525u + 1013904223u;
        return (etat_ >> 8) % n;
    }

private:
    std::uint32_t etat_ = 12345;
};

TEST_F(BancEditeurs, AucuneSuiteDeGestesNeSortDesBornes) {
    const char* const boutons[] = {"predefinieUn",        "predefinieSix",    "predefinieDeux",
                                   "symetrieOuNon",       "outilFleche",      "outilPlume",
                                   "outilPlume",          "arrondiOuNon",     "defautBT",
                                   "selectPointControle", "selectTangenteIn", "selectTangenteOut"};
    const char* const saisies[] = {"3", "-2,5", "1e39", "nan", "abc", "19", "-1e30", "0,0001"};
    const char* const champs[] = {"positionX", "positionY", "numeroDuPoint"};
    const ui::TextCommand touches[] = {ui::TextCommand::MoveUp, ui::TextCommand::MoveDown,
                                       ui::TextCommand::InsertTab};
    Suite hasard;
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        const double largeur = Ed().d.largeur, hauteur = Ed().d.hauteur;
        for (int pas = 0; pas < 400; ++pas) {
            const double x = hasard(static_cast<std::uint32_t>(largeur) + 40) - 20.0;
            const double y = hasard(static_cast<std::uint32_t>(hauteur) + 40) - 20.0;
            switch (hasard(6)) {
            case 0: { // a drag starting on a point
                const int n = N();
                const ui::Point p = Canevas(Point(static_cast<int>(hasard(n))));
                Glisse(p, {x, y}, hasard(2) ? ui::kShiftKey : 0);
                break;
            }
            case 1: // a pen press, then a move over a point or anywhere
                Souris(MouseKind::Down, x, y);
                if (hasard(2)) {
                    const ui::Point p = Canevas(Point(static_cast<int>(hasard(N()))));
                    Souris(MouseKind::Moved, p.x, p.y);
                } else {
                    Souris(MouseKind::Moved, x, y);
                }
                break;
            case 2:
                ClicEd(boutons[hasard(std::size(boutons))]);
                break;
            case 3:
                SaisitEd(champs[hasard(3)], saisies[hasard(std::size(saisies))]);
                break;
            case 4:
                Tk().keyCommand(Vue(Nom(champs[hasard(3)])), touches[hasard(3)]);
                break;
            default:
                Souris(MouseKind::Moved, x, y);
                break;
            }
            const Edition e = Ed();
            ASSERT_GE(e.N, 2) << ed->prefixe << " step " << pas;
            ASSERT_LE(e.N, kMaxPointsForme) << ed->prefixe << " step " << pas;
            if (e.clique != kRienSelectionne && e.clique != kDebutSelectionne) {
                ASSERT_LT(e.clique % 200, e.N) << ed->prefixe << " step " << pas;
            }
        }
        ClicEd("okBT");
    }
}

} // namespace
