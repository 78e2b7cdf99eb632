/*
 * Scores an answer on each criterion from a Contexte that already holds the read answer, its
 * content (Contenu), the relevance signs and the answer's form. Every scoring function follows the
 * same order: critere() sets the maximum, and a maximum of 0 means the criterion is not judged for
 * this form and the function returns early. It then computes the points, attaches proofs as spans
 * of the typed text, sorts them with trie(), and writes a finding and a piece of advice. The scale
 * B gives every threshold and weight. F() converts each of the program's UTF-8 texts to CP1252
 * once per thread.
 */
#include "coach/criteres.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// The program's own texts, written in UTF-8, converted once each: the coach runs after every answer.
const std::string& F(const char* utf8) {
    // Keyed by the pointer, not the characters: callers pass literals or static texts that live as
    // long as the program. Elements of an unordered_map keep their address when it grows, so the
    // returned reference stays valid.
    thread_local std::unordered_map<const char*, std::string> converties;
    auto it = converties.find(utf8);
    if (it == converties.end()) it = converties.emplace(utf8, Cp1252::fromUtf8(utf8)).first;
    return it->second;
}

const Bareme& B = kBareme;

// A fresh criterion: 0 points out of `max`, with no proofs, finding or advice yet.
Critere critere(IdCritere id, int max) { return Critere{IdTexte(id), F(NomCritere(id)), 0, max, {}, {}, {}}; }
int maxDe(IdCritere id) { return B.max[static_cast<size_t>(id)]; }

// The words [premier, fin) as typed; a figure keeps its "%" or "€".
Preuve preuve(const Contexte& c, Occurrence o) {
    // The occurrence must span at least one word (fin > premier), or `o.fin - 1` reads before the
    // vector.
    const auto& mots = c.reponse.mots;
    const size_t debut = mots[o.premier].debut;
    size_t fin = mots[o.fin - 1].debut + mots[o.fin - 1].longueur;
    if (mots[o.fin - 1].chiffre) {
        size_t k = fin;
        while (k < c.texte.size() && (c.texte[k] == ' ' || c.texte[k] == '\xA0')) ++k;
        // Byte 0x80 is the euro sign in CP1252. For example, a figure "40" at offset 10 followed
        // by " %" ends at 12; the space is skipped and the span grows to 14, giving "40 %".
        if (k < c.texte.size() && (c.texte[k] == '%' || c.texte[k] == '\x80')) fin = k + 1;
    }
    return {debut, fin - debut, std::string(c.texte.substr(debut, fin - debut))};
}

void ajoute(const Contexte& c, Critere& k, const std::vector<Occurrence>& occurrences) {
    for (const auto& o : occurrences) k.preuves.push_back(preuve(c, o));
}

// In the answer's order, each span once.
void trie(Critere& k) {
    auto& v = k.preuves;
    // Sorted by start, with the shorter span first at equal starts. unique then drops only exact
    // duplicates, so overlapping spans both stay.
    std::sort(v.begin(), v.end(), [](const Preuve& a, const Preuve& b) {
        return a.debut != b.debut ? a.debut < b.debut : a.longueur < b.longueur;
    });
    v.erase(std::unique(v.begin(), v.end(),
                        [](const Preuve& a, const Preuve& b) {
                            return a.debut == b.debut && a.longueur == b.longueur;
                        }),
            v.end());
}

std::string nombre(size_t n, const char* singulier, const char* pluriel) {
    // Both 0 and 1 take the singular.
    return std::to_string(n) + " " + F(n <= 1 ? singulier : pluriel);  // "0 chiffre", as French says
}

int degressif(size_t n, int premier, int suivant, int plafond) {
    // The first item earns `premier`, each later one `suivant`, capped. For example, n=3,
    // premier=4, suivant=2, plafond=7 gives 4+2×2=8, capped to 7; n=0 gives 0.
    return n == 0 ? 0 : std::min(plafond, premier + suivant * static_cast<int>(n - 1));
}

