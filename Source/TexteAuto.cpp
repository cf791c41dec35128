#include "Source/TexteAuto.h"

#include "Source/OvrettesTexte.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr const char* kAlerteTropGrand =
    "Le nombre est trop grand\rpour que l'incrémentation automatique fonctionne !\r (maximum 2 "
    "147 483 647)";

bool EstNombre(const std::string& texte) {
    return std::all_of(texte.begin(), texte.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Any digit string past this is out of range whatever the increment.
constexpr std::int64_t kPlafond = std::int64_t{1} << 40;

// The number after `texte` in plain decimal; none outside 0 … INT32_MAX.
std::optional<std::string> NombreSuivant(const std::string& texte, ai::int32 increment) {
    std::int64_t n = 0;
    for (char ch : texte)
        n = std::min(n * 10 + (ch - '0'), kPlafond);
    n += increment;
    if (n < 0 || n > std::numeric_limits<ai::int32>::max())
        return std::nullopt;
    return std::to_string(n);
}

bool AvanceAuSuivant(ai::int8 ch) {
    return (ch >= '@' && ch <= 'Y') || (ch >= '`' && ch <= 'y');
}

// The letters after `texte` (Mac OS Roman, not empty): the last character
// moves by the increment within its case's alphabet; leaving it carries one
// to the nearest letter on the left that can take it, or else the text grows
// by one letter.
std::string LettresSuivantes(std::string texte, ai::int32 increment) {
    const std::size_t k = texte.size() - 1;
    const std::int64_t ch = static_cast<ai::int8>(texte[k]);
    const std::int64_t u = ch + increment - 'A', l = ch + increment - 'a';
    // The remainder keeps the sign of the dividend.
    texte[k] = static_cast<char>(ch >= '[' ? 'a' + l % 26 : 'A' + u % 26);
    if ((u >= 0 && u <= 25) || (l >= 0 && l <= 25))
        return texte;
    for (std::size_t i = k; i-- > 0;) {
        if (AvanceAuSuivant(static_cast<ai::int8>(texte[i]))) {
            ++texte[i];
            return texte;
        }
    }
    texte.push_back('\0');
    for (std::size_t m = texte.size() - 1; m >= 1; --m)
        texte[m] = static_cast<ai::int8>(texte[m - 1]) > 'Z' ? 'a' : 'A';
    texte[0] = texte[1];
    return texte;
}

} // namespace

ai::Err AfficheProchainTexteAuto(Contexte& c, const ai::ToolMessage& message) {
    ai::Err resultat = ai::kNoErr;
    if (!(message.modifiers & ai::kModifierCommand))
        resultat = TraceTexte(c, 0);
    ui::Control* champ = c.c.GzoneTexteAuto;
    if (!champ)
        return resultat;

    std::string texte;
    c.s.sAIUnicodeString->UnicodeToPlatform(champ->stringValue(), &texte);
    std::string suivant;
    if (EstNombre(texte)) {
        const std::optional<std::string> nombre = NombreSuivant(texte, c.p.IncrementNbr);
        if (!nombre) {
            c.s.sAIUser->MessageAlert(kAlerteTropGrand);
            return resultat;
        }
        suivant = *nombre;
    } else if (c.p.IncrementNbr != 0) {
        suivant = LettresSuivantes(texte, c.p.IncrementNbr);
    } else {
        // A zero step keeps the letters as they are, even after a last sign
        // that is no letter.
        suivant = texte;
    }
    std::string utf8;
    c.s.sAIUnicodeString->PlatformToUnicode(suivant, &utf8);
    champ->setStringValue(utf8);
    return resultat;
}
