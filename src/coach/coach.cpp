/*
 * Assesses an interview answer against its question. evalue reads the answer, cut to
 * kBareme.motsLus words. It reads the question to find an intention and a form, then extracts the
 * answer's content and gathers the signs that it answers the question. It runs each criterion,
 * turns the points into a note out of 100, lowers the note by the caps of what a recruiter cannot
 * get past, and lists the faults as advice in Cp1252. relance picks a follow-up phrase for the
 * criterion that lost the most. The Coach is built once from the lists, and its methods are const.
 */
#include "coach/coach.h"

#include <algorithm>
#include <cmath>

#include "coach/bareme.h"
#include "coach/contenu.h"
#include "coach/criteres.h"
#include "coach/lecture.h"
#include "text/cp1252.h"
#include "text/letters.h"

namespace {

// Half the words or more in lists: nothing of it is an answer.
bool mostlyList(const Lecture& l) { return l.motsComptes > 0 && l.motsEnListe * 2 >= l.motsComptes; }

// Sums points and maxima over every criterion kept. 45 points out of 70 give 64.29, rounded to 64.
// An empty list, or one whose maxima are all 0, gives 0.
int note(const std::vector<Critere>& criteres) {
    int points = 0, max = 0;
    for (const auto& k : criteres) points += k.points, max += k.max;
    return max == 0 ? 0 : static_cast<int>(std::lround(100.0 * points / max));
}

// Plain concatenation; a line in both lists appears twice.
LineList unis(const LineList& a, const LineList& b) {
    LineList v = a;
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

// The start of a text up to its n-th word: an answer longer than that is judged on its start.
std::string_view debut(std::string_view texte, size_t n) {
    // A word ends at a blank whose previous character is not a space. For "un deux trois" with n =
    // 2, the spaces at 2 and 7 count 1 and 2, so "un deux" is returned. A text with fewer words is
    // returned whole.
    size_t mots = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        const bool blanc = texte[i] == ' ' || texte[i] == '\n' || texte[i] == '\r' || texte[i] == '\t';
        if (blanc && i > 0 && texte[i - 1] != ' ' && ++mots >= n) return texte.substr(0, i);
    }
    return texte;
}

// Counts each run of non-blank characters once: "  a  b" gives 2. This is only used for a cut
// answer's full length.
size_t motsApproches(std::string_view texte) {
    size_t mots = 0;
    bool dans = false;
    for (char c : texte) {
        const bool blanc = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        mots += !blanc && !dans;
        dans = !blanc;
    }
    return mots;
}

// The question's and the guidance's own words that the answer takes up: a
// noun or a verb that is neither common nor generic, each stem once.
std::vector<Occurrence> reprises(const Lecture& source, const Lecture& reponse,
                                 const std::unordered_set<std::string>& courants, size_t plafond) {
    // Stems of the source's meaningful words: nouns, verbs and adjectives of at least 4 bytes once
    // folded, not figures, and not in the common words. Stems of the source's generic words are
    // then removed.
    std::unordered_set<std::string> racines;
    for (size_t i = 0; i < source.mots.size(); ++i) {
        const Categorie c = source.etiquettes[i].categorie;
        const Mot& m = source.mots[i];
        const bool sens = c == Categorie::Nom || c == Categorie::NomPropre || c == Categorie::Verbe ||
                          c == Categorie::Infinitif || c == Categorie::Participe || c == Categorie::Adjectif;
        if (sens && !m.chiffre && m.plie.size() >= 4 && !courants.count(m.plie)) racines.insert(m.racine);
    }
    for (const auto& o : source[Liste::Generiques]) racines.erase(source.mots[o.premier].racine);
    std::vector<Occurrence> v;
    std::unordered_set<std::string> vues;
    // Walks the answer's counted words in order and stops at plafond findings. Each finding covers
    // one word, {i, i + 1}.
    for (size_t i = 0; i < reponse.mots.size() && v.size() < plafond; ++i) {
        const Mot& m = reponse.mots[i];
        if (!reponse.compte[i] || m.chiffre || m.plie.size() < 4) continue;
        // racine2 is tried only when the word's first stem is not among the source's stems. An
        // empty stem never matches.
        const std::string& r = racines.count(m.racine) ? m.racine : m.racine2;
        if (!r.empty() && racines.count(r) && vues.insert(r).second) v.push_back({i, i + 1});
    }
    return v;
}

// What shows that the answer takes the form the question asks for: a story
// (an action or an outcome) for a story, steps for a method, content for another
// question. A success's outcome counts only where the intention says so.
std::vector<Occurrence> signesDeForme(const Contenu& t, Forme forme, const Intention* intention) {
    // A Recit gives up to two signs: its first action, or its first actionsNous when there is no
    // action, then its first outcome. A Methode gives its first action and a second one once two
    // exist. Libre gives the first group with content. Any other form gives none.
    std::vector<Occurrence> v;
    const auto premier = [&v](const std::vector<Occurrence>& o) {
        if (!o.empty()) v.push_back(o.front());
    };
    const bool sansAttendus = !intention || intention->attendus.empty();
    if (forme == Forme::Recit && (sansAttendus || intention->issuesAttendues)) {
        premier(t.actions.empty() ? t.actionsNous : t.actions);
        premier(t.issues);
    } else if (forme == Forme::Methode && sansAttendus) {
        premier(t.actions.empty() ? t.actionsNous : t.actions);
        if (t.actions.size() + t.actionsNous.size() >= 2)
            v.push_back(t.actions.empty() ? t.actionsNous[1] : t.actions.back());
    } else if (forme == Forme::Libre) {
        for (const auto& g : t.groupes)
            if (g.contenu) {
                v.push_back({g.debut, g.tete + 1});
                break;
            }
    }
    return v;
}

// Generic nouns and judgements well beyond the precise things and figures, with
// a sign of selling rather than telling (a judgement, a marker, a label): the
// answer talks around its subject.
bool generalites(const Contenu& t, const Lecture& r) {
    // Worked example: 4 generic nouns and 2 judgements make 6 vague words. 2 things and 1 figure
    // make a precise count of 4 with the added one. 6 is at least 5 and at least 1.5 × 4, and a
    // judgement is present, so the answer is judged general.
    const double vague = static_cast<double>(t.generiques + t.jugements);
    const double precis = static_cast<double>(t.choses.size() + t.mesures.size() + 1);
    const bool vend = t.jugements > 0 || !r[Liste::Marqueurs].empty() || !t.etiquettes.empty();
    return vague >= kBareme.generalitesMin && vague >= kBareme.generalitesPart * precis && vend;
}

// The faults a recruiter notices, in the order of bareme.h.
std::vector<Defaut> defauts(const Evaluation& e, const Lecture& r, const Contenu& t,
                            const SignesPertinence& p, Forme forme) {
    // Finds a criterion by id only when it was judged (max > 0). A fault tied to a criterion that
    // was not judged is then not raised. The pointer is into e.criteres, which does not change
    // here.
    const auto critere = [&e](IdCritere id) -> const Critere* {
        for (const auto& k : e.criteres)
            if (k.id == IdTexte(id) && k.max > 0) return &k;
        return nullptr;
    };
    const ReglesForme& regles = Regles(forme);
    const size_t remplissage = r[Liste::Remplissage].size() + r[Liste::Hesitations].size();
    const Critere* concret = critere(IdCritere::Concret);
    const bool questions = forme == Forme::Questions;
    // One flag per Defaut, in its declaration order. TropCourt holds when words × 4 fall below
    // motsAssez × 3: for a Recit (45), 33 words give 132 < 135, while 34 give 136 and pass.
    const bool presents[NombreDefauts] = {
        mostlyList(r),
        p.horsSujet,
        !r.negatifs.empty(),
        !r.qualitesNiees.empty(),
        remplissage >= 2,
        !r[Liste::Familier].empty() || !r.neOmis.empty(),
        !t.chiffresDouteux.empty(),
        !t.etiquettesVides.empty(),
        !t.marqueursVides.empty(),
        !r.repetitions.empty(),
        !t.vantardises.empty(),
        generalites(t, r),
        !r[Liste::Formules].empty(),
        questions && critere(IdCritere::Pertinence) && critere(IdCritere::Pertinence)->points == 0,
        concret && concret->points * 2 < concret->max,
        regles.engagement && t.actions.empty() && t.actionsNous.empty(),
        regles.plan == Plan::Recit && t.reperes.empty(),
        critere(IdCritere::Resultat) && t.issues.empty(),
        static_cast<int>(r.motsComptes) * 4 < regles.motsAssez * 3,
        static_cast<int>(r.motsComptes) > kBareme.motsLongMax,
        forme != Forme::Methode && Conditionnels(r).size() > 1,
    };
    std::vector<Defaut> v;
    // The list keeps the enum's order, so the most serious fault comes first.
    for (size_t d = 0; d < NombreDefauts; ++d)
        if (presents[d]) v.push_back(static_cast<Defaut>(d));
    return v;
}

}  // namespace

