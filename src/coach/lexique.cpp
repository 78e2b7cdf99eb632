/*
 * Wraps a Hunspell French dictionary for code that works in Windows-1252: words go to Hunspell in
 * UTF-8 and its answers are converted back. analyse turns Hunspell's morphological readings into
 * an AnalyseMot, with natures as bits, verb and noun lemmas, and whether the word is known. connu
 * checks spelling and also accepts a word typed without its accents. Both cache by the word as
 * typed, under one mutex, and empty a cache entirely once it holds kGardes entries; ajoute adds a
 * word to Hunspell and drops its cached entries.
 */
#include "coach/lexique.h"

#include <filesystem>
#include <hunspell/hunspell.hxx>

#include "text/cp1252.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// A plain substring test, so a tag such as "po:v1" also matches any longer tag that starts with
// it.
bool contient(std::string_view analyse, std::string_view etiquette) {
    return analyse.find(etiquette) != std::string_view::npos;
}

// "st:ranger" in " st:ranger po:v1__t_q_zz po:ppas ...".
std::string champ(std::string_view analyse, std::string_view nom) {
    // Takes the first occurrence of the field name and reads up to the next space or the end; a
    // missing field gives an empty string.
    const size_t debut = analyse.find(nom);
    if (debut == std::string_view::npos) return {};
    const size_t d = debut + nom.size();
    const size_t fin = analyse.find(' ', d);
    return std::string(analyse.substr(d, fin == std::string_view::npos ? std::string_view::npos : fin - d));
}

std::string plie(const std::string& utf8) { return Letters::fold(Cp1252::fromUtf8(utf8)); }

// One reading of the dictionary ("po:" tags) added to the word's natures.
void lis(std::string_view a, AnalyseMot& m) {
    using namespace Nature;
    const std::string lemme = plie(champ(a, "st:"));
    const bool verbe =
        contient(a, "po:v0") || contient(a, "po:v1") || contient(a, "po:v2") || contient(a, "po:v3");
    // A reading with a verb tag adds only verb natures and returns. A word with both verb and noun
    // readings still gets both kinds of nature across its readings.
    if (verbe) {
        // The first verb reading's lemma is kept; later readings only add natures.
        if (m.lemmeVerbe.empty()) m.lemmeVerbe = lemme;
        if (contient(a, "po:infi")) m.natures |= Infinitif;
        if (contient(a, "po:ppas")) m.natures |= Participe;
        for (const char* temps :
             {"po:ipre", "po:iimp", "po:ipsi", "po:ifut", "po:cond", "po:spre", "po:simp", "po:impe"})
            if (contient(a, temps)) m.natures |= VerbeConjugue;
        if (contient(a, "po:iimp")) m.natures |= Imparfait;
        if (contient(a, "po:ipre")) m.natures |= Present;
        if (contient(a, "po:1sg")) m.natures |= PremierePersonne;
        return;
    }
    if (contient(a, "po:nom")) m.natures |= Nom;
    if (contient(a, "po:npr") || contient(a, "po:prn") || contient(a, "po:patr")) m.natures |= NomPropre;
    if (contient(a, "po:adj")) m.natures |= Adjectif;
    // lemmeNom comes from the first reading after which the word has a noun or adjective nature.
    if ((m.natures & (Nom | Adjectif)) && m.lemmeNom.empty()) m.lemmeNom = lemme;
    if (contient(a, "po:adv")) m.natures |= Adverbe;
    if (contient(a, "po:det")) m.natures |= Determinant;
    if (contient(a, "po:pro")) m.natures |= Pronom;
    if (contient(a, "po:prep")) m.natures |= Preposition;
    if (contient(a, "po:cj")) m.natures |= Conjonction;
    if (contient(a, "po:nb")) m.natures |= Nombre;
}

}  // namespace

Lexique::Lexique(std::unique_ptr<Hunspell> h) : hunspell_(std::move(h)) {}
Lexique::~Lexique() = default;

