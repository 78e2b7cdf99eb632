// What the history file gives back to the core: the JSON lists of an answer's
// analysis and the dates, an ended interview in JSON, the coach's assessment
// of an answer and an interview's points per criterion, read from any bytes;
// what the program writes of them reads back the same.

#include <cstdint>

#include "coach/evaluationjson.h"
#include "fuzz_check.h"
#include "history/resumecoach.h"
#include "interview/dateheure.h"
#include "interview/entretienjson.h"
#include "text/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view texte = fuzz::bytes(data, size);
    (void)Json::parse(texte);

    const auto mots = LitJsonMots(texte);
    FUZZ_CHECK(LitJsonMots(JsonMots(mots)) == mots);
    const auto textes = LitJsonTextes(texte);
    FUZZ_CHECK(LitJsonTextes(JsonTextes(textes)) == textes);
    // Every byte of a Windows-1252 text survives the trip through JSON.
    const std::string brut(texte);
    FUZZ_CHECK(LitJsonTextes(JsonTextes({brut})) == std::vector<std::string>{brut});

    if (const auto entretien = LitJsonEntretien(texte))
        FUZZ_CHECK(LitJsonEntretien(JsonEntretien(*entretien)) == entretien);

    if (const auto evaluation = LitEvaluationJson(texte))
        FUZZ_CHECK(LitEvaluationJson(EvaluationJson(*evaluation)) == evaluation);
    const auto criteres = LitJsonCriteres(texte);
    FUZZ_CHECK(LitJsonCriteres(JsonCriteres(criteres)) == criteres);

    if (const auto date = LitDateIso(texte)) {
        FUZZ_CHECK(date->valide());
        FUZZ_CHECK(LitDateIso(TexteIso(*date)) == date);
    }
    return 0;
}
