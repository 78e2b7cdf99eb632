// Building a recruiter script from a job offer, as « Nouveau script depuis une
// offre... » and vocarel --offre do: reading the offer, choosing the questions
// and writing the script's lines. The goal is under a second, so that the
// script shows at once; loading the data (reading the files, stemming every
// phrase, checking the bank) is measured apart, and so is the whole, as a
// command line pays it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "offre/constructeur.h"
#include "text/encoding.h"
#include "text/textfile.h"

namespace {

std::optional<LineList> Lis(const std::string& fichier) {
    return TextFile::readLines((std::filesystem::path(VOCAREL_SOURCE_DATA) / fichier).string());
}

std::string Offre(const char* nom) {
    return decodeFileText(TextFile::readBytes(std::string(VOCAREL_OFFRES) + "/" + nom + ".txt"));
}

const char* const kOffres[] = {"vendeuse-boulangerie", "developpeur", "responsable-magasin"};

void ConstruitUnScript(benchmark::State& state) {
    const Referentiel referentiel(LitDonneesOffre(Lis));
    const std::string offre = Offre(kOffres[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(EcritScript(ConstruitScript(offre, referentiel).script));
    state.SetLabel(kOffres[state.range(0)]);
}
BENCHMARK(ConstruitUnScript)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void ChargeLesDonnees(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Referentiel(LitDonneesOffre(Lis)));
}
BENCHMARK(ChargeLesDonnees)->Unit(benchmark::kMillisecond);

void ChargeEtConstruit(benchmark::State& state) {
    const std::string offre = Offre("responsable-magasin");
    for (auto _ : state) {
        const Referentiel referentiel(LitDonneesOffre(Lis));
        benchmark::DoNotOptimize(EcritScript(ConstruitScript(offre, referentiel).script));
    }
}
BENCHMARK(ChargeEtConstruit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
