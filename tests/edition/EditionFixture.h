#pragma once
// A stand-in host with no plug-in, whose document is made of squares, and
// its selection tool driven as a user drives it.

#include "host/Messages.h"
#include "platform/document/Document.h"
#include "platform/document/Dump.h"
#include "platform/document/UndoHistory.h"
#include "platform/edit/Editing.h"
#include "platform/edit/Selection.h"
#include "platform/host/Host.h"
#include "platform/shell/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class Edition : public ::testing::Test {
protected:
    Edition() : host_(options()) { host_.selectTool(platform::kSelectToolTitle); }

    static platform::HostOptions options() {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        return o;
    }

    platform::Document& Doc() { return host_.document(); }
    platform::Editing& Editing() { return host_.editing(); }
    platform::UndoHistory& History() { return host_.history(); }

    // A filled square of side `size` from (h, v), in `parent` (None: the
    // current layer), named.
    platform::ArtId Square(ai::Real h, ai::Real v, ai::Real size, const std::string& name,
                           platform::ArtId parent = platform::ArtId::None) {
        platform::Document& doc = Doc();
        const platform::ArtId id =
            doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, parent);
        std::vector<ai::PathSegment> s;
        for (ai::RealPoint p : {ai::RealPoint{h, v}, ai::RealPoint{h + size, v},
                                ai::RealPoint{h + size, v + size}, ai::RealPoint{h, v + size}})
            s.push_back({p, p, p, true});
        doc.setSegments(id, s);
        doc.setClosed(id, true);
        ai::PathStyle style = doc.currentPathStyle();
        style.fillPaint = true;
        doc.setPathStyle(id, style);
        doc.setName(id, name);
        return id;
    }
    // A group of two squares side by side, as a label is a group of parts.
    platform::ArtId Group(ai::Real h, ai::Real v, const std::string& name) {
        const platform::ArtId g =
            Doc().newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, platform::ArtId::None);
        Doc().setName(g, name);
        Doc().setTag(g, "lab", "jj");
        Square(h, v, 20, name + " a", g);
        Square(h + 40, v, 20, name + " b", g);
        return g;
    }

    // One gesture of the selection tool, each step one step of the history
    // as the front ends make it.
    void Press(ai::RealPoint p, ai::int32 mods = 0) {
        History().hold();
        host_.toolEvent(ai::kSelectorAIToolMouseDown, p, mods);
    }
    void Drag(ai::RealPoint p, ai::int32 mods = 0) {
        host_.toolEvent(ai::kSelectorAIToolMouseDrag, p, mods);
    }
    void Release(ai::RealPoint p, ai::int32 mods = 0) {
        host_.toolEvent(ai::kSelectorAIToolMouseUp, p, mods);
        History().release();
    }
    void Click(ai::RealPoint p, ai::int32 mods = 0) {
        Press(p, mods);
        Release(p, mods);
    }
    void DragFromTo(ai::RealPoint from, ai::RealPoint to, ai::int32 mods = 0) {
        Press(from, mods);
        Drag({(from.h + to.h) / 2, (from.v + to.v) / 2}, mods);
        Drag(to, mods);
        Release(to, mods);
    }

    std::vector<platform::ArtId> Selected() { return platform::selection(Doc()); }
    std::string Dump() { return platform::dumpDocument(Doc()).dump(); }

    platform::Host host_;
};
