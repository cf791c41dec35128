/*
 * Cuts strings to the stored limit, reaches the ten numbered presets through one checked lookup,
 * and sets the free text in both encodings only once the host's conversion has succeeded.
 */
#include "Source/Chaines.h"

#include "Source/Contexte.h"

#include <stdexcept>
#include <utility>

std::string CoupeChaine(std::string texte) {
    if (texte.size() <= kLongueurChaineMax)
        return texte;
    // Never inside a UTF-8 character: the cut text is still UTF-8.
    std::size_t n = kLongueurChaineMax;
    // With a two-byte character at 254 and 255, n steps from 255 to 254 and 254 bytes remain.
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
        --n;
    texte.resize(n);
    return texte;
}

const std::string& TexteLibreNumero(const Parametres& p, int numero) {
    const std::string* const presets[] = {
        &p.PtrTexteLibre1, &p.PtrTexteLibre2,  &p.PtrTexteLibre3, &p.PtrTexteLibre4,
        &p.PtrTexteLibre5, &p.PtrTexteLibre6,  &p.PtrTexteLibre7, &p.PtrTexteLibre8,
        &p.PtrTexteLibre9, &p.PtrTexteLibre10,
    };
    if (numero < 1 || numero > 10)
        throw std::out_of_range("free-text preset number");
    return *presets[numero - 1];
}

std::string& TexteLibreNumero(Parametres& p, int numero) {
    // Casting const away is allowed because p itself is not const here.
    return const_cast<std::string&>(TexteLibreNumero(std::as_const(p), numero));
}

ai::Err DefinirTexteLibre(Contexte& ctx, const std::string& utf8) {
    std::string roman;
    if (ai::Err err = ctx.s.sAIUnicodeString->UnicodeToPlatform(utf8, &roman))
        return err;
    ctx.p.PtrTexteLibre = std::move(roman);
    ctx.p.TexteLibreUtf8 = utf8;
    return ai::kNoErr;
}
