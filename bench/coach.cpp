// The coach's assessment of one answer with the lists shipped in data/coach/,
// as the dialogue window would make it after each answer: a short answer, a
// good one of about sixty words in the STAR shape, and a rambling one of about
// 300 words. The goal is at most 50 µs an answer, so that the interview stays
// instant. The coach keeps the stems it has taken, as it does over an
// interview, where answers and questions say the same words again. Building
// the coach (stemming every list entry) is measured apart: it is done once.
#include "coach/coach.h"

#include <benchmark/benchmark.h>

#include <filesystem>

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
    const Coach coach(Listes());
    for (auto _ : state) benchmark::DoNotOptimize(coach.evalue(kQuestion, reponse));
}

void BM_EvalueCourte(benchmark::State& state) { BM_Evalue(state, Cp1252::fromUtf8("Je ne sais pas.")); }
void BM_EvalueBonne(benchmark::State& state) { BM_Evalue(state, kBonne); }
void BM_EvalueLongue(benchmark::State& state) { BM_Evalue(state, Longue()); }

void BM_ConstruitCoach(benchmark::State& state) {
    const ListesCoach listes = Listes();
    for (auto _ : state) benchmark::DoNotOptimize(Coach(listes));
}

BENCHMARK(BM_EvalueCourte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvalueBonne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvalueLongue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruitCoach)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
