// Answer preparation and the two automata against plain substring searches,
// on keyword indexes, word lists and answers taken from the input.
//
// Input: first byte = number of questions (mod 8); then lines: the first is
// the typed answer, "+word" a Positif word, "-word" a Négatif word, anything
// else a keyword index entry.

#include <cstdint>
#include <utility>

#include "fuzz_check.h"
#include "interview/answer.h"
#include "interview/matcher.h"
#include "interview/plain_rules.h"
#include "text/text.h"

namespace {

int motsPlain(std::string_view text) {
    int n = 0;
    bool dansMot = false;
    for (char c : text) {
        if (c != ' ' && !dansMot) ++n;
        dansMot = c != ' ';
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t nbQuestions = data[0] % 8;
    const auto lignes = fuzz::pieces(fuzz::bytes(data + 1, size - 1));
    const std::string& tapee = lignes[0];
    LineList index, positifs, negatifs;
    for (size_t i = 1; i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        if (!l.empty() && l[0] == '+')
            positifs.push_back(l.substr(1));
        else if (!l.empty() && l[0] == '-')
            negatifs.push_back(l.substr(1));
        else
            index.push_back(l);
    }

    const std::string preparee = PrepareReponse(tapee);
    FUZZ_CHECK(preparee.size() >= 2 && preparee.front() == ' ' && preparee.back() == ' ');
    FUZZ_CHECK(Text::lowerAscii(preparee) == preparee);
    FUZZ_CHECK(SignesEnBlancs(preparee) == preparee);
    FUZZ_CHECK(preparee.size() <= tapee.size() + 2);
    FUZZ_CHECK(CompteMots(preparee) == motsPlain(preparee));
    const std::string repliee = SansAccents(preparee);
    FUZZ_CHECK(repliee.size() == preparee.size() && SansAccents(repliee) == repliee);

    IndexReponses automate;
    automate.Construit(index, nbQuestions);
    std::vector<std::pair<int, int>> trouvees;
    for (const auto& o : automate.Cherche(repliee)) trouvees.emplace_back(o.entree, o.question);
    FUZZ_CHECK(trouvees == plain::cles(index, nbQuestions, repliee));
    // Asked twice, the automaton answers the same (it stamps what it reported).
    std::vector<std::pair<int, int>> encore;
    for (const auto& o : automate.Cherche(repliee)) encore.emplace_back(o.entree, o.question);
    FUZZ_CHECK(encore == trouvees);

    MotsScore mots;
    mots.Construit(positifs, negatifs);
    const MotsScore::Compte compte = mots.Cherche(preparee);
    FUZZ_CHECK(compte.positifs == plain::compte(positifs, preparee));
    FUZZ_CHECK(compte.negatifs == plain::compte(negatifs, preparee));
    return 0;
}