// Steps of a method: actions on something named, by whoever does them in the answer ("vérifier la
// température").
std::vector<Occurrence> etapes(const Contenu& t) {
    std::vector<Occurrence> v;
    // Only groups that count and name something. A subject of Je, Nous or On qualifies, and so
    // does Aucun, which lets a bare infinitive be a step. A third party or an indefinite subject
    // is not one.
    for (const auto& g : t.groupes)
        if (g.action && g.contenu && g.sujet != Contenu::Groupe::Sujet::Tiers &&
            g.sujet != Contenu::Groupe::Sujet::Indefini)
            v.push_back({g.debut, g.tete + 1});
    return v;
}

std::vector<Occurrence> faitsPrecis(const Contenu& t) {
    std::vector<Occurrence> v;
    // A fact needs no action, only content; only an indefinite subject is excluded.
    for (const auto& g : t.groupes)
        if (g.contenu && g.sujet != Contenu::Groupe::Sujet::Indefini) v.push_back({g.debut, g.tete + 1});
    return v;
}

}  // namespace

Critere Concret(const Contexte& c) {
    // When concretPlein is 0 or less, the maximum becomes 0, which also keeps the division by
    // `plein` below from happening.
    const double plein = Regles(c.forme).concretPlein;
    Critere k = critere(IdCritere::Concret, plein > 0 ? maxDe(IdCritere::Concret) : 0);
    const Contenu& t = c.contenu;
    if (k.max == 0) return k;
    // Only the first reperesComptes landmarks score, but the finding reports them all.
    const size_t reperes = std::min(t.reperes.size(), static_cast<size_t>(B.reperesComptes));
    const double brut = B.parChose * static_cast<double>(t.choses.size()) +
                        B.parMesure * static_cast<double>(t.mesures.size()) +
                        B.parRepere * static_cast<double>(reperes);
    const bool douteux = !t.chiffresDouteux.empty();
    // Points are proportional to brut/plein and capped at the maximum. For example, with max 20,
    // brut 3 and plein 6, lround(20×3/6) gives 10. With no sentence carrying content, or with any
    // doubtful figure, the score is 0.
    k.points =
        !t.enPhrases || douteux ? 0 : std::min(k.max, static_cast<int>(std::lround(k.max * brut / plein)));
    ajoute(c, k, t.choses);
    ajoute(c, k, t.mesures);
    // Doubtful figures are shown as proofs even though they cancel the score, so the candidate
    // sees what was not believed.
    ajoute(c, k, t.chiffresDouteux);
    trie(k);
    k.constat = nombre(t.choses.size(), "chose précise nommée", "choses précises nommées") + ", " +
                nombre(t.mesures.size(), "chiffre qui mesure", "chiffres qui mesurent") + ", " +
                nombre(t.reperes.size(), "repère de situation", "repères de situation") + ".";
    // The first matching case wins: doubt, then a score under half, then a story with no measure,
    // then a story with no landmark.
    if (douteux)
        k.conseil = F(kTextes.concretDouteux);
    else if (k.points < k.max / 2)
        k.conseil = F(kTextes.concretRien);
    else if (t.mesures.empty() && c.forme == Forme::Recit)
        k.conseil = F(kTextes.concretSansMesure);
    else if (t.reperes.empty() && c.forme == Forme::Recit)
        k.conseil = F(kTextes.concretSansRepere);
    else
        k.conseil = F(kTextes.concretPlein);
    return k;
}

namespace {

// A story: its situation, the candidate's action, its outcome, each with content.
int recit(const Contexte& c, Critere& k, std::vector<std::string>& manque) {
    // Landmarks and the opening context both count as the situation; "je" and "nous" actions both
    // count as the action.
    const Contenu& t = c.contenu;
    std::vector<Occurrence> situation = t.reperes, action = t.actions;
    situation.insert(situation.end(), t.contexte.begin(), t.contexte.end());
    action.insert(action.end(), t.actionsNous.begin(), t.actionsNous.end());
    int points = 0;
    const std::pair<const std::vector<Occurrence>*, const char*> parties[] = {
        {&situation, "la situation"}, {&action, "ce que vous avez fait"}, {&t.issues, "le résultat"}};
    // Each part found earns partieStructure, and its earliest occurrence becomes the proof. Each
    // missing part is named in `manque`, in the order situation, action, result.
    for (const auto& [trouves, nom] : parties) {
        if (trouves->empty()) {
            manque.push_back(F(nom));
            continue;
        }
        points += B.partieStructure;
        k.preuves.push_back(preuve(c, *std::min_element(trouves->begin(), trouves->end(), [](auto a, auto b) {
                                       return a.premier < b.premier;
                                   })));
    }
    return points;
}

}  // namespace

