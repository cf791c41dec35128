/*
 * Wraps the host's suite calls in short helpers that create art and read it back by value.
 * Demarrer comes before any helper that touches art, since they reach the suites through the
 * pointer it stores; the host itself and lone text fields are available without it. A suite call
 * that fails is recorded as a test failure but does not stop the test, and the helper returns
 * whatever its local variable then holds.
 */
#pragma once
// A stand-in host for plug-in tests: a fresh document, the test fonts, a
// throw-away preference file, and the suites acquired into a context.

#include "Source/Contexte.h"
#include "platform/host/Host.h"
#include "platform/toolkit/Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HoteDeTest {
public:
    HoteDeTest() : host_(Options()) {}

    // Returns void because ASSERT_EQ needs it. When acquisition fails, s_ stays null and only this
    // function is left, so the caller has to check for a fatal failure before going on. The
    // context is borrowed: it must live as long as the art helpers are used.
    void Demarrer(Contexte& c) {
        ASSERT_EQ(c.s.Acquerir(&host_.registry()), ai::kNoErr);
        s_ = &c.s;
    }

    platform::Host& host() { return host_; }

    ai::ArtHandle NouveauChemin() {
        ai::ArtHandle art = nullptr;
        EXPECT_EQ(s_->sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &art),
                  ai::kNoErr);
        return art;
    }

    // Gives the anchor points alone, in path order; Segments keeps the direction points too.
    std::vector<ai::RealPoint> Sommets(ai::ArtHandle art) {
        ai::int16 n = 0;
        EXPECT_EQ(s_->sAIPath->GetPathSegmentCount(art, &n), ai::kNoErr);
        std::vector<ai::PathSegment> segs(static_cast<size_t>(n));
        // A path without segments gives an empty list, with no request for zero segments.
        if (n > 0) {
            EXPECT_EQ(s_->sAIPath->GetPathSegments(art, 0, n, segs.data()), ai::kNoErr);
        }
        std::vector<ai::RealPoint> pts;
        for (const ai::PathSegment& s : segs)
            pts.push_back(s.p);
        return pts;
    }

    ai::PathStyle Style(ai::ArtHandle art) {
        ai::PathStyle st;
        EXPECT_EQ(s_->sAIPathStyle->GetPathStyle(art, &st), ai::kNoErr);
        return st;
    }

    ai::ArtHandle NouveauTexte() {
        ai::ArtHandle art = nullptr;
        EXPECT_EQ(s_->sAITextFrame->NewPointText(ai::PaintOrder::AboveAll, nullptr,
                                                 ai::TextOrientation::Horizontal, {}, &art),
                  ai::kNoErr);
        return art;
    }

    std::vector<ai::PathSegment> Segments(ai::ArtHandle art) {
        ai::int16 n = 0;
        EXPECT_EQ(s_->sAIPath->GetPathSegmentCount(art, &n), ai::kNoErr);
        std::vector<ai::PathSegment> segs(static_cast<size_t>(n));
        if (n > 0) {
            EXPECT_EQ(s_->sAIPath->GetPathSegments(art, 0, n, segs.data()), ai::kNoErr);
        }
        return segs;
    }

    bool Ferme(ai::ArtHandle art) {
        bool ferme = false;
        EXPECT_EQ(s_->sAIPath->GetPathClosed(art, &ferme), ai::kNoErr);
        return ferme;
    }

    ai::RealRect Bornes(ai::ArtHandle art) {
        ai::RealRect b;
        EXPECT_EQ(s_->sAIArt->GetArtBounds(art, &b), ai::kNoErr);
        return b;
    }

    ai::RealPoint Ancre(ai::ArtHandle texte) {
        ai::RealPoint a;
        EXPECT_EQ(s_->sAITextFrame->GetPointTextAnchor(texte, &a), ai::kNoErr);
        return a;
    }

    std::string Contenu(ai::ArtHandle texte) {
        ai::TextRangeRef range = nullptr;
        EXPECT_EQ(s_->sAITextFrame->GetTextRange(texte, &range), ai::kNoErr);
        std::string utf8;
        EXPECT_EQ(s_->sTextRange->GetContents(range, &utf8), ai::kNoErr);
        // The range is a reference obtained above and has to be given back; the text is already in
        // utf8 by then.
        s_->sTextRange->Release(range);
        return utf8;
    }

    // A text field standing alone, as the panel's are once it exists.
    std::unique_ptr<platform::Widget> ChampTexte(const std::string& texte = "") {
        auto champ = std::make_unique<platform::Widget>(host_.toolkit(), "",
                                                        ui::ControlKind::TextField, ui::Rect{});
        champ->setStringValue(texte);
        return champ;
    }

    void Detruire(ai::ArtHandle art) { EXPECT_EQ(s_->sAIArt->DisposeArt(art), ai::kNoErr); }

private:
    // Static, because the constructor calls it to build host_, before any member exists. Both
    // paths are macros that must be defined where this header is included.
    static platform::HostOptions Options() {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        o.resources = OVRETTES_RESOURCES;
        return o;
    }

    platform::Host host_;
    const Suites* s_ = nullptr;
};
