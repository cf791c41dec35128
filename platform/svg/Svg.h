#pragma once
// Documents as SVG files that Inkscape and librsvg open as they are.
//
// A new document's file draws it on an A4 page of 595.28 × 841.89 points,
// one SVG user unit a point: document (h, v) is SVG (h, 841.89 − v). Each
// layer is an Inkscape layer (locked: sodipodi:insensitive, hidden:
// display:none), each art name an Inkscape label. Attributes in the namespace
// kOvrNamespace carry what SVG cannot say (tags, exact coordinates and corner
// flags, colour kinds and host values, text features, user attributes, layer
// colours, the current path style), so that opening a saved file gives the
// same document. Where a file was edited elsewhere after it was saved, what
// it shows wins over those attributes wherever the two disagree.
//
// Other SVG drawings open too (compressed .svgz, and without the namespace
// declaration), and are kept whole. One user unit is one point (px, pt and
// unitless lengths alike; mm, cm, in and pc by 72 per inch), with the root's
// viewBox mapped onto its width and height when it has both; the root's
// width, height and viewBox are the document's page. Every element keeps what
// it was read from: art nobody changed is written back as it came, changed
// art is written from the document in its own user space with the
// attributes the host does not use, and what the document cannot edit
// (clones, images, unknown elements…) is foreign art kept in its place.
// Elements at the root that draw nothing (defs, styles, metadata) and the
// named view are kept with the page. Each warning line names a kind of what
// cannot be edited.

#include "platform/document/Document.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class FontCatalog;

inline constexpr const char* kOvrNamespace = "urn:ovrettes:document:1";
inline constexpr double kArtboardWidth = kA4Width;
inline constexpr double kArtboardHeight = kA4Height;

// The document as SVG text. Text fonts are named from `fonts`, the host's
// font list that the document's font indexes refer to.
std::string svgText(const Document& doc, const FontCatalog& fonts);

// Which art holds the element of each id of the files a document was read
// from, found the first time it is asked, for many pictures of one
// document; forget it when art is made or disposed.
class SvgIds {
public:
    // The art whose element, or an element inside it, has this id; None when
    // the page's definitions hold it or nothing does.
    ArtId owner(const Document& doc, const std::string& id);
    // The style sheets (<style>) kept as art, which apply to the whole file.
    const std::vector<ArtId>& styles(const Document& doc);
    void forget() { built_ = false; }

private:
    void build(const Document& doc);
    bool built_ = false;
    std::unordered_map<std::string, ArtId> owners_;
    std::vector<ArtId> styles_;
};

// One art alone as SVG, with the groups around it, the page's definitions
// and styles, for a renderer to draw it where the document has it: the
// root's viewBox is the page's user space, spread over the whole viewport
// without keeping proportions, as the document maps it. What it refers to
// elsewhere in the document (clones' originals, gradients, clips in a
// layer, through href and url(#…), and what they refer to) comes along in a
// <defs> that draws nothing, and the art so copied is added to `copied`.
std::string svgOfArt(const Document& doc, const FontCatalog& fonts, ArtId id, SvgIds& ids,
                     std::vector<ArtId>* copied = nullptr);
std::string svgOfArt(const Document& doc, const FontCatalog& fonts, ArtId id);

// Writes the file atomically (a temporary file beside it, flushed, synced,
// renamed over it). Returns an empty string when saved, else a message naming
// the file and the reason; the previous file is then left as it was.
[[nodiscard]] std::string saveSvg(const Document& doc, const std::filesystem::path& file,
                                  const FontCatalog& fonts);

// What saving the document would not keep of the files it was read from,
// one line per kind ("the parts of a text (<tspan>)"); empty when saving
// keeps it all. Saving a file made elsewhere asks first when it is not empty.
std::vector<std::string> lostOnSave(const Document& doc);

struct SvgOpened {
    std::optional<Document> document;  // empty when the file was refused
    std::string error;                 // then "FILE: reason"
    std::vector<std::string> warnings; // what was skipped or simplified
};

// Reads a new document (the serial as Document takes it); fonts are looked up
// in `fonts` by name. `fileName` names the source in messages.
SvgOpened readSvg(std::string_view text, const std::string& fileName, const TextMeasurer& measurer,
                  const FontCatalog& fonts, std::uint32_t serial = 1);
SvgOpened openSvg(const std::filesystem::path& file, const TextMeasurer& measurer,
                  const FontCatalog& fonts, std::uint32_t serial = 1);

} // namespace platform
