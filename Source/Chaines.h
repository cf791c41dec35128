#pragma once
// Owned strings of the parameter set: fixed character arrays filled from
// host strings, the ten free-text presets by number, and the free text in use.

#include "host/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

struct Contexte;
struct Parametres;

// Strings the host stores are read back at most this long, in bytes.
inline constexpr std::size_t kLongueurChaineMax = 255;

// `texte` cut to at most kLongueurChaineMax bytes, at a UTF-8 character's
// start.
std::string CoupeChaine(std::string texte);

// Copies `texte` into `dest`, cut to kLongueurChaineMax bytes and to what
// the array holds with its terminator; the rest of the array is zeroed.
template <std::size_t N> void CopieChaine(char (&dest)[N], std::string_view texte) {
    static_assert(N > 0);
    const std::size_t n = std::min({texte.size(), N - 1, kLongueurChaineMax});
    std::fill(dest, dest + N, '\0');
    std::memcpy(dest, texte.data(), n);
}

// Free-text preset `numero` (1 … 10): PtrTexteLibre1 … PtrTexteLibre10.
std::string& TexteLibreNumero(Parametres& p, int numero);
const std::string& TexteLibreNumero(const Parametres& p, int numero);

// Stores `utf8` as the free text in use, converted to Mac OS Roman by the
// host, and `utf8` itself as given. On a failed conversion the text in use
// is left as it was.
ai::Err DefinirTexteLibre(Contexte& ctx, const std::string& utf8);
