// Interview start (script reading and the matchers' automata) and one answer
// (reply, score and its analysis), on generated scripts of growing size.
//
// BM_Commence/<keywords>/<utf8> times the whole start of an interview from the
// file on disk: read, decode, split into lines, the lists, the keyword index and
// the score words; one keyword per Dialogue entry (10,000 keywords make a file
// of about 0.53 MB). BM_Etape_* time its steps one by one. On a Release build:
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOCAREL_GUI=OFF -DVOCAREL_TESTS=OFF
//   cmake --build build-rel --target bench_interview
//   build-rel/bench/bench_interview --benchmark_filter='Commence|Etape' --benchmark_repetitions=5
//                                   --benchmark_report_aggregates_only=true
// Note the machine's load (uptime) with the figures: on a shared machine the
// wall time grows with it, the CPU time much less.
#include <benchmark/benchmark.h>

#include <random>

#include "interview/answer.h"
#include "interview/entretien.h"
#include "interview/muted.h"
#include "jeu.h"
#include "text/encoding.h"
#include "text/linelist.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

class HasardFixe : public Hasard {
public:
    int Tirage(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

private:
    std::mt19937 alea_{12345};
};

// The whole start of an interview from the file on disk: read, decode, split,
// lists, keyword and score-word automata. Second argument: 1 for a UTF-8 file.
void BM_Commence(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    const FichierScript fichier(jeu.script, state.range(1) != 0);
    HasardFixe hasard;
    VueMuette vue;
    OffreMuette offre;
    for (auto _ : state) {
        const LineList script = TextFile::readLines(fichier.chemin());
        Entretien entretien(hasard, vue, offre);
        entretien.Prepare(script);
        entretien.Commence("Dupont", "Jean", "Monsieur", script);
        benchmark::DoNotOptimize(entretien.listes().IndexMotsCles.data());
    }
    state.counters["Mo"] = static_cast<double>(fichier.taille()) / 1e6;
}

// The steps of BM_Commence one by one, to see where its time goes.
void BM_Etape_LectureFichier(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    const FichierScript fichier(jeu.script, state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(TextFile::readBytes(fichier.chemin()));
}

void BM_Etape_Decodage(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    const FichierScript fichier(jeu.script, state.range(1) != 0);
    const std::string octets = TextFile::readBytes(fichier.chemin());
    for (auto _ : state) benchmark::DoNotOptimize(decodeFileText(octets));
}

void BM_Etape_Lignes(benchmark::State& state) {
    const std::string texte = Lines::join(genere(static_cast<int>(state.range(0))).script);
    for (auto _ : state) benchmark::DoNotOptimize(Lines::split(texte));
}

void BM_Etape_Listes(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ListesEntretien listes;
        LitScriptEntretien(jeu.script, listes);
        benchmark::DoNotOptimize(listes.IndexMotsCles.data());
    }
}

void BM_Etape_AutomateMotsCles(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    ListesEntretien listes;
    LitScriptEntretien(jeu.script, listes);
    for (auto _ : state) {
        IndexReponses index;
        index.Construit(listes.IndexMotsCles, listes.Questions.size());
        benchmark::DoNotOptimize(&index);
    }
}

void BM_Etape_AutomateScore(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    ListesEntretien listes;
    LitScriptEntretien(jeu.script, listes);
    for (auto _ : state) {
        MotsScore mots;
        mots.Construit(listes.MotsPositifs, listes.MotsNegatifs);
        benchmark::DoNotOptimize(&mots);
    }
}

// One answer; with lue set, the dialogue window's reading of its analysis
// after it too (the words found are put into the record only then).
void Reponses(benchmark::State& state, bool lue) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    HasardFixe hasard;
    VueMuette vue;
    OffreMuette offre;
    Entretien entretien(hasard, vue, offre);
    entretien.Prepare(jeu.script);
    entretien.Commence("Dupont", "Jean", "Monsieur", jeu.script);
    size_t i = 0;
    long long mots = 0, trouves = 0;
    for (auto _ : state) {
        // A fresh interview every 24 answers, as in real use: what an
        // interview keeps of its answers stays the size of one interview.
        if (++i % 24 == 0) {
            mots += entretien.TotalMots;
            entretien.Prepare(jeu.script);
        }
        entretien.NbReponses = 0;  // keeps the interview open
        entretien.Repond(jeu.reponses[i % jeu.reponses.size()]);
        if (lue) {
            const AnalyseReponse& analyse = entretien.analyses().back();
            trouves += static_cast<long long>(analyse.positifs.size() + analyse.negatifs.size());
        }
    }
    mots += entretien.TotalMots;
    state.counters["mots"] = static_cast<double>(mots) / static_cast<double>(state.iterations());
    if (lue)
        state.counters["trouves"] = static_cast<double>(trouves) / static_cast<double>(state.iterations());
}

void BM_Reponse(benchmark::State& state) { Reponses(state, false); }
void BM_ReponseAnalysee(benchmark::State& state) { Reponses(state, true); }

// The same answer by one substring search per keyword and per word, for comparison.
void BM_ReponseRecherchesSimples(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    ListesEntretien listes;
    LitScriptEntretien(jeu.script, listes);
    size_t i = 0;
    for (auto _ : state) {
        const std::string preparee = PrepareReponse(jeu.reponses[i++ % jeu.reponses.size()]);
        const std::string repliee = SansAccents(preparee);
        int trouvees = 0, score = 0;
        for (const auto& entree : listes.IndexMotsCles)
            if (Text::contains(repliee, std::string_view(entree).substr(0, entree.rfind(" -") + 1)))
                ++trouvees;
        for (const auto& mot : listes.MotsPositifs)
            if (Text::contains(preparee, mot)) score += 10;
        for (const auto& mot : listes.MotsNegatifs)
            if (Text::contains(preparee, mot)) score -= 10;
        benchmark::DoNotOptimize(trouvees);
        benchmark::DoNotOptimize(score);
    }
}

}  // namespace

// Sizes of the interview start: keywords, and 1 for a UTF-8 file.
void Tailles(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 10000, 100000}) b->Args({n, 0});
    for (int n : {10000, 100000}) b->Args({n, 1});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Commence)->Apply(Tailles);
BENCHMARK(BM_Etape_LectureFichier)->Apply(Tailles);
BENCHMARK(BM_Etape_Decodage)->Apply(Tailles);
BENCHMARK(BM_Etape_Lignes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Etape_Listes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Etape_AutomateMotsCles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Etape_AutomateScore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reponse)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReponseAnalysee)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReponseRecherchesSimples)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
