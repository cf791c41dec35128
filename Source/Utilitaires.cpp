#include "Source/Utilitaires.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

ai::int32 Borne32(std::int64_t valeur) {
    return static_cast<ai::int32>(std::clamp<std::int64_t>(
        valeur, std::numeric_limits<ai::int32>::min(), std::numeric_limits<ai::int32>::max()));
}

// `valeur` in `format` with `precision` digits, or its shortest exact form
// when that would not fit the buffer (fixed notation of a huge value).
std::string Ecrit(double valeur, std::chars_format format, int precision) {
    // to_chars rather than printf: the desktop application may run under a
    // locale whose decimal separator is already a comma.
    char tampon[64];
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, format, precision);
    if (fin.ec != std::errc())
        fin = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    return fin.ec == std::errc() ? std::string(tampon, fin.ptr) : std::string();
}

std::string AvecUnite(std::string texte, const char* unite, char separateur) {
    texte += unite;
    if (separateur == ',')
        std::replace(texte.begin(), texte.end(), '.', ',');
    return texte;
}

} // namespace

ai::int32 IndicePolice(const Parametres& p, ai::int32 numero) {
    return Borne32(std::int64_t{p.KPOLICE} + numero);
}

ai::int32 NumeroDePolice(const Parametres& p, ai::int32 indice) {
    return Borne32(std::int64_t{indice} - p.KPOLICE);
}

std::string TexteNombre(double valeur, const char* unite, char separateur) {
    std::string texte = Ecrit(valeur, std::chars_format::fixed, 2);
    // The zeros of an exponent are no trailing zeros.
    if (texte.find('.') != std::string::npos && texte.find('e') == std::string::npos) {
        while (!texte.empty() && texte.back() == '0')
            texte.pop_back();
        if (!texte.empty() && texte.back() == '.')
            texte.pop_back();
    }
    return AvecUnite(std::move(texte), unite, separateur);
}

std::string TexteNombreG(double valeur, const char* unite, char separateur) {
    // The same as "%g" in the C locale, whatever the program's locale.
    return AvecUnite(Ecrit(valeur, std::chars_format::general, 6), unite, separateur);
}

ai::Real NombreEnDebut(const std::string& texte) {
    // from_chars reads the C format whatever the locale, so a comma ends the
    // number; the white space (' ', '\t' … '\r') and the plus sign strtod
    // also takes are passed over here.
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    while (debut != fin && (*debut == ' ' || (*debut >= '\t' && *debut <= '\r')))
        ++debut;
    if (debut != fin && *debut == '+') {
        ++debut;
        if (debut != fin && *debut == '-')
            return 0;
    }
    double valeur = 0;
    if (std::from_chars(debut, fin, valeur).ec != std::errc())
        return 0;
    // from_chars also reads "inf" and "nan", which are no numbers to a user,
    // and a value beyond single precision would become one.
    if (!(std::abs(valeur) <= std::numeric_limits<ai::Real>::max()))
        return 0;
    return static_cast<ai::Real>(valeur);
}

ai::Real LitNombre(const std::string& texte, bool fractionAjoutee) {
    const std::size_t sep = texte.find_first_of(",.");
    if (sep == std::string::npos)
        return NombreEnDebut(texte);
    std::string points = texte;
    std::replace(points.begin(), points.end(), ',', '.');
    const ai::Real entier = NombreEnDebut(points.substr(0, sep));
    const ai::Real fraction = NombreEnDebut("0" + points.substr(sep));
    if (!fractionAjoutee && texte.find('-') != std::string::npos)
        return entier - fraction;
    return entier + fraction;
}

ai::Real NombreDuChamp(const ui::Control* champ, ai::Real absent) {
    return champ ? LitNombre(champ->stringValue()) : absent;
}

ai::Real NombreEnDebutDuChamp(const ui::Control* champ, ai::Real absent) {
    return champ ? NombreEnDebut(champ->stringValue()) : absent;
}

double Maintenant(const Contexte& c) {
    return c.s.sUIDesktop ? c.s.sUIDesktop->currentTime() : 0;
}

double Ecoule(const Contexte& c, double depuis) {
    return std::round((Maintenant(c) - depuis) * 1e6) / 1e6;
}

const char* FichierSon(int code) {
    switch (code) {
    case kSonPremiereHampe:
        return "Pop.aiff";
    case kSonAppuiLong:
        return "Bruit.aiff";
    default:
        return "Tink.aiff";
    }
}

void Sonorise(const Contexte& c, int code) {
    if (!c.s.sUIDesktop || !c.s.sSPAccess)
        return;
    const char* fichier = FichierSon(code);
    std::string chemin;
    if (c.s.sSPAccess->GetPluginResourcePath(c.coque.Plugin, fichier, &chemin) != ai::kNoErr)
        return;
    c.s.sUIDesktop->playSound(fichier);
}

ai::Real AngleDegres(const Contexte& c, ai::RealPoint a, ai::RealPoint b) {
    constexpr ai::Real kDeuxPi = 6.2831855f;
    ai::Real r = c.s.sAIRealMath->PointAngle(a, b);
    if (r < 0)
        r += kDeuxPi;
    return c.s.sAIRealMath->RadianToDegree(r);
}

ai::RealPoint Polaire(const Contexte& c, ai::RealPoint origine, ai::Real longueur,
                      ai::Real degres) {
    ai::RealPoint v, r;
    c.s.sAIRealMath->PointPolar(longueur, c.s.sAIRealMath->DegreeToRadian(degres), &v);
    c.s.sAIRealMath->AddPoints(origine, v, &r);
    return r;
}