Critere Structure(const Contexte& c) {
    const Plan plan = Regles(c.forme).plan;
    Critere k = critere(IdCritere::Structure, plan == Plan::Aucune ? 0 : maxDe(IdCritere::Structure));
    if (k.max == 0) return k;
    const Contenu& t = c.contenu;
    std::vector<std::string> manque;
    // A method may be told as the story of one time it was applied: the better reading counts.
    Critere histoire = k;
    const int parRecit = plan == Plan::Recit || plan == Plan::Etapes ? recit(c, histoire, manque) : 0;
    // A method is read as a story only when the story reaches the full maximum. Otherwise it is
    // scored by its steps, keeping the story's points if they are higher; the names in `manque`
    // are then unused.
    if (plan == Plan::Recit || (plan == Plan::Etapes && parRecit == k.max)) {
        k.points = parRecit;
        k.preuves = histoire.preuves;
        k.constat = manque.empty() ? F("Situation, action et résultat sont présents, chacun avec un contenu.")
                                   : F("Il manque ") + Text::enumerate(manque) + ".";
        k.conseil = manque.empty() ? F(kTextes.structurePleine)
                                   : F(kTextes.structureRecit) + Text::enumerate(manque) + ".";
    } else {
        const auto parts = plan == Plan::Etapes ? etapes(t) : faitsPrecis(t);
        // Each step or fact earns partieStructure, capped at the maximum.
        k.points = std::max(parRecit, std::min(k.max, B.partieStructure * static_cast<int>(parts.size())));
        ajoute(c, k, parts);
        k.constat = plan == Plan::Etapes ? nombre(parts.size(), "étape précise", "étapes précises") + "."
                                         : nombre(parts.size(), "fait précis", "faits précis") + ".";
        k.conseil = k.points == k.max
                        ? F(kTextes.structurePleine)
                        : F(plan == Plan::Etapes ? kTextes.structureEtapes : kTextes.structureContenu);
    }
    // With a doubtful figure, or with no sentence carrying content, the score is capped at one
    // part's worth whatever was found.
    if (!t.chiffresDouteux.empty() || !t.enPhrases) k.points = std::min(k.points, B.partieStructure);
    trie(k);
    return k;
}

Critere Resultat(const Contexte& c) {
    Critere k = critere(IdCritere::Resultat, Regles(c.forme).resultat ? maxDe(IdCritere::Resultat) : 0);
    if (k.max == 0) return k;
    const Contenu& t = c.contenu;
    bool mesure = false;
    for (const auto& i : t.issues)
        for (const auto& m : t.mesures) mesure = mesure || (m.premier >= i.premier && m.premier < i.fin);
    k.points = t.issues.empty() ? 0 : mesure ? B.resultatMesure : B.resultatNomme;
    ajoute(c, k, t.issues);
    trie(k);
    k.constat = t.issues.empty() ? F("Aucun résultat qui porte sur quelque chose de nommé.")
                : mesure         ? F("Un résultat mesuré.")
                                 : F("Un résultat, sans mesure.");
    k.conseil = F(t.issues.empty() ? kTextes.resultatRien
                  : mesure         ? kTextes.resultatMesure
                                   : kTextes.resultatNomme);
    return k;
}

