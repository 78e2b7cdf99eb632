// The recruiter script readers (interview and editor) on any file, and the
// editor's writer read back.

#include <cstdint>

#include "fuzz_check.h"
#include "interview/matcher.h"
#include "interview/plain_dialogue.h"
#include "interview/script.h"
#include "text/linelist.h"
#include "text/text.h"

namespace {

bool trimmed(const std::string& s) { return Text::trim(s) == s; }

// What a text of the editor becomes once written as "n - text" and read:
// the reader keeps 1024 characters after the hyphen, the blank included.
std::string afterRoundTrip(const std::string& text) {
    return text.size() <= 1023 ? text : Text::trim(std::string_view(text).substr(0, 1023));
}

void checkRoundTrip(const LineList& a, const LineList& b) {
    FUZZ_CHECK(a.size() == b.size());
    for (size_t i = 0; i < a.size(); ++i) FUZZ_CHECK(afterRoundTrip(a[i]) == b[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LineList script = Lines::split(fuzz::bytes(data, size));

    ListesEntretien listes;
    LitScriptEntretien(script, listes);
    for (const auto& q : listes.Questions) FUZZ_CHECK(q.size() > 20 && q.size() <= 1024 && trimmed(q));
    for (const LineList* l :
         {&listes.Intros, &listes.Conclusions, &listes.MotsPositifs, &listes.MotsNegatifs})
        for (const auto& t : *l) FUZZ_CHECK(t.size() <= 1024 && trimmed(t));
    for (const auto& entree : listes.IndexMotsCles) {
        // Every index entry designates one of the questions.
        const size_t reference = ReferenceIndex(entree);
        FUZZ_CHECK(reference >= 1 && reference <= listes.Questions.size());
        FUZZ_CHECK(entree.size() >= 4 && entree[0] == ' ' && entree[1] != ' ');
        FUZZ_CHECK(Text::lowerAscii(entree) == entree);
    }
    // Read in one pass, Dialogue gives what the checker's line reader finds.
    const plain::ListesDialogue attendu = plain::dialogue(script);
    FUZZ_CHECK(listes.Questions == attendu.questions);
    FUZZ_CHECK(listes.IndexMotsCles == attendu.index);

    const ScriptEdition edition = LitScriptEdition(script);
    const LineList ecrit = EcritScript(edition);
    const ScriptEdition relu = LitScriptEdition(ecrit);
    FUZZ_CHECK(relu.Qualite == edition.Qualite);
    checkRoundTrip(edition.Debuts, relu.Debuts);
    checkRoundTrip(edition.Corps, relu.Corps);
    checkRoundTrip(edition.Fins, relu.Fins);
    checkRoundTrip(edition.Positifs, relu.Positifs);
    checkRoundTrip(edition.Negatifs, relu.Negatifs);
    // Once written, a script is stable: writing what was read changes nothing.
    const LineList reecrit = EcritScript(relu);
    FUZZ_CHECK(EcritScript(LitScriptEdition(reecrit)) == reecrit);
    // Guidance goes with its entry through a write and a read, and never
    // changes what the interview reads.
    FUZZ_CHECK(LitScriptEdition(reecrit).Conseils == relu.Conseils);
    FUZZ_CHECK(relu.Conseils.empty() || relu.Conseils.size() == relu.Corps.size());
    ListesEntretien relues;
    LitScriptEntretien(reecrit, relues);
    ListesEntretien sansConseils;
    ScriptEdition sans = relu;
    sans.Conseils.clear();
    LitScriptEntretien(EcritScript(sans), sansConseils);
    FUZZ_CHECK(relues.Questions == sansConseils.Questions &&
               relues.IndexMotsCles == sansConseils.IndexMotsCles);
    // Written and read as a file, too.
    FUZZ_CHECK(Lines::split(Lines::join(reecrit)) == reecrit);
    return 0;
}