// Returns null when either file is missing or the dictionary rejects "maison". Passing e makes a
// filesystem error give false rather than throw.
std::unique_ptr<Lexique> Lexique::Charge(const std::string& aff, const std::string& dic) {
    std::error_code e;
    if (!std::filesystem::is_regular_file(aff, e) || !std::filesystem::is_regular_file(dic, e))
        return nullptr;
    auto h = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    if (!h->spell(std::string("maison"))) return nullptr;  // not a French dictionary, or unreadable
    return std::unique_ptr<Lexique>(new Lexique(std::move(h)));
}

std::unique_ptr<Lexique> Lexique::ChargeSysteme() {
    // Tries the two system paths in order and keeps the first that loads.
    for (const char* base : {"/usr/share/hunspell/fr_FR", "/usr/share/hunspell/fr"})
        if (auto l = Charge(std::string(base) + ".aff", std::string(base) + ".dic")) return l;
    return nullptr;
}

AnalyseMot Lexique::calcule(const std::string& utf8) const {
    AnalyseMot m;
    for (const auto& a : hunspell_->analyze(utf8)) lis(a, m);
    // When no reading is found and the word starts with an ASCII capital, it is retried
    // lowercased, so a capitalised sentence start still gets analysed; an accented capital is not
    // retried.
    if (m.natures == 0 && !utf8.empty() && utf8[0] >= 'A' && utf8[0] <= 'Z') {
        std::string minuscule = utf8;
        minuscule[0] = static_cast<char>(minuscule[0] - 'A' + 'a');
        for (const auto& a : hunspell_->analyze(minuscule)) lis(a, m);
    }
    // A word is known when it has a reading or Hunspell accepts its spelling.
    m.connu = m.natures != 0 || hunspell_->spell(utf8);
    return m;
}

AnalyseMot Lexique::analyse(std::string_view mot) const {
    // Each public method locks verrou_ before touching the caches or Hunspell.
    std::lock_guard garde(verrou_);
    const std::string cle(mot);
    if (auto it = analyses_.find(cle); it != analyses_.end()) return it->second;
    // A full cache is emptied entirely, not trimmed by one entry. The result is then computed and
    // stored under the Windows-1252 text.
    if (analyses_.size() >= kGardes) analyses_.clear();
    return analyses_.emplace(cle, calcule(Cp1252::toUtf8(mot))).first->second;
}

// The dictionary's suggestions put accents back first (its MAP lines): a
// suggestion that folds to the word is the word typed without its accents.
bool Lexique::connuSansAccents(const std::string& utf8) const {
    const std::string pli = plie(utf8);
    if (pli != Letters::fold(Text::lowerAscii(Cp1252::fromUtf8(utf8)))) return false;
    // Any suggestion that folds to the same text as the word makes it known.
    for (const auto& s : hunspell_->suggest(utf8))
        if (plie(s) == pli) return true;
    return false;
}

bool Lexique::connu(std::string_view mot) const {
    std::lock_guard garde(verrou_);
    const std::string cle(mot);
    if (auto it = orthographe_.find(cle); it != orthographe_.end()) return it->second;
    if (orthographe_.size() >= kGardes) orthographe_.clear();
    const std::string utf8 = Cp1252::toUtf8(mot);
    // The result is cached either way, so a misspelled word is not checked twice.
    const bool ok = hunspell_->spell(utf8) || connuSansAccents(utf8);
    return orthographe_.emplace(cle, ok).first->second;
}

std::vector<std::string> Lexique::suggestions(std::string_view mot) const {
    std::lock_guard garde(verrou_);
    std::vector<std::string> v;
    for (const auto& s : hunspell_->suggest(Cp1252::toUtf8(mot))) v.push_back(Cp1252::fromUtf8(s));
    return v;
}

void Lexique::ajoute(std::string_view mot) {
    std::lock_guard garde(verrou_);
    // Adds the word to Hunspell and erases its cached entries, so the next connu or analyse
    // recomputes them.
    hunspell_->add(Cp1252::toUtf8(mot));
    orthographe_.erase(std::string(mot));
    analyses_.erase(std::string(mot));
}
