// The coach's assessment of one answer with the lists shipped in data/coach/,
// as the dialogue window would make it after each answer: a short answer, a
// good one of about sixty words in the STAR shape, and a rambling one of about
// 300 words; then the graded answers of tests/coach/ (251 varied answers to
// varied questions) with the French dictionary, as the program assesses them,
// the dictionary's analyses kept ("warm") or made for every new word ("cold").
// The goal is at most 100 µs an answer warm, so that the interview stays
// instant, and 20,000 answers (1,000 kept interviews) assessed again in under 10 s. The coach keeps the stems
// it has taken, as it does over an interview, where answers and questions say the same words again. Building
// the coach (stemming every list entry) is measured apart: it is done once.
#include "coach/coach.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "text/cp1252.h"
#include "text/textfile.h"

namespace {

ListesCoach Listes() {
    return LitListes([](const std::string& fichier) -> std::optional<LineList> {
        return TextFile::readLines((std::filesystem::path(VOCAREL_SOURCE_DATA) / fichier).string());
    });
}

const std::string kQuestion =
    Cp1252::fromUtf8("Racontez-moi une négociation difficile que vous avez menée jusqu'au bout.");

const std::string kBonne = Cp1252::fromUtf8(
    "L'an dernier, un client industriel voulait réduire notre prix de 15 % sous peine de partir chez un "
    "concurrent. J'ai analysé ses volumes sur trois ans, puis j'ai proposé un contrat de deux ans avec une "
    "remise "
    "de 5 % en échange d'un engagement sur les quantités. J'ai mené quatre réunions avec son acheteur. Au "
    "final, "
    "nous avons gardé le client et le chiffre d'affaires a augmenté de 8 % sur ce compte.");

std::string Longue() {
    std::string texte;
    for (int i = 0; i < 5; ++i)
        texte += Cp1252::fromUtf8(
            "Euh, du coup, en fait, je pense que peut-être on a un peu travaillé ensemble sur ce boulot, "
            "genre "
            "pendant six mois, et j'ai pas vraiment été motivé mais bon voilà, je ne lâche jamais rien et "
            "nous "
            "avons réduit les délais de 30 % grâce au planning que j'ai organisé avec mon responsable. ");
    return texte;
}

void BM_Evalue(benchmark::State& state, const std::string& reponse) {
    static const std::shared_ptr<const Lexique> lexique = Lexique::ChargeSysteme();
    const Coach coach(Listes(), lexique);
    for (auto _ : state) benchmark::DoNotOptimize(coach.evalue(kQuestion, reponse));
}

void BM_EvalueCourte(benchmark::State& state) { BM_Evalue(state, Cp1252::fromUtf8("Je ne sais pas.")); }
void BM_EvalueBonne(benchmark::State& state) { BM_Evalue(state, kBonne); }
void BM_EvalueLongue(benchmark::State& state) { BM_Evalue(state, Longue()); }

void BM_ConstruitCoach(benchmark::State& state) {
    const ListesCoach listes = Listes();
    for (auto _ : state) benchmark::DoNotOptimize(Coach(listes));
}

// The question and answer of each line of the graded sets (band, kind, question, answer).
std::vector<std::pair<std::string, std::string>> Graduees() {
    std::vector<std::pair<std::string, std::string>> v;
    for (const char* nom : {"juge-avant.tsv", "juge-apres.tsv"}) {
        const LineList lignes =
            TextFile::readLines((std::filesystem::path(VOCAREL_COACH_TESTS) / nom).string());
        for (size_t i = 1; i < lignes.size(); ++i) {
            const std::string& l = lignes[i];
            const size_t a = l.find('\t'), b = l.find('\t', a + 1), c = l.find('\t', b + 1);
            if (c != std::string::npos) v.emplace_back(l.substr(b + 1, c - b - 1), l.substr(c + 1));
        }
    }
    return v;
}

// Per answer: the time of one pass over all of them, divided by their number.
void BM_EvalueGraduees(benchmark::State& state) {
    static const std::shared_ptr<const Lexique> lexique = Lexique::ChargeSysteme();
    const auto reponses = Graduees();
    const Coach coach(Listes(), lexique);
    for (const auto& [q, r] : reponses) benchmark::DoNotOptimize(coach.evalue(q, r));  // warm
    for (auto _ : state)
        for (const auto& [q, r] : reponses) benchmark::DoNotOptimize(coach.evalue(q, r));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reponses.size()));
}

// Each pass with a dictionary loaded afresh (its load outside the timing): every word analysed once.
void BM_EvalueGradueesFroid(benchmark::State& state) {
    const auto reponses = Graduees();
    const ListesCoach listes = Listes();
    for (auto _ : state) {
        state.PauseTiming();
        const Coach coach(listes, std::shared_ptr<const Lexique>(Lexique::ChargeSysteme()));
        state.ResumeTiming();
        for (const auto& [q, r] : reponses) benchmark::DoNotOptimize(coach.evalue(q, r));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reponses.size()));
}

BENCHMARK(BM_EvalueGraduees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvalueGradueesFroid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EvalueCourte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvalueBonne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvalueLongue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruitCoach)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
