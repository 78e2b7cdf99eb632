#include <gtest/gtest.h>

#include <filesystem>

#include "coach/coach_fixture.h"
#include "interview/script.h"

// Every strong answer the shipped scripts give as an example must be judged
// strong by the coach, for its own question and with its guidance: a coach
// that marks the program's own examples down teaches the wrong thing.

namespace {

std::vector<std::filesystem::path> ScriptsDuDepot() {
    const std::filesystem::path data(VOCAREL_SOURCE_DATA);
    std::vector<std::filesystem::path> v{data / "Recrut.scp"};
    for (const auto& f : std::filesystem::directory_iterator(data / "scripts"))
        if (f.path().extension() == ".scp") v.push_back(f.path());
    return v;
}

TEST(ReponsesFortes, EveryShippedExampleScoresAtLeastEighty) {
    size_t exemples = 0;
    for (const auto& chemin : ScriptsDuDepot()) {
        const ScriptEdition s = LitScriptEdition(TextFile::readLines(chemin.string()));
        for (size_t k = 0; k < s.Corps.size() && k < s.Conseils.size(); ++k) {
            const ConseilQuestion& conseil = s.Conseils[k];
            if (conseil.exemple.empty()) continue;
            ++exemples;
            const std::string question = LitLigneDialogue(s.Corps[k]).phrase;
            const Evaluation e = CoachDuDepot().evalue(question, conseil.exemple, conseil.cherche);
            std::string detail;
            for (const auto& c : e.criteres)
                detail += c.id + " " + std::to_string(c.points) + "/" + std::to_string(c.max) + " ";
            EXPECT_GE(e.note, 80) << chemin.filename() << " #" << k << ": " << Cp1252::toUtf8(question)
                                  << "\n  " << detail << "\n  " << Cp1252::toUtf8(conseil.exemple);
        }
    }
    EXPECT_GE(exemples, 20u);
}

}  // namespace
