// The panel's paged help.

#include "Source/OvrettesDialogue.h"

namespace {

// One string per page, in page order, so entry 0 is page 1. The array's size is kNombrePagesAide:
// more strings than that do not compile, while fewer leave null entries at the end that
// TexteAidePage would return, so a page is added or removed in both places. Each \r ends a line
// and a pair leaves an empty one. Adjacent literals are joined with nothing between them, which is
// why a piece cut between two words carries its own space at the end.
constexpr const char* kPages[kNombrePagesAide] = {
    // 1
    "ALT-CLIC\r\r"
    "Un clic avec la touche Alt sur le plan de travail affiche ou masque ce panneau.\r\r"
    "SHIFT-CLIC\r\r"
    "Un clic avec la touche Maj passe à la forme d'ovrette suivante : sans cadre, rectangle, "
    "cercle, triangle, forme personnelle.\r\r"
    "Brenx\r\r"
    "Le bouton Brenx applique les valeurs des préférences à la prochaine ovrette.",
    // 2
    "OVRETTE SIMPLE\r\r"
    "Cliquer, puis déplacer le curseur sans relâcher le bouton. La forme du curseur indique "
    "les points, les segments et les courbes de Bézier survolés.\r"
    "Avec les repères commentés de l'application, des annotations et le texte de l'ovrette "
    "apparaissent à côté du curseur.",
    // 3
    "OVRETTE MULTIPLE\r\r"
    "Plusieurs clics successifs avant de déplacer le curseur (bouton enfoncé) donnent une "
    "ovrette à plusieurs flèches.",
    // 4
    "OVRETTES\rEN UN SEUL CLIC\r\r"
    "Un clic long (environ 1 seconde) sans bouger crée une ovrette avec les réglages du "
    "panneau : longueur et inclinaison de la hampe.\r"
    "Pas avec les hampes horizontales ou verticales.",
    // 5
    "OVRETTES HAMPES\r\r"
    "Les hampes peuvent être obliques, horizontales ou verticales.",
    // 6
    "TEXTE DE L'OVRETTE\r\r"
    "Le texte automatique est incrémenté à chaque création.\r"
    "Incrément 1 : 8, 9, 10 ou r, s, t.\r"
    "Incrément 4 : 8, 12, 16 ou r, v, z.\r"
    "Incrément 0 : le texte ne change pas.",
    // 7
    "TEXTE DE L'OVRETTE\r\r"
    "Le texte libre ne change pas d'une ovrette à l'autre. C'est l'un des dix textes "
    "préférés, que l'on peut modifier, ou n'importe quel texte saisi.\r"
    "Les textes préférés modifiés deviennent ceux par défaut au lancement suivant.",
    // 8
    "TEXTE DE L'OVRETTE\r\r"
    "Le texte peut être précédé et/ou suivi d'un texte constant, par exemple : "
    "p 3 X, p 4 X, p 5 X.",
    // 9
    "MODIFICATION D'UNE OVRETTE\r\r"
    "Choisir les nouveaux réglages dans le panneau, survoler la hampe de l'ovrette (le "
    "curseur devient un M) et faire glisser. De même pour les ovrettes multiples.\r"
    "Pour changer le texte, le saisir d'abord dans le panneau.",
    // 10
    "COULEURS\r\r"
    "L'article Couleurs… du menu du panneau, la case de couleur du panneau ou celle des "
    "préférences ouvrent le dialogue des couleurs : contour, fond et texte, et deux formes "
    "de pointes.\r"
    "Ces couleurs deviennent celles par défaut et sont conservées.",
    // 11
    "TOUCHES MODIFICATRICES\r\r"
    "ALT : un clic sur un segment place la pointe exactement en son milieu.\r"
    "SHIFT : l'inclinaison de la hampe est contrainte aux multiples de 45°.\r"
    "CTRL : inverse le sens de l'ovrette pendant le tracé.",
    // 12
    "FLÈCHES/POINTS\r\r"
    "Un clic sur l'icône de pointe, à gauche de la zone de taille, change les quatre formes "
    "de flèches en quatre autres : disque, cercle, carré plein, carré.",
    // 13
    "ÉDITEUR DE\rPOINTE DE FLÈCHE\r\r"
    "L'article Éditeur de pointe de flèche… du menu du panneau ouvre un dialogue où dessiner "
    "sa propre pointe de flèche. C'est le bouton de pointe au point d'interrogation du "
    "panneau (et des préférences).",
};

} // namespace

// Pages are counted from 1: page 1 reads kPages[0] and page 13 reads kPages[12]. The result points
// to a literal that lives as long as the program, so the caller neither copies nor frees it.
const char* TexteAidePage(int page) {
    // The range is tested before the array is read. Zero, a negative number or a page past the
    // last gives an empty string instead of null.
    return page >= 1 && page <= kNombrePagesAide ? kPages[page - 1] : "";
}