// Several sets are built with racineur_ before the body runs, which needs racineur_ declared
// before them in the class.
Coach::Coach(const ListesCoach& listes, std::shared_ptr<const Lexique> lexique)
    : repertoire_(listes, racineur_),
      outils_(listes.motsOutils),
      intentions_(listes.intentions, racineur_),
      nonActions_(listes[Liste::NonActions], racineur_),
      issues_(unis(listes[Liste::VerbesChangement], listes[Liste::Issues]), racineur_),
      lexique_(std::move(lexique)),
      relances_(listes.relances) {
    // Common words are stored folded, and courant folds its argument too, so both sides of a
    // lookup match in the same form.
    for (const auto& mot : listes.motsCourants) courants_.insert(Letters::fold(mot));
}

Lecture Coach::lis(std::string_view texte) const {
    return Lis(texte, repertoire_, racineur_, outils_, lexique_.get());
}

Evaluation Coach::evalue(std::string_view question, std::string_view reponseEntiere,
                         std::string_view consignes) const {
    // The answer is judged on its start only. Its word count is taken from the whole text further
    // down.
    const std::string_view reponse = debut(reponseEntiere, kBareme.motsLus);
    const Lecture r = lis(reponse);
    std::optional<Lecture> q;
    const Intention* intention = nullptr;
    if (!question.empty()) {
        q = lis(question);
        intention = intentions_.de(*q);
    }
    // The question's own words for asking the candidate's questions (demandes-questions.txt) decide first.
    const Forme forme = q && !(*q)[Liste::DemandesQuestions].empty() ? Forme::Questions
                        : intention                                  ? intention->forme
                                                                     : Forme::Libre;
    const Contenu t = LisContenu(reponse, r, {nonActions_, issues_, q ? &*q : nullptr});
    SignesPertinence p;
    // Signs of relevance are gathered only when there is a question and it does not ask for the
    // candidate's questions. Otherwise p stays empty and horsSujet false.
    if (q && forme != Forme::Questions) {
        if (intention) p.attendus = intentions_.attendus(*intention, r);
        p.question = reprises(*q, r, courants_, 2);
        if (!consignes.empty()) p.consignes = reprises(lis(consignes), r, courants_, 2);
        p.forme = signesDeForme(t, forme, intention);
        // An answer that says nothing of what the question's intention expects answers another question.
        const bool attend = intention && !intention->attendus.empty();
        const bool parLaQuestion = forme == Forme::Recit || forme == Forme::Methode;
        // An answer in sentences with none of the expected signs and no guidance words is off the
        // subject. For a Recit or a Methode it also needs none of the question's words and no sign
        // of the form.
        p.horsSujet = attend && t.enPhrases && p.attendus.empty() && p.consignes.empty() &&
                      (!parLaQuestion || (p.question.empty() && p.forme.empty()));
    }
    // The share of the form criteria an answer can earn: 10 words give 10 / 20 = 0.5. An answer
    // that is not in sentences gets 0.5 × 0.4 = 0.2.
    const double longueur = std::min(1.0, static_cast<double>(r.motsComptes) / kBareme.motsPourLaForme);
    const Contexte c{
        reponse, r, t, q.has_value(), forme, p, longueur * (t.enPhrases ? 1.0 : kBareme.partSansContenu)};
    Evaluation e;
    e.version = kVersionCoach;
    for (auto critere :
         {Concret, Structure, Resultat, Engagement, Pertinence, Ton, Aisance, Longueur, EnListe}) {
        Critere k = critere(c);
        // A criterion is kept only when it can score. Pertinence is kept even at max 0, where it
        // adds nothing to the note.
        if (k.max > 0 || k.id == IdTexte(IdCritere::Pertinence)) e.criteres.push_back(std::move(k));
    }
    // A mostly listed answer keeps only its Liste points, so its note comes from that criterion
    // alone.
    if (mostlyList(r))
        for (auto& k : e.criteres)
            if (k.id != IdTexte(IdCritere::Liste)) k.points = 0;
    e.note = note(e.criteres);
    // What a recruiter cannot get past, whatever else the answer holds.
    const bool sansQuestion =
        forme == Forme::Questions && q && e.criteres.back().id == IdTexte(IdCritere::Liste) &&
        std::any_of(e.criteres.begin(), e.criteres.end(),
                    [](const Critere& k) { return k.id == IdTexte(IdCritere::Pertinence) && k.points == 0; });
    if (p.horsSujet || sansQuestion) e.note = std::min(e.note, kBareme.plafondHorsSujet);
    const std::pair<bool, int> plafonds[] = {
        {!r.qualitesNiees.empty(), kBareme.plafondQualiteNiee},
        {!t.vantardises.empty(), kBareme.plafondVantardise},
        {!t.etiquettesVides.empty(), kBareme.plafondEtiquettes},
        {!t.marqueursVides.empty(), kBareme.plafondMarqueurs},
        {!r.repetitions.empty(), kBareme.plafondRepetition},
        {!t.chiffresDouteux.empty(), kBareme.plafondChiffres},
        {generalites(t, r), kBareme.plafondGeneralites},
        {!r[Liste::Critiques].empty(), kBareme.plafondCritique},
        {r[Liste::Familier].size() + r.neOmis.size() >= kBareme.registreMin, kBareme.plafondRegistre},
        {!r[Liste::Formules].empty(), kBareme.plafondFormules},
        {(forme == Forme::Recit || forme == Forme::Methode) && t.enPhrases && t.actions.empty() &&
             t.actionsNous.empty(),
         kBareme.plafondSansAction}};
    // Caps only lower the note, so the lowest one present wins. A note of 72 with a repetition
    // (35) and two familiar words (45) ends at 35.
    for (const auto& [present, plafond] : plafonds)
        if (present) e.note = std::min(e.note, plafond);
    // The advice texts are stored in UTF-8 and are converted to Cp1252 for the Evaluation.
    for (Defaut d : defauts(e, r, t, p, forme)) e.conseils.push_back(Cp1252::fromUtf8(ConseilDefaut(d)));
    // When the answer was cut, the whole text's words are counted roughly, so that the length and
    // speaking time reflect all of it.
    e.mots = static_cast<int>(reponse.size() == reponseEntiere.size() ? r.motsDits
                                                                      : motsApproches(reponseEntiere));
    e.secondes = SecondesDeParole(e.mots);
    return e;
}

bool Coach::courant(std::string_view mot) const { return courants_.count(Letters::fold(mot)) != 0; }

// Keeps the criteria that lost points and sorts them by points lost, largest first. The stable
// sort keeps evaluation order on ties. The first one with a follow-up phrase wins, and the result
// is empty when none has one.
std::string Coach::relance(const Evaluation& evaluation) const {
    std::vector<const Critere*> perdants;
    for (const auto& k : evaluation.criteres)
        if (k.points < k.max) perdants.push_back(&k);
    std::stable_sort(perdants.begin(), perdants.end(), [](const Critere* a, const Critere* b) {
        return a->max - a->points > b->max - b->points;
    });
    for (const Critere* k : perdants)
        for (const auto& r : relances_)
            if (r.critere == k->id) return r.phrase;
    return {};
}