Critere Engagement(const Contexte& c) {
    Critere k = critere(IdCritere::Engagement, Regles(c.forme).engagement ? maxDe(IdCritere::Engagement) : 0);
    if (k.max == 0) return k;
    const Contenu& t = c.contenu;
    const Lecture& l = c.reponse;
    // The candidate's own actions take precedence and are scored degressively up to the maximum.
    // Only when there are none do "nous"/"on" actions score, each at engagementNous and together
    // capped at engagementNousMax. The proofs come from whichever list scored.
    k.points = t.actions.empty()
                   ? degressif(t.actionsNous.size(), B.engagementNous, B.engagementNous, B.engagementNousMax)
                   : degressif(t.actions.size(), B.engagementPremiere, B.engagementSuivante, k.max);
    ajoute(c, k, t.actions.empty() ? t.actionsNous : t.actions);
    size_t nbJe = 0;
    std::vector<Occurrence> on;
    for (size_t m = 0; m < l.mots.size(); ++m) {
        if (!l.compte[m]) continue;
        if (l.mots[m].plie == "je" || l.mots[m].plie == "j") ++nbJe;
        if (l.mots[m].plie == "on") on.push_back({m, m + 1});
    }
    // The "on" is vague when counted "on" occur at least twice and more often than counted
    // "je"/"j". For example, 2 "on" against 1 "je" is vague; 2 against 2 is not.
    const bool vague = on.size() >= 2 && on.size() > nbJe;
    if (vague) {
        k.points = std::max(0, k.points - B.retraitOn);
        ajoute(c, k, on);
    }
    trie(k);
    // The finding counts only the "je" actions, even when the points came from "nous" actions.
    k.constat = nombre(t.actions.size(), "action à vous sur quelque chose de nommé",
                       "actions à vous sur quelque chose de nommé") +
                (t.actionsVides.empty() ? std::string()
                                        : ", " + nombre(t.actionsVides.size(), "action sans objet nommé",
                                                        "actions sans objet nommé")) +
                (vague ? F(", un « on » vague.") : std::string("."));
    k.conseil = vague                     ? F(kTextes.engagementOn)
                : !t.actions.empty()      ? F(kTextes.engagementPlein)
                : !t.actionsVides.empty() ? F(kTextes.engagementVide)
                                          : F(kTextes.engagementRien);
    return k;
}

Critere Pertinence(const Contexte& c) {
    const bool questions = c.forme == Forme::Questions;
    // With no question, the maximum is 0 and only the finding is set. An answer in the Questions
    // form, where the candidate asks questions, has its own maximum.
    Critere k = critere(IdCritere::Pertinence, !c.question ? 0
                                               : questions ? B.pertinenceQuestions
                                                           : maxDe(IdCritere::Pertinence));
    if (!c.question) {
        k.constat = F(kTextes.pertinenceNonJugee);
        return k;
    }
    const Lecture& l = c.reponse;
    if (questions) {
        // A question about the job names something of it; "les valeurs de l'entreprise" or the pay
        // alone is asked of every employer.
        bool precise = false;
        // Walks sentence by sentence. A sentence whose first word is interrogative and counted is
        // a question asked, and its whole span is the proof.
        for (size_t m = 0; m < l.mots.size();) {
            size_t fin = m;
            while (fin < l.mots.size() && l.mots[fin].phrase == l.mots[m].phrase) ++fin;
            if (l.mots[m].interrogatif && l.compte[m]) {
                k.preuves.push_back(preuve(c, Occurrence{m, fin}));
                for (size_t i = m; i < fin; ++i) precise = precise || c.contenu.precis[i];
            }
            m = fin;
        }
        // One question naming a precise noun earns the full maximum. Questions with only generic
        // words earn questionsGeneriques.
        k.points = k.preuves.empty() ? 0 : precise ? k.max : B.questionsGeneriques;
        k.constat = nombre(k.preuves.size(), "question posée", "questions posées") + ".";
        k.conseil = F(k.preuves.empty() ? kTextes.questionsRien
                      : precise         ? kTextes.questionsPosees
                                        : kTextes.questionsGeneriques);
        return k;
    }
    const SignesPertinence& p = c.pertinence;
    const size_t n = p.nombre();
    // Off topic overrides everything. Otherwise, two or more signs earn pertinenceDeux, one earns
    // pertinenceUn, and none earns 0.
    k.points = p.horsSujet ? 0 : n >= 2 ? B.pertinenceDeux : n == 1 ? B.pertinenceUn : 0;
    ajoute(c, k, p.attendus);
    ajoute(c, k, p.question);
    ajoute(c, k, p.consignes);
    ajoute(c, k, p.forme);
    trie(k);
    k.constat = p.horsSujet ? F("La réponse ne dit rien de ce que la question demande.")
                            : nombre(n, "signe que la réponse répond à la question",
                                     "signes que la réponse répond à la question") +
                                  ".";
    k.conseil = F(p.horsSujet         ? kTextes.pertinenceHorsSujet
                  : k.points == k.max ? kTextes.pertinencePleine
                                      : kTextes.pertinenceFaible);
    return k;
}

