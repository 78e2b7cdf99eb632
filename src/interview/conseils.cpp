/*
 * Reads and writes the guidance section that follows a script's fifth marker. TrouveConseils
 * locates it from the section plan, and LitEntreeConseil splits one line. LitDialogueConseils
 * pairs each line with the first Dialogue entry bearing its number, giving one guidance per entry.
 * LitConseils and ConseilsParQuestion offer that result by entry and by question text.
 */
#include "interview/conseils.h"

#include "text/text.h"

namespace {

constexpr std::string_view kMarqueur = "\\*";
constexpr size_t kDialogue = 1;

// A part of a guidance line: trimmed, cut at kLongueurTexte.
std::string Partie(std::string_view texte, bool& coupe) {
    // The cut comes before trimming, and coupe is only ever set, so one cut part flags the whole
    // line. Extra length made only of blanks does not count as a cut.
    const std::string_view garde = Text::trimView(texte.substr(0, kLongueurTexte));
    coupe = coupe || Text::trimView(texte).size() > garde.size();
    return std::string(garde);
}

// Line breaks would start lines the reader takes for entries of their own,
// and a "/" in the first text would part the two texts in another place.
std::string SurUneLigne(std::string texte, bool premier) {
    for (char& c : texte) {
        if (c == '\r' || c == '\n') c = ' ';
        // Only the first text loses its slashes, because the reader parts the texts at the first
        // slash.
        if (premier && c == '/') c = '-';
    }
    return texte;
}

// The first Dialogue entry bearing each number.
std::unordered_map<std::string, size_t> EntreesParNumero(const std::vector<LigneDialogue>& dialogue) {
    std::unordered_map<std::string, size_t> entrees;
    // Entries without a number are skipped, and try_emplace keeps the earliest entry for a
    // repeated number.
    for (size_t k = 0; k < dialogue.size(); ++k)
        if (!dialogue[k].numero.empty()) entrees.try_emplace(dialogue[k].numero, k);
    return entrees;
}

}  // namespace

EntreeConseil LitEntreeConseil(std::string_view ligne) {
    EntreeConseil lu;
    lu.numero = NumeroEntree(ligne);
    const size_t tiret = ligne.find('-');
    if (tiret == std::string_view::npos) return lu;
    const std::string_view texte = ligne.substr(tiret + 1);
    const size_t barre = texte.find('/');
    lu.barre = barre != std::string_view::npos;
    if (!lu.barre) return lu;
    lu.conseil.cherche = Partie(texte.substr(0, barre), lu.coupe);
    lu.conseil.exemple = Partie(texte.substr(barre + 1), lu.coupe);
    return lu;
}

PlanConseils TrouveConseils(const LineList& script, const PlanSections& plan) {
    PlanConseils conseils;
    conseils.debut = conseils.suite = plan.suite;
    // The section can only follow a closed fifth section. Otherwise, or at the script's end, it is
    // absent, and debut and suite stay on plan.suite.
    if (!plan.fermee[4] || plan.suite >= script.size()) return conseils;
    const EntreeConseil premiere = LitEntreeConseil(script[plan.suite]);
    // The first line alone decides whether a section exists: it needs a number and a slash.
    if (premiere.numero.empty() || !premiere.barre) return conseils;
    conseils.presente = true;
    size_t ligne = plan.suite;
    while (ligne < script.size() && script[ligne] != kMarqueur) ++ligne;
    conseils.nombre = ligne - plan.suite;
    conseils.fermee = ligne < script.size();
    conseils.suite = conseils.fermee ? ligne + 1 : ligne;
    return conseils;
}

namespace {

// The Dialogue entries and their guidance, read once for both uses below.
struct DialogueConseils {
    std::vector<LigneDialogue> dialogue;
    std::vector<ConseilQuestion> conseils;  // empty when the script gives none
};

DialogueConseils LitDialogueConseils(const LineList& script) {
    PlanSections plan;
    const SectionsScript sections = DecoupeSections(script, &plan);
    const PlanConseils section = TrouveConseils(script, plan);
    if (!section.presente) return {};
    DialogueConseils lu{LitDialogue(sections[kDialogue]), {}};
    const auto entrees = EntreesParNumero(lu.dialogue);
    lu.conseils.resize(lu.dialogue.size());
    std::vector<bool> donne(lu.dialogue.size());  // the first line for an entry wins, empty or not
    bool un = false;
    for (size_t i = section.debut; i < section.debut + section.nombre; ++i) {
        EntreeConseil entree = LitEntreeConseil(script[i]);
        const auto k = entrees.find(entree.numero);
        if (!entree.barre || k == entrees.end() || donne[k->second]) continue;
        donne[k->second] = true;
        lu.conseils[k->second] = std::move(entree.conseil);
        // un records whether any guidance holds text. With none the list is cleared, so an empty
        // result means the script gives no guidance.
        un = un || !lu.conseils[k->second].vide();
    }
    if (!un) lu.conseils.clear();
    return lu;
}

}  // namespace

std::vector<ConseilQuestion> LitConseils(const LineList& script) {
    return LitDialogueConseils(script).conseils;
}

std::string LigneConseil(size_t n, const ConseilQuestion& conseil) {
    // Example: n 3, with « a/b » sought and « c » as the example, gives « 3 - a-b/c ».
    return Text::toString(static_cast<long long>(n)) + " - " + SurUneLigne(conseil.cherche, true) + "/" +
           SurUneLigne(conseil.exemple, false);
}

ConseilsQuestions ConseilsParQuestion(const LineList& script) {
    const DialogueConseils lu = LitDialogueConseils(script);
    ConseilsQuestions parQuestion;
    // try_emplace keeps the first entry's guidance when several entries ask the same question.
    for (size_t k = 0; k < lu.conseils.size(); ++k)
        if (lu.dialogue[k].place != 0 && !lu.conseils[k].vide())
            parQuestion.try_emplace(lu.dialogue[k].phrase, lu.conseils[k]);
    return parQuestion;
}

std::string Cherche(const ConseilsQuestions& conseils, const std::string& question) {
    const auto trouve = conseils.find(question);
    return trouve == conseils.end() ? std::string() : trouve->second.cherche;
}
