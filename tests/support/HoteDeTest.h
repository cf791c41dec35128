#pragma once
// A stand-in host for plug-in tests: a fresh document, the test fonts, a
// throw-away preference file, and the suites acquired into a context.

#include "Source/Contexte.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <vector>

class HoteDeTest {
public:
    HoteDeTest() : host_(Options()) {}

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

    std::vector<ai::RealPoint> Sommets(ai::ArtHandle art) {
        ai::int16 n = 0;
        EXPECT_EQ(s_->sAIPath->GetPathSegmentCount(art, &n), ai::kNoErr);
        std::vector<ai::PathSegment> segs(static_cast<size_t>(n));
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

    void Detruire(ai::ArtHandle art) { EXPECT_EQ(s_->sAIArt->DisposeArt(art), ai::kNoErr); }

private:
    static platform::HostOptions Options() {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        o.resources = OVRETTES_RESOURCES;
        return o;
    }

    platform::Host host_;
    const Suites* s_ = nullptr;
};