Critere Ton(const Contexte& c) {
    Critere k = critere(IdCritere::Ton, maxDe(IdCritere::Ton));
    const Lecture& l = c.reponse;
    // The base is the maximum scaled by c.part. Each negative turn and each denied quality then
    // subtracts its penalty, with a floor at 0.
    const int base = static_cast<int>(std::lround(k.max * c.part));
    k.points = std::max(0, base - B.retraitNegatif * static_cast<int>(l.negatifs.size()) -
                               B.retraitQualiteNiee * static_cast<int>(l.qualitesNiees.size()));
    ajoute(c, k, l.negatifs);
    ajoute(c, k, l.qualitesNiees);
    trie(k);
    k.constat = nombre(l.negatifs.size(), "tournure négative", "tournures négatives") + ", " +
                nombre(l.qualitesNiees.size(), "qualité niée", "qualités niées") + ".";
    k.conseil = F(!l.negatifs.empty()        ? kTextes.tonCritique
                  : !l.qualitesNiees.empty() ? kTextes.tonNiee
                  : base < k.max             ? kTextes.tonCourt
                                             : kTextes.tonPlein);
    return k;
}

std::vector<Occurrence> Conditionnels(const Lecture& l) {
    std::vector<Occurrence> v;
    // Starts at the second word because a subject must come before the verb.
    for (size_t k = 1; k < l.mots.size(); ++k) {
        const std::string& m = l.mots[k].plie;
        if (m.size() < 6) continue;
        bool fin = false;
        for (const char* f : {"rais", "rait", "rions", "riez", "raient"}) fin = fin || m.ends_with(f);
        if (!fin) continue;
        // Looks only at the two words before: p is k−1 or k−2. For example, "je ferais" counts:
        // "ferais" has six letters, ends in "rais", and "je" is a subject. "mais" is too short.
        for (size_t p = k; p-- > 0 && p + 2 >= k;)
            if (l.etiquettes[p].categorie == Categorie::Sujet) {
                v.push_back({k, k + 1});
                break;
            }
    }
    return v;
}

