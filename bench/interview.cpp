// Interview start (script reading and the matchers' automata) and one answer
// (reply, score and its analysis), on generated scripts of growing size.
#include <benchmark/benchmark.h>

#include <random>

#include "interview/answer.h"
#include "interview/engine.h"
#include "interview/muted.h"
#include "text/text.h"

namespace {

class HasardFixe : public Hasard {
public:
    int Tirage(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

private:
    std::mt19937 alea_{12345};
};

class Generateur {
public:
    explicit Generateur(unsigned graine) : alea_(graine) {}

    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

    // Pronounceable words of 4 to 12 letters, a few with accents.
    std::string mot() {
        static const char* syllabes[] = {"ba", "ce", "di", "fo", "gu",  "la",  "me",  "ni",    "po", "ru",
                                         "sa", "te", "vi", "zo", "tra", "pro", "con", "\xE9t", "qu", "an"};
        std::string m;
        for (int n = entier(2, 6); n > 0; --n) m += syllabes[entier(0, 19)];
        return m;
    }

private:
    std::mt19937 alea_;
};

struct Jeu {
    LineList script;
    std::vector<std::string> reponses;
};

// n Dialogue keywords (five per entry), n Positif and n Négatif words, and
// answers of about 30 words holding a few keywords and scoring words.
Jeu genere(int n) {
    Generateur g(static_cast<unsigned>(n));
    Jeu jeu;
    std::vector<std::string> motsCles, motsScore, courants;
    for (int i = 0; i < 200; ++i) courants.push_back(g.mot());
    LineList& s = jeu.script;
    s = {"Directeur commercial", "0 - Bonjour [TITRE], asseyez-vous.", "1 - Entrez, [TITRE].", "\\*"};
    for (int e = 0; e * 5 < n; ++e) {
        std::string cles;
        for (int k = 0; k < 5 && e * 5 + k < n; ++k) {
            motsCles.push_back(g.mot());
            cles += (k ? "," : "") + motsCles.back();
        }
        s.push_back(Text::toString(e) + " - " + cles + "/Que pouvez-vous me dire sur le sujet " +
                    Text::toString(e) + " ?");
    }
    s.insert(s.end(), {"\\*", "0 - Nous vous rappellerons.", "\\*"});
    for (int i = 0; i < n; ++i) {
        motsScore.push_back(g.mot());
        s.push_back(Text::toString(i) + " - " + motsScore.back());
    }
    s.push_back("\\*");
    for (int i = 0; i < n; ++i) {
        motsScore.push_back(g.mot());
        s.push_back(Text::toString(i) + " - " + motsScore.back());
    }
    s.push_back("\\*");

    for (int r = 0; r < 64; ++r) {
        std::string reponse;
        for (int m = 0; m < 30; ++m) {
            const int choix = g.entier(0, 9);
            const auto& source = choix == 0 ? motsCles : choix == 1 ? motsScore : courants;
            reponse += (m ? (g.entier(0, 7) == 0 ? ", " : " ") : "") +
                       source[static_cast<size_t>(g.entier(0, static_cast<int>(source.size()) - 1))];
        }
        jeu.reponses.push_back(reponse + ".");
    }
    return jeu;
}

void BM_Commence(benchmark::State& state) {
    const Jeu jeu = genere(static_cast<int>(state.range(0)));
    HasardFixe hasard;
    VueMuette vue;
    OffreMuette offre;
    for (auto _ : state) {
        Entretien entretien(hasard, vue, offre);
        entretien.Prepare(jeu.script);
        entretien.Commence("Dupont", "Jean", "Monsieur", jeu.script);
        benchmark::DoNotOptimize(entretien.listes().IndexMotsCles.data());
    }
    state.counters["lignes"] = static_cast<double>(jeu.script.size());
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

BENCHMARK(BM_Commence)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reponse)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReponseAnalysee)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReponseRecherchesSimples)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
