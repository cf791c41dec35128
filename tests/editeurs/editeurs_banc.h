#pragma once
// The two shape editors of a started plug-in, opened from the panel's
// fly-out menu as a user opens them, and driven through their controls and
// their canvas's mouse events.

#include "Source/EditeurFormes.h"
#include "tests/panel/panneau_banc.h"

#include <gmock/gmock.h>

#include <string>

struct Editeur {
    const char* prefixe; // "EDI" or "FOR"
    ai::int32 item;      // fly-out item that opens it
    Edition (*lien)(Contexte&);
};

inline constexpr Editeur kFleche = {"EDI", kItemEditeurPointe, EditionFleche};
inline constexpr Editeur kForme = {"FOR", kItemEditeurForme, EditionForme};

class BancEditeurs : public BancPanneau {
protected:
    void SetUp() override {
        BancPanneau::SetUp();
        Selectionne();
    }

    // Without an event source the modal run ends at once; the window stays shown.
    void Ouvre(const Editeur& ed) {
        editeur_ = &ed;
        ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), ed.item), ai::kNoErr);
        hote.journal().clear();
    }
    Edition Ed() { return editeur_->lien(Ctx()); }
    std::string Nom(const std::string& suffixe) const { return editeur_->prefixe + suffixe; }

    void Souris(platform::MouseKind sorte, double x, double y, int touches = 0) {
        ASSERT_TRUE(Tk().mouse(Vue(Nom("dessinEnGrand")), sorte, {x, y}, touches));
    }
    // A press at `depuis`, a first drag event there (the one that hit-tests),
    // one at `vers`, the release there.
    void Glisse(ui::Point depuis, ui::Point vers, int touches = 0) {
        Souris(platform::MouseKind::Down, depuis.x, depuis.y, touches);
        Souris(platform::MouseKind::Dragged, depuis.x, depuis.y, touches);
        Souris(platform::MouseKind::Dragged, vers.x, vers.y, touches);
        Souris(platform::MouseKind::Up, vers.x, vers.y, touches);
    }
    void ClicEd(const std::string& suffixe) { Clique(Nom(suffixe)); }
    void SaisitEd(const std::string& suffixe, const std::string& texte) {
        Saisit(Nom(suffixe), texte);
    }
    std::string TexteEd(const std::string& suffixe) { return Texte(Nom(suffixe)); }

    ai::RealPoint Point(int i) {
        const Edition e = Ed();
        return {e.At(kX, i), e.At(kY, i)};
    }
    ai::RealPoint PoigneeIn(int i) {
        const Edition e = Ed();
        return {e.At(kInH, i), e.At(kInV, i)};
    }
    ai::RealPoint PoigneeOut(int i) {
        const Edition e = Ed();
        return {e.At(kOutH, i), e.At(kOutV, i)};
    }
    ui::Point Canevas(ai::RealPoint p) { return VersCanevas(Ed(), p.h, p.v); }
    int N() { return Ed().N; }

    std::vector<std::string> Alertes() {
        std::vector<std::string> alertes;
        for (const std::string& l : hote.journal().lines())
            if (l.rfind("alerte ", 0) == 0)
                alertes.push_back(l);
        return alertes;
    }

    const Editeur* editeur_ = &kFleche;
};

namespace ai {
inline void PrintTo(RealPoint p, std::ostream* os) {
    *os << "(" << p.h << ", " << p.v << ")";
}
} // namespace ai
