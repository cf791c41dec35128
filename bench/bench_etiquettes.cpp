// Opening a drawing of 10 000 labels saved by the host, and the first
// cursor-tracking message over it (whose hit tests build the index of the
// whole drawing), beside rsvg-convert drawing the same file in the same run.

#include "bench/BancOutil.h"
#include "bench/RsvgConvert.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using platform::ArtId;

constexpr int kEtiquettes = 10000;
constexpr int kParLigne = 100;

// A label as the tool builds one: its group with the leaders' and tips'
// groups, one leader, one arrowhead, the text and the frame, named and tagged.
void Etiquette(platform::Document& doc, int n) {
    const float h = float(n % kParLigne) * 5.8f, v = float(n / kParLigne) * 8.3f;
    auto coin = [](float x, float y) { return ai::PathSegment{{x, y}, {x, y}, {x, y}, true}; };
    const ArtId groupe = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setName(groupe, "Ovrette " + std::to_string(n + 1));
    doc.setTag(groupe, "lab", "1");
    const ArtId hampes = doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, groupe);
    doc.setName(hampes, "Hampes");
    const ArtId pointes = doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, groupe);
    doc.setName(pointes, "Pointes");
    const ArtId hampe = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, hampes);
    doc.setSegments(hampe, {coin(h, v), coin(h + 2, v + 3), coin(h + 4, v + 3)});
    const ArtId bout = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, pointes);
    doc.setSegments(bout, {coin(h, v), coin(h + 0.6f, v + 0.2f), coin(h + 0.2f, v + 0.6f)});
    doc.setClosed(bout, true);
    const ArtId cadre = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, groupe);
    doc.setName(cadre, "Ovrette");
    doc.setSegments(cadre, {coin(h + 4, v + 1), coin(h + 5.5f, v + 1), coin(h + 5.5f, v + 5),
                            coin(h + 4, v + 5)});
    doc.setClosed(cadre, true);
    const ArtId texte = doc.newText(ai::PaintOrder::InsideOnTop, groupe, {h + 4.7f, v + 2});
    doc.setTextContents(texte, std::to_string(n + 1));
    platform::CharStyle style = doc.text(texte).chars;
    style.size = 2;
    doc.setCharStyle(texte, style);
}

// The drawing, written once per run and removed at its end.
struct Dessin {
    platform::TemporaryFolder dossier{"ovrettes-bench"};
    std::filesystem::path fichier = dossier / "etiquettes.svg";
    explicit Dessin(banc::BancOutil& banc) {
        platform::Document& doc = banc.host.document();
        for (int n = 0; n < kEtiquettes; ++n)
            Etiquette(doc, n);
        if (const std::string erreur = platform::saveSvg(doc, fichier, banc.host.text().fonts());
            !erreur.empty())
            throw std::runtime_error(erreur);
    }
};

const std::filesystem::path& FichierEtiquettes() {
    static banc::BancOutil banc;
    static const Dessin dessin(banc);
    return dessin.fichier;
}

void BM_OuvrirEtiquettesPuisSurvol(benchmark::State& state) {
    const std::filesystem::path& fichier = FichierEtiquettes();
    banc::BancOutil banc;
    for (auto _ : state) {
        platform::SvgOpened ouvert =
            platform::openSvg(fichier, banc.host.text().measurer(), banc.host.text().fonts(),
                              banc.host.newDocumentSerial());
        if (!ouvert.document)
            throw std::runtime_error(ouvert.error);
        banc.host.replaceDocument(std::move(*ouvert.document));
        banc.Survole({300, 400});
    }
    state.SetLabel("10 000 labels");
}
BENCHMARK(BM_OuvrirEtiquettesPuisSurvol)->Unit(benchmark::kMillisecond);

void BM_RsvgConvertEtiquettes(benchmark::State& state) {
    const std::filesystem::path& fichier = FichierEtiquettes();
    for (auto _ : state)
        banc::rsvgConvert(fichier);
    state.SetLabel("10 000 labels");
}
BENCHMARK(BM_RsvgConvertEtiquettes)->Unit(benchmark::kMillisecond);

} // namespace