Critere Aisance(const Contexte& c) {
    Critere k = critere(IdCritere::Aisance, maxDe(IdCritere::Aisance));
    const Lecture& l = c.reponse;
    std::vector<Occurrence> fautes;
    for (Liste liste : {Liste::Remplissage, Liste::Hesitations, Liste::Familier})
        fautes.insert(fautes.end(), l[liste].begin(), l[liste].end());
    fautes.insert(fautes.end(), l.neOmis.begin(), l.neOmis.end());
    auto cond = Conditionnels(l);
    // A situational question asks what the candidate would do: conditionals answer it.
    const bool condFautif = cond.size() > 1 && c.forme != Forme::Methode;
    if (condFautif) fautes.insert(fautes.end(), cond.begin(), cond.end());
    const int retraits = B.retraitAisance * static_cast<int>(fautes.size() - (condFautif ? 1 : 0));
    // Like Ton, the base is scaled by c.part before the penalties, with a floor at 0.
    k.points = std::max(0, static_cast<int>(std::lround(k.max * c.part)) - retraits);
    ajoute(c, k, fautes);
    trie(k);
    const size_t remplissage = l[Liste::Remplissage].size() + l[Liste::Hesitations].size();
    const size_t familier = l[Liste::Familier].size() + l.neOmis.size();
    k.constat =
        nombre(remplissage, "mot de remplissage ou hésitation", "mots de remplissage ou hésitations") + ", " +
        nombre(familier, "tournure familière", "tournures familières") + ", " +
        nombre(cond.size(), "conditionnel", "conditionnels") + ".";
    std::vector<std::string> conseils;
    if (remplissage) conseils.push_back(F(kTextes.aisanceRemplissage));
    if (familier) conseils.push_back(F(kTextes.aisanceFamilier));
    if (condFautif) conseils.push_back(F(kTextes.aisanceConditionnel));
    if (conseils.empty())
        k.conseil = F(k.points == k.max ? kTextes.aisancePleine : kTextes.aisanceCourte);
    else {
        k.conseil = Text::enumerate(conseils) + ".";
        k.conseil[0] = static_cast<char>(k.conseil[0] - 'a' + 'A');
    }
    return k;
}

Critere Longueur(const Contexte& c) {
    Critere k = critere(IdCritere::Longueur, maxDe(IdCritere::Longueur));
    const Lecture& l = c.reponse;
    const int mots = static_cast<int>(l.motsComptes);
    const int assez = Regles(c.forme).motsAssez;
    // Points are scored on counted words and the finding on words said. Below the threshold,
    // points grow in proportion with integer division: with assez 60 and max 10, 30 words give
    // 300/60=5. Above motsLongMax, one point is lost per motsParRetrait extra words, but the score
    // never drops below longueurMin.
    if (mots < assez)
        k.points = mots * k.max / assez;
    else if (mots <= B.motsLongMax)
        k.points = k.max;
    else
        k.points = std::max(B.longueurMin, k.max - (mots - B.motsLongMax) / B.motsParRetrait);
    // One count of words everywhere: the words said, then those that do not count.
    const size_t horsCompte = l.motsDits - l.motsComptes;
    k.constat =
        nombre(l.motsDits, "mot", "mots") +
        (horsCompte ? F(" dont ") + std::to_string(horsCompte) + F(" qui ne comptent pas (répétés ou niés)")
                    : std::string()) +
        F(", environ ") +
        nombre(static_cast<size_t>(SecondesDeParole(static_cast<int>(l.motsDits))), "seconde", "secondes") +
        F(" à l'oral.");
    if (mots < assez) {
        std::string s = F(kTextes.longueurCourte);
        // The text must contain "%d", which is replaced by the threshold.
        const size_t d = s.find("%d");
        k.conseil = s.replace(d, 2, std::to_string(assez));
    } else {
        k.conseil = F(mots > B.motsLongMax ? kTextes.longueurLongue : kTextes.longueurPleine);
    }
    return k;
}

Critere EnListe(const Contexte& c) {
    Critere k = critere(IdCritere::Liste, maxDe(IdCritere::Liste));
    const Lecture& l = c.reponse;
    // Part is the share of counted words that sit in lists, and 0 when no word counts. For
    // example, with max 10, c.part 1 and part 0.25, lround(7.5) gives 8.
    const double part =
        l.motsComptes == 0 ? 0 : static_cast<double>(l.motsEnListe) / static_cast<double>(l.motsComptes);
    k.points = static_cast<int>(std::lround(k.max * c.part * (1 - part)));
    // A sentence, however short and whatever it denies, is more of an answer than a list.
    if (l.motsDits > 0 && part < 0.5) k.points = std::max(k.points, 1);
    ajoute(c, k, l.listes);
    k.constat = l.listes.empty() ? F("Des phrases, pas de liste.")
                                 : nombre(l.motsEnListe, "mot en liste", "mots en liste") + F(" sur ") +
                                       std::to_string(l.motsComptes) + ".";
    k.conseil = F(l.listes.empty() ? kTextes.listePhrases : kTextes.listeListe);
    return k;
}
