#pragma once
// The started plug-in with its tool current, over a document where each test
// draws the paths it hovers; the host records the cursor, the Info panel,
// the invalidations and what the annotator draws.

#include "Source/OvrettesGroupes.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentSuites.h"
#include "platform/shell/Annotators.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/plugin/entree_banc.h"
#include "views/Curseurs.h"

#include <string>
#include <vector>

// A corner point: both handles on the anchor.
inline ai::PathSegment Sommet(ai::RealPoint p) {
    return {p, p, p, true};
}

class BancSurvol : public BancEntree {
protected:
    void SetUp() override {
        Demarre();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
        // The cursors come with the panel's controller; built here when it did not.
        if (!Ctx().curseurs.CurseurPoint)
            CalculerCurseurs(Ctx());
        Ctx().p.DistanceMagnetisme = 4;
        Ctx().p.NumeroOvr = 0;
        Ctx().p.TypeHampes = 0;
        hote.annotators().clearInvalidations();
    }

    const Suites& S() { return Ctx().s; }

    // The panel's four text fields, published once the panel exists.
    void ExigeChampsTexte() {
        const Controles& k = Ctx().c;
        ASSERT_TRUE(k.GzoneTexteAvant && k.GzoneTexteAuto && k.GzoneTexteApres &&
                    k.GzoneTexteLibre);
    }

    // A path in front of everything drawn before it; tagged as a label's
    // leader when `hampe`, in the "Hampes" group of a label with its text
    // (far from the paths) unless `seule`, as when its label was ungrouped.
    ai::ArtHandle Chemin(const std::vector<ai::PathSegment>& segments, bool ferme = false,
                         bool hampe = false, bool seule = false) {
        ai::ArtHandle traits = nullptr;
        if (hampe && !seule) {
            ai::ArtHandle groupe = nullptr, texte = nullptr;
            EXPECT_EQ(
                S().sAIArt->NewArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, nullptr, &groupe),
                ai::kNoErr);
            EXPECT_EQ(S().sAIArt->NewArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, groupe,
                                         &traits),
                      ai::kNoErr);
            EXPECT_EQ(S().sAIArt->SetArtName(traits, kNomHampes), ai::kNoErr);
            EXPECT_EQ(S().sAITextFrame->NewPointText(ai::PaintOrder::InsideOnTop, groupe,
                                                     ai::TextOrientation::Horizontal,
                                                     {-1000, -1000}, &texte),
                      ai::kNoErr);
        }
        ai::ArtHandle art = nullptr;
        EXPECT_EQ(
            S().sAIArt->NewArt(ai::ArtType::Path,
                               traits ? ai::PaintOrder::InsideOnTop : ai::PaintOrder::AboveAll,
                               traits, &art),
            ai::kNoErr);
        const auto n = static_cast<ai::int16>(segments.size());
        EXPECT_EQ(S().sAIPath->SetPathSegmentCount(art, n), ai::kNoErr);
        EXPECT_EQ(S().sAIPath->SetPathSegments(art, 0, n, segments.data()), ai::kNoErr);
        EXPECT_EQ(S().sAIPath->SetPathClosed(art, ferme), ai::kNoErr);
        if (hampe) {
            EXPECT_EQ(S().sAITag->SetTag(art, kTagHampe, ai::kTagString, kValeurTag), ai::kNoErr);
        }
        return art;
    }
    ai::ArtHandle Droite(ai::RealPoint a, ai::RealPoint b, bool hampe = false) {
        return Chemin({Sommet(a), Sommet(b)}, false, hampe);
    }

    ai::Err Survole(ai::RealPoint p, ai::int32 touches = 0) {
        return hote.toolEvent(ai::kSelectorAITrackToolCursor, p, touches);
    }
    std::string Curseur() { return hote.toolkit().currentCursor().name(); }

    // One draw pass of the annotators over the document's view.
    platform::AnnotationDrawing Dessin() {
        platform::AnnotationDrawing dessin;
        EXPECT_EQ(hote.annotators().draw(platform::DocumentSuites::mainView(), &dessin),
                  ai::kNoErr);
        return dessin;
    }
    ai::Point Vue(ai::RealPoint p) { return hote.document().view().toView(p); }
    ai::Rect VueEntiere() {
        const platform::View& v = hote.document().view();
        return {0, 0, v.width(), v.height()};
    }
};
