/*
 * Cuts a Windows-1252 answer into words in one pass, numbering sentences and clauses as it goes.
 * Decoupe reads either a number through finDeNombre or a run of letters, then folds and stems it
 * through the Racineur; racineSansAccent adds a second stem for unaccented spellings. The counters
 * advance only after a word has taken the current number, so repeated punctuation leaves no gaps.
 */
#include "coach/decoupage.h"

#include "coach/racineur.h"
#include "text/letters.h"

namespace {

// One byte is one character: bytes from 0xC0 up are letters except two, and a few below it are
// too. Apostrophes and hyphens are not letters, so they split words.
bool estLettre(unsigned char b) {
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    return b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

bool estChiffre(unsigned char b) { return b >= '0' && b <= '9'; }

bool finDePhrase(unsigned char b) {
    return b == '.' || b == '!' || b == '?' || b == 0x85 || b == '\n' || b == '\r';
}

bool finDeProposition(unsigned char b) {
    return b == ',' || b == ';' || b == ':' || b == '(' || b == ')' || b == 0xAB || b == 0xBB || b == '"';
}

// Past the end it gives 0, which no test accepts, so lookaheads like i + 4 stay in bounds.
unsigned char octet(std::string_view t, size_t i) {
    return i < t.size() ? static_cast<unsigned char>(t[i]) : 0;
}

// The end of the number that starts at i: digits, with a decimal comma or point
// and groups of three digits after a space ("1 500", "12,5").
size_t finDeNombre(std::string_view t, size_t i) {
    // For "1 500 euros", the digits stop at 1. A space followed by exactly three digits moves i to
    // 5, where the number ends. For "1 5000" the number ends at 1.
    while (true) {
        while (estChiffre(octet(t, i))) ++i;
        const unsigned char c = octet(t, i);
        if ((c == ',' || c == '.') && estChiffre(octet(t, i + 1))) {
            ++i;
            continue;
        }
        if ((c == ' ' || c == 0xA0) && estChiffre(octet(t, i + 1)) && estChiffre(octet(t, i + 2)) &&
            estChiffre(octet(t, i + 3)) && !estChiffre(octet(t, i + 4))) {
            i += 4;
            continue;
        }
        return i;
    }
}

// The apostrophe must follow at once and the folded word must be listed, so the "l" of "l'équipe"
// qualifies.
bool elision(const std::string& plie, unsigned char suivant) {
    if (suivant != '\'' && suivant != 0x92) return false;
    for (const char* e :
         {"l", "j", "d", "n", "s", "c", "m", "t", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu"})
        if (plie == e) return true;
    return false;
}

bool accentue(std::string_view mot) {
    for (char c : mot)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// "negociee" typed for "négociée": the stem of the word with the é it lacks.
std::string racineSansAccent(const std::string& plie, const Racineur& racineur) {
    // Longer endings are tried first, with at least three letters before the ending. "negociee"
    // matches "ee" at 6 and is stemmed as "negociée"; "tes" matches nothing, which gives an empty
    // stem.
    size_t e = std::string::npos;
    for (const char* fin : {"ees", "ee", "es", "e"}) {
        const std::string_view f(fin);
        if (plie.size() >= f.size() + 3 && plie.ends_with(f)) {
            e = plie.size() - f.size();
            break;
        }
    }
    if (e == std::string::npos) return {};
    std::string variante = plie;
    variante[e] = '\xE9';
    return racineur.racine(variante);
}

}  // namespace

std::vector<Mot> Decoupe(std::string_view texte, const Racineur& racineur) {
    std::vector<Mot> mots;
    mots.reserve(texte.size() / 4 + 1);  // French words average about five letters and a blank
    int phrase = 0, proposition = 0;
    size_t debutPhrase = 0;  // first word of the current sentence
    // Marks the words since the last sentence end as questions or not. After "?!" or blank lines,
    // the current sentence has no word yet, so no number is added.
    auto finirPhrase = [&](bool question) {
        for (size_t k = debutPhrase; k < mots.size(); ++k) mots[k].interrogatif = question;
        debutPhrase = mots.size();
        if (!mots.empty() && mots.back().phrase == phrase) ++phrase, ++proposition;
    };
    for (size_t i = 0; i < texte.size();) {
        const unsigned char b = octet(texte, i);
        if (!estLettre(b) && !estChiffre(b)) {
            if (finDePhrase(b))
                finirPhrase(b == '?');
            else if (finDeProposition(b) && !mots.empty() && mots.back().proposition == proposition)
                ++proposition;
            ++i;
            continue;
        }
        Mot m;
        m.debut = i;
        if (estChiffre(b)) {
            i = finDeNombre(texte, i);
            m.chiffre = true;
        } else {
            while (estLettre(octet(texte, i))) ++i;
        }
        m.longueur = i - m.debut;
        const std::string_view brut = texte.substr(m.debut, m.longueur);
        m.plie = Letters::fold(brut);
        m.elide = !m.chiffre && elision(m.plie, octet(texte, i));
        // "mais" opens a new clause that it belongs to, unless a comma just opened one.
        if (m.plie == "mais" && !mots.empty() && mots.back().proposition == proposition) ++proposition;
        if (!m.chiffre) {
            m.racine = racineur.racine(brut);
            // An accented spelling needs no alternate stem. A second stem equal to the first is
            // dropped, so racine2 stays empty as Mot promises.
            if (!accentue(brut)) {
                m.racine2 = racineSansAccent(m.plie, racineur);
                if (m.racine2 == m.racine) m.racine2.clear();
            }
        } else {
            m.racine = m.plie;
        }
        m.phrase = phrase;
        m.proposition = proposition;
        mots.push_back(std::move(m));
    }
    // Closes the last sentence when the text ends without punctuation; that sentence is not a
    // question.
    finirPhrase(false);
    return mots;
}
