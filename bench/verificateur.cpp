// Checking a script against reading it for an interview (the lists, then the
// matchers' automata, as an interview's start does), on generated scripts of
// 1,000 to 100,000 keywords with as many Positif and as many Négatif words.
#include "editor/verificateur.h"

#include <benchmark/benchmark.h>

#include <random>

#include "interview/entretien.h"
#include "interview/muted.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

class HasardFixe : public Hasard {
public:
    int Tirage(int) override { return 0; }
};

// Pronounceable words of 4 to 12 letters, a few with accents; five keywords
// an entry, each entry with its own question. Written by hand, such a script
// has few findings: with `distincts`, every word is made unique by a suffix
// spelling its rank; without, the random words meet again and again, and
// thousands of findings are written.
LineList genere(int n, bool distincts) {
    std::mt19937 alea(static_cast<unsigned>(n));
    static const char* syllabes[] = {"ba", "ce", "di", "fo", "gu",  "la",  "me",  "ni",    "po", "ru",
                                     "sa", "te", "vi", "zo", "tra", "pro", "con", "\xE9t", "qu", "an"};
    int rang = 0;
    auto mot = [&] {
        std::string m;
        for (int s = std::uniform_int_distribution<int>(2, 6)(alea); s > 0; --s)
            m += syllabes[std::uniform_int_distribution<int>(0, 19)(alea)];
        if (distincts)
            for (int r = rang++; r > 0; r /= 20) m += syllabes[r % 20];
        return m;
    };
    LineList s{"Directeur commercial", "0 - Bonjour [TITRE], asseyez-vous.", "1 - Entrez, [TITRE].", "\\*"};
    for (int e = 0; e * 5 < n; ++e) {
        std::string cles;
        for (int k = 0; k < 5 && e * 5 + k < n; ++k) cles += (k ? "," : "") + mot();
        s.push_back(Text::toString(e) + " - " + cles + "/Que pouvez-vous me dire sur le sujet " +
                    Text::toString(e) + " ?");
    }
    s.insert(s.end(), {"\\*", "0 - Nous vous rappellerons.", "\\*"});
    for (int liste = 0; liste < 2; ++liste) {
        for (int i = 0; i < n; ++i) s.push_back(Text::toString(i) + " - " + mot());
        s.push_back("\\*");
    }
    return s;
}

void BM_LectureEntretien(benchmark::State& state) {
    const LineList script = genere(static_cast<int>(state.range(0)), state.range(1) != 0);
    HasardFixe hasard;
    VueMuette vue;
    OffreMuette offre;
    for (auto _ : state) {
        Entretien entretien(hasard, vue, offre);
        entretien.Prepare(script);
        entretien.Commence("Dupont", "Jean", "Monsieur", script);
        benchmark::DoNotOptimize(entretien.listes().IndexMotsCles.data());
    }
}

void BM_Verification(benchmark::State& state) {
    const LineList script = genere(static_cast<int>(state.range(0)), state.range(1) != 0);
    const MotsCourants courants(TextFile::readLines(VOCAREL_SOURCE_DATA "/mots-courants.txt"));
    size_t constats = 0;
    for (auto _ : state) {
        const auto trouves = VerifieScript(script, courants);
        constats = trouves.size();
        benchmark::DoNotOptimize(trouves.data());
    }
    state.counters["constats"] = static_cast<double>(constats);
}

}  // namespace

// Arguments: keywords, then 1 for distinct words, 0 for words that meet again.
BENCHMARK(BM_LectureEntretien)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"mots", "distincts"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verification)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"mots", "distincts"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
