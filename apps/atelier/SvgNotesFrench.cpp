/*
 * Turns an English note into French in one pass from left to right, looking at each position for a
 * table phrase that starts there. A match is replaced by its French text and skipped whole;
 * otherwise one byte is copied as it is. So "3 gradients" copies the digit and the space, then
 * gives "3 dégradés". The French text goes straight to the output and is not searched again.
 */
#include "apps/atelier/SvgNotesFrench.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Longest first, so that a phrase is never taken for a shorter one it holds.
constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
    {"ignored style rules whose selectors are not an element, class or id",
     "règles de style ignorées : leurs sélecteurs ne sont ni des éléments, ni des classes, ni "
     "des id"},
    {"the gradient or pattern of a shape given another style",
     "le dégradé ou le motif d'une forme dont le style a changé"},
    {"the rotation, skew, stretch or mirroring of texts",
     "la rotation, l'inclinaison, l'étirement ou la symétrie des textes"},
    {"replaced fonts missing from the font list by ",
     "polices absentes de la liste des polices remplacées par "},
    {"shapes with coordinates out of range", "formes aux coordonnées hors limites"},
    {"drew path data up to its first error", "tracés dessinés jusqu'à la première erreur"},
    {"ignored transforms that do not parse", "transformations illisibles ignorées"},
    {"kept as in the file, not editable: ", "gardé tel qu'il est, non modifiable : "},
    {"ignored stroke values out of range", "valeurs de contour hors limites ignorées"},
    {"the parts of a text (<tspan>)", "les parties d'un texte (<tspan>)"},
    {"the parts of texts (<tspan>)", "les parties des textes (<tspan>)"},
    {"clipping paths (clip-path)", "masques d'écrêtage (clip-path)"},
    {"nested viewports (<svg>)", "fenêtres imbriquées (<svg>)"},
    {"fill and stroke opacity", "opacité du fond et du contour"},
    {"paths of more than ", "tracés de plus de "},
    {"foreign objects (<", "objets étrangers (<"},
    {"markers (marker)", "marqueurs (marker)"},
    {"filters (filter)", "filtres (filter)"},
    {"elements (<", "éléments (<"},
    {"masks (mask)", "masques (mask)"},
    {"gradients", "dégradés"},
    {"patterns", "motifs"},
    {"opacity", "opacité"},
};

} // namespace

QString frenchSvgNote(const std::string& note) {
    std::string out;
    std::string_view rest = note;
    while (!rest.empty()) {
        // The first match in table order wins. A key must not be empty: it would match everywhere
        // and remove nothing, so the loop would never end.
        const auto phrase = std::find_if(std::begin(kPhrases), std::end(kPhrases),
                                         [&](const auto& p) { return rest.starts_with(p.first); });
        if (phrase == std::end(kPhrases)) {
            // A UTF-8 character of several bytes passes through one byte at a time; the keys are
            // ASCII, so none can match inside it, and decoding waits for the whole string.
            out += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        out += phrase->second;
        rest.remove_prefix(phrase->first.size());
    }
    return QString::fromStdString(out);
}

} // namespace platform
