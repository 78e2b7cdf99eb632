// Reading a help file, and what the help window asks of it at once (the
// keyword list for an empty and a typed key), for files of 1,000 to 40,000
// topics shaped like the real one: a title, a context number, two keywords,
// a few paragraphs with links to other topics.
#include "help/helpfile.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "text/textfile.h"

namespace {

LineList helpLines(int topics) {
    LineList lines = {"; Aide g\xE9n\xE9r\xE9\x65 pour le banc d'essai", ""};
    for (int t = 0; t < topics; ++t) {
        const std::string id = "sujet-" + std::to_string(t);
        lines.push_back("@sujet " + id);
        lines.push_back("@titre Le sujet num\xE9ro " + std::to_string(t));
        lines.push_back("@contexte " + std::to_string(t + 1));
        lines.push_back("@index mot " + std::to_string(t));
        lines.push_back("@index \xC9tape " + std::to_string(t % 97) + " du sujet " + std::to_string(t));
        lines.push_back("Un paragraphe qui parle du sujet et renvoie au [[sujet-" +
                        std::to_string((t * 7) % topics) + "]] puis au [[sujet-" +
                        std::to_string((t + 1) % topics) + "|suivant]].");
        lines.push_back("");
        lines.push_back("- un point de liste");
        lines.push_back("   un exemple tel quel");
        lines.push_back("");
    }
    return lines;
}

void BM_ParseHelpFile(benchmark::State& state) {
    const LineList lines = helpLines(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(parseHelpFile(lines));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseHelpFile)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// What each help command does first: the file read from disk, decoded and parsed.
void BM_LoadHelpFile(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vocarel-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/Vocarel.hlp";
    TextFile::writeLines(path, helpLines(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(loadHelpFile(path));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadHelpFile)->Arg(40000)->Unit(benchmark::kMillisecond);

// The keyword list as the window fills it: every entry, then a typed key.
void BM_HelpSearch(benchmark::State& state) {
    const HelpFile file = parseHelpFile(helpLines(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.search(""));
        benchmark::DoNotOptimize(file.search("\xE9tape 4"));
    }
}
BENCHMARK(BM_HelpSearch)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The lookups the window makes for each keyword shared by several topics.
void BM_HelpTopicLookup(benchmark::State& state) {
    const HelpFile file = parseHelpFile(helpLines(static_cast<int>(state.range(0))));
    const auto index = file.index();
    for (auto _ : state)
        for (const auto& entry : index) benchmark::DoNotOptimize(file.topic(entry.Sujet));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(index.size()));
}
BENCHMARK(BM_HelpTopicLookup)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
