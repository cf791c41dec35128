/*
 * Reads a field's decimal number in two parts around its first separator, and asks for a redraw by
 * posting a key press and raising a flag for the tracking message that answers it.
 */
#include "Source/SaisiePanneau.h"

#include "Source/Utilitaires.h"
#include "host/ui/DesktopSuite.h"

#include <algorithm>

double RecupereValeurDecimale(const ui::Control& champ) {
    std::string texte = champ.stringValue();
    const std::size_t sep = texte.find_first_of(",.");
    if (sep == std::string::npos)
        return NombreEnDebut(texte);
    std::replace(texte.begin(), texte.end(), ',', '.');
    const ai::Real entier = NombreEnDebut(texte.substr(0, sep));
    // "3,25" gives 3 and "0.25", hence 3.25.
    const ai::Real fraction = NombreEnDebut("0" + texte.substr(sep));
    // The sum in double precision: "1,15" stays above 1.15 and steps like it.
    return static_cast<double>(fraction) + static_cast<double>(entier);
}

void SimuleAppuiToucheFn(Contexte& c) {
    if (c.s.sUIDesktop)
        c.s.sUIDesktop->postKeyPress(kToucheFn);
    c.g.DoitRedessiner = true;
}
