#include "coach/criteres.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// The program's own texts, written here in UTF-8, converted once each: the
// coach runs after every answer.
const std::string& F(const char* utf8) {
    thread_local std::unordered_map<const char*, std::string> converties;
    auto it = converties.find(utf8);
    if (it == converties.end()) it = converties.emplace(utf8, Cp1252::fromUtf8(utf8)).first;
    return it->second;
}

Critere critere(const char* id, const char* nom, int max) { return Critere{id, F(nom), 0, max, {}, {}, {}}; }

// The words [premier, fin) as typed; a figure keeps its "%" or "€".
Preuve preuve(const Contexte& c, Occurrence o) {
    const auto& mots = c.reponse.mots;
    const size_t debut = mots[o.premier].debut;
    size_t fin = mots[o.fin - 1].debut + mots[o.fin - 1].longueur;
    if (mots[o.fin - 1].chiffre) {
        size_t k = fin;
        while (k < c.texte.size() && (c.texte[k] == ' ' || c.texte[k] == '\xA0')) ++k;
        if (k < c.texte.size() && (c.texte[k] == '%' || c.texte[k] == '\x80')) fin = k + 1;
    }
    return {debut, fin - debut, std::string(c.texte.substr(debut, fin - debut))};
}

Preuve preuve(const Contexte& c, size_t mot) { return preuve(c, Occurrence{mot, mot + 1}); }

std::vector<Occurrence> valables(const Contexte& c, Liste liste) {
    std::vector<Occurrence> v;
    for (const auto& o : c.reponse[liste])
        if (c.reponse.valable(o)) v.push_back(o);
    return v;
}

bool annee(const Mot& m) {
    return m.chiffre && m.longueur == 4 && (m.plie.starts_with("19") || m.plie.starts_with("20"));
}

// Figures in digits or in words, and years apart: a year places an example in time.
void chiffres(const Contexte& c, std::vector<Occurrence>& figures, std::vector<Occurrence>& annees) {
    const auto& l = c.reponse;
    for (size_t k = 0; k < l.mots.size(); ++k)
        if (l.mots[k].chiffre && l.compte[k] && !l.nie[k])
            (annee(l.mots[k]) ? annees : figures).push_back({k, k + 1});
    for (const auto& o : valables(c, Liste::Nombres)) figures.push_back(o);
    std::sort(figures.begin(), figures.end(), [](auto a, auto b) { return a.premier < b.premier; });
}

int degressif(size_t n, int premier, int suivant, int plafond) {
    return n == 0 ? 0 : std::min(plafond, premier + suivant * static_cast<int>(n - 1));
}

void ajoute(const Contexte& c, Critere& k, const std::vector<Occurrence>& occurrences) {
    for (const auto& o : occurrences) k.preuves.push_back(preuve(c, o));
}

// In the answer's order, each span once: a word may prove two parts of a criterion.
void trie(Critere& k) {
    auto& v = k.preuves;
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
    return std::to_string(n) + " " + F(n <= 1 ? singulier : pluriel);  // "0 chiffre", as French says
}

bool premierePersonne(const Mot& m) { return m.plie == "je" || m.plie == "j"; }

// The subject "je" or "nous" of an action at most three words before it, in its clause.
std::optional<size_t> sujetDe(const Lecture& l, const Occurrence& o, bool je) {
    for (size_t p = o.premier;
         p-- > 0 && p + 3 >= o.premier && l.mots[p].proposition == l.mots[o.premier].proposition;)
        if (je ? premierePersonne(l.mots[p]) : l.mots[p].plie == "nous") return p;
    return std::nullopt;
}

// Conditionals after a subject: "j'aimerais", "je pourrais", "on pourrait".
std::vector<Occurrence> conditionnels(const Lecture& l) {
    std::vector<Occurrence> v;
    for (size_t k = 1; k < l.mots.size(); ++k) {
        const std::string& m = l.mots[k].plie;
        if (m.size() < 6) continue;
        bool fin = false;
        for (const char* f : {"rais", "rait", "rions", "riez", "raient"}) fin = fin || m.ends_with(f);
        if (!fin) continue;
        for (size_t p = k; p-- > 0 && p + 2 >= k;)
            if (l.mots[p].plie == "je" || l.mots[p].plie == "j" || l.mots[p].plie == "on" ||
                l.mots[p].plie == "nous" || l.mots[p].plie == "il" || l.mots[p].plie == "elle") {
                v.push_back({k, k + 1});
                break;
            }
    }
    return v;
}

}  // namespace

Critere Concret(const Contexte& c) {
    Critere k = critere("concret", "Concret", 15);
    std::vector<Occurrence> figures, annees;
    chiffres(c, figures, annees);
    auto exemples = valables(c, Liste::Situations);
    exemples.insert(exemples.end(), annees.begin(), annees.end());
    k.points = degressif(figures.size(), 6, 3, 9) + degressif(exemples.size(), 4, 2, 6);
    ajoute(c, k, figures);
    ajoute(c, k, exemples);
    trie(k);
    k.constat = nombre(figures.size(), "chiffre", "chiffres") + ", " +
                nombre(exemples.size(), "repère de situation", "repères de situation") + ".";
    if (figures.empty() && exemples.empty())
        k.conseil =
            F("Appuyez-vous sur un exemple précis : une situation, un moment, un chiffre (« trois clients », "
              "« 20 % », « en six mois »).");
    else if (figures.empty())
        k.conseil = F("Chiffrez ce que vous racontez : combien, en combien de temps, quelle part.");
    else if (exemples.empty())
        k.conseil = F("Situez votre exemple : quand, où, dans quel poste, quelle était la tâche.");
    else
        k.conseil = F("Votre réponse est concrète : gardez ce réflexe de l'exemple situé et chiffré.");
    return k;
}

Critere Structure(const Contexte& c) {
    Critere k = critere("structure", "Structure", 15);
    std::vector<Occurrence> figures, annees;
    chiffres(c, figures, annees);
    auto situation = valables(c, Liste::Situations);
    situation.insert(situation.end(), annees.begin(), annees.end());
    const auto action = valables(c, Liste::VerbesAction);
    auto resultat = valables(c, Liste::Resultats);
    const auto change = valables(c, Liste::VerbesChangement);
    resultat.insert(resultat.end(), change.begin(), change.end());
    std::vector<std::string> manque;
    const std::pair<const std::vector<Occurrence>*, const char*> parties[] = {
        {&situation, "la situation ou la tâche"},
        {&action, "ce que vous avez fait"},
        {&resultat, "le résultat"}};
    for (const auto& [trouves, nom] : parties) {
        if (trouves->empty()) {
            manque.push_back(F(nom));
            continue;
        }
        k.points += 5;
        k.preuves.push_back(preuve(c, *std::min_element(trouves->begin(), trouves->end(), [](auto a, auto b) {
                                       return a.premier < b.premier;
                                   })));
    }
    trie(k);
    if (manque.empty()) {
        k.constat = F("Situation, action et résultat sont présents.");
        k.conseil =
            F("Votre réponse suit la forme situation, action, résultat : c'est ce qu'un recruteur attend.");
    } else {
        k.constat = F("Il manque ") + Text::enumerate(manque) + ".";
        k.conseil =
            F("Racontez dans l'ordre la situation ou la tâche, ce que vous avez fait, puis le résultat : "
              "il manque ") +
            Text::enumerate(manque) + ".";
    }
    return k;
}

Critere Resultat(const Contexte& c) {
    Critere k = critere("resultat", "Résultat", 15);
    const Lecture& l = c.reponse;
    std::vector<bool> figure(l.mots.size(), false);
    for (size_t m = 0; m < l.mots.size(); ++m) figure[m] = l.mots[m].chiffre && !annee(l.mots[m]);
    for (const auto& o : l[Liste::Nombres])
        for (size_t m = o.premier; m < o.fin; ++m) figure[m] = true;
    for (const auto& v : valables(c, Liste::VerbesChangement))
        for (size_t m = v.fin;
             m < l.mots.size() && m < v.fin + 6 && l.mots[m].phrase == l.mots[v.premier].phrase; ++m)
            if (figure[m] && l.compte[m]) {
                k.points = 15;
                k.preuves.push_back(preuve(c, Occurrence{v.premier, m + 1}));
                break;
            }
    if (k.points == 0) {
        auto annonces = valables(c, Liste::Resultats);
        const auto change = valables(c, Liste::VerbesChangement);
        annonces.insert(annonces.end(), change.begin(), change.end());
        if (!annonces.empty()) k.points = 9;
        ajoute(c, k, annonces);
    }
    trie(k);
    if (k.points == 15) {
        k.constat = F("Un résultat chiffré.");
        k.conseil = F("Le résultat est clair et chiffré : c'est ce qui reste en mémoire du recruteur.");
    } else if (k.points > 0) {
        k.constat = F("Un résultat annoncé, sans chiffre.");
        k.conseil =
            F("Chiffrez le résultat : de combien, en combien de temps (« nous avons réduit les délais de "
              "moitié »).");
    } else {
        k.constat = F("Aucun résultat annoncé.");
        k.conseil =
            F("Terminez par le résultat : ce qui a changé grâce à vous (« ce qui a permis de… », « j'ai "
              "obtenu… »), chiffré si possible.");
    }
    return k;
}

Critere Engagement(const Contexte& c) {
    Critere k = critere("engagement", "Engagement", 10);
    const Lecture& l = c.reponse;
    std::vector<Occurrence> je, nous;
    for (const auto& o : valables(c, Liste::VerbesAction)) {
        if (auto p = sujetDe(l, o, true))
            je.push_back({*p, o.fin});
        else if (auto q = sujetDe(l, o, false))
            nous.push_back({*q, o.fin});
    }
    k.points = je.empty() ? degressif(nous.size(), 2, 2, 4) : degressif(je.size(), 4, 4, 10);
    ajoute(c, k, je.empty() ? nous : je);
    size_t nbJe = 0;
    std::vector<Occurrence> on;
    for (size_t m = 0; m < l.mots.size(); ++m) {
        if (!l.compte[m]) continue;
        if (premierePersonne(l.mots[m])) ++nbJe;
        if (l.mots[m].plie == "on") on.push_back({m, m + 1});
    }
    const bool vague = on.size() >= 2 && on.size() > nbJe;
    if (vague) {
        k.points = std::max(0, k.points - 3);
        ajoute(c, k, on);
    }
    trie(k);
    k.constat = nombre(je.size(), "action à la première personne", "actions à la première personne") +
                (vague ? F(", un « on » vague.") : std::string("."));
    if (vague)
        k.conseil =
            F("Remplacez le « on » vague par ce que vous avez fait vous-même (« j'ai organisé », « j'ai "
              "proposé »).");
    else if (je.empty())
        k.conseil =
            F("Dites ce que vous avez fait vous-même, avec « je » et un verbe d'action (« j'ai organisé », "
              "« j'ai négocié »).");
    else
        k.conseil = F("Vous dites ce que vous avez fait vous-même : le recruteur voit votre rôle.");
    return k;
}

Critere Pertinence(const Contexte& c) {
    // Asked for questions, asking some is the whole content of the answer.
    Critere k = critere("pertinence", "Pertinence", !c.question ? 0 : c.attendQuestions ? 25 : 10);
    if (!c.question) {
        k.constat = F("Réponse à aucune question en particulier : non jugée.");
        return k;
    }
    const Lecture& l = c.reponse;
    if (c.attendQuestions) {
        for (size_t m = 0; m < l.mots.size();) {
            size_t fin = m;
            while (fin < l.mots.size() && l.mots[fin].phrase == l.mots[m].phrase) ++fin;
            if (l.mots[m].interrogatif && l.compte[m]) k.preuves.push_back(preuve(c, Occurrence{m, fin}));
            m = fin;
        }
        k.points = k.preuves.empty() ? 0 : k.max;
        k.constat = nombre(k.preuves.size(), "question posée", "questions posées") + ".";
        k.conseil = k.preuves.empty()
                        ? F("Préparez deux ou trois questions sur le poste, l'équipe ou les objectifs : "
                            "en poser montre votre intérêt.")
                        : F("Vous posez des questions : elles montrent votre intérêt pour le poste.");
        return k;
    }
    std::vector<const Mot*> sujets;
    for (const Mot& q : c.question->mots)
        if (!q.chiffre && q.plie.size() >= 3 && !c.courants.count(q.plie)) sujets.push_back(&q);
    std::vector<std::string> vues;
    for (size_t m = 0; m < l.mots.size(); ++m) {
        const Mot& r = l.mots[m];
        if (!l.compte[m] || l.nie[m] || r.chiffre || r.plie.size() < 3 || c.courants.count(r.plie)) continue;
        for (const Mot* q : sujets)
            if (r.aPourRacine(q->racine) || (!q->racine2.empty() && r.aPourRacine(q->racine2))) {
                if (std::find(vues.begin(), vues.end(), q->racine) == vues.end()) {
                    vues.push_back(q->racine);
                    k.preuves.push_back(preuve(c, m));
                }
                break;
            }
    }
    k.points = vues.size() >= 2 ? 10 : vues.size() == 1 ? 6 : 0;
    k.constat = nombre(vues.size(), "mot repris de la question", "mots repris de la question") + ".";
    k.conseil = k.points == 10 ? F("Votre réponse porte sur la question posée.")
                               : F("Reliez votre réponse à la question : reprenez ses termes et répondez-y "
                                   "directement avant de développer.");
    return k;
}

Critere Ton(const Contexte& c) {
    Critere k = critere("ton", "Ton", 10);
    const Lecture& l = c.reponse;
    const int base = static_cast<int>(std::lround(10 * c.part));
    k.points = std::max(
        0, base - 5 * static_cast<int>(l.negatifs.size()) - 4 * static_cast<int>(l.qualitesNiees.size()));
    ajoute(c, k, l.negatifs);
    ajoute(c, k, l.qualitesNiees);
    trie(k);
    k.constat = nombre(l.negatifs.size(), "tournure négative", "tournures négatives") + ", " +
                nombre(l.qualitesNiees.size(), "qualité niée", "qualités niées") + ".";
    if (!l.negatifs.empty())
        k.conseil =
            F("Évitez les critiques et les tournures négatives : présentez les faits, et ce que vous en avez "
              "appris.");
    else if (!l.qualitesNiees.empty())
        k.conseil =
            F("Ne niez pas une qualité (« pas motivé ») : dites ce que vous faites bien, ou ce que vous "
              "faites pour progresser.");
    else if (base < 10)
        k.conseil = F("Développez en phrases complètes : quelques mots ne montrent pas votre attitude.");
    else
        k.conseil = F("Le ton est positif et professionnel.");
    return k;
}

Critere Aisance(const Contexte& c) {
    Critere k = critere("aisance", "Aisance", 10);
    const Lecture& l = c.reponse;
    std::vector<Occurrence> fautes;
    for (Liste liste : {Liste::Remplissage, Liste::Hesitations, Liste::Familier})
        fautes.insert(fautes.end(), l[liste].begin(), l[liste].end());
    fautes.insert(fautes.end(), l.neOmis.begin(), l.neOmis.end());
    auto cond = conditionnels(l);
    if (cond.size() > 1) fautes.insert(fautes.end(), cond.begin(), cond.end());
    const int retraits = 2 * static_cast<int>(fautes.size() - (cond.size() > 1 ? 1 : 0));
    k.points = std::max(0, static_cast<int>(std::lround(10 * c.part)) - retraits);
    ajoute(c, k, fautes);
    trie(k);
    const size_t remplissage = l[Liste::Remplissage].size() + l[Liste::Hesitations].size();
    const size_t familier = l[Liste::Familier].size() + l.neOmis.size();
    k.constat =
        nombre(remplissage, "mot de remplissage ou hésitation", "mots de remplissage ou hésitations") + ", " +
        nombre(familier, "tournure familière", "tournures familières") + ", " +
        nombre(cond.size(), "conditionnel", "conditionnels") + ".";
    std::vector<std::string> conseils;
    if (remplissage)
        conseils.push_back(
            F("retirez les mots de remplissage et les hésitations (« euh », « du coup », "
              "« je pense que peut-être »)"));
    if (familier)
        conseils.push_back(
            F("gardez un registre professionnel (« travail » plutôt que « boulot », « je "
              "n'ai pas » plutôt que « j'ai pas »)"));
    if (cond.size() > 1)
        conseils.push_back(F("dites ce que vous ferez plutôt que ce que vous pourriez faire"));
    if (conseils.empty())
        k.conseil = k.points == 10
                        ? F("Vous vous exprimez avec assurance.")
                        : F("Développez en phrases complètes : l'aisance se juge sur quelques phrases.");
    else {
        k.conseil = Text::enumerate(conseils) + ".";
        k.conseil[0] = static_cast<char>(k.conseil[0] - 'a' + 'A');
    }
    return k;
}

Critere Longueur(const Contexte& c) {
    Critere k = critere("longueur", "Longueur", 10);
    const int mots = static_cast<int>(c.reponse.motsComptes);
    const int secondes = static_cast<int>(std::lround(mots * 60.0 / 140));
    const int assez = c.attendQuestions ? 15 : 40;
    if (mots < assez)
        k.points = mots * 10 / assez;
    else if (mots <= 210)
        k.points = 10;
    else
        k.points = std::max(3, 10 - (mots - 210) / 15);
    k.constat = nombre(static_cast<size_t>(mots), "mot", "mots") + F(", environ ") +
                nombre(static_cast<size_t>(secondes), "seconde", "secondes") + F(" à l'oral.");
    if (mots < assez)
        k.conseil = F("Développez : une réponse d'au moins ") + std::to_string(assez) +
                    F(" mots laisse le temps d'un exemple et de son résultat.");
    else if (mots > 210)
        k.conseil =
            F("Resserrez : au-delà d'une minute et demie à l'oral, le recruteur décroche. Gardez l'exemple "
              "et le résultat.");
    else
        k.conseil = F("La longueur convient : entre vingt secondes et une minute et demie à l'oral.");
    return k;
}

Critere EnListe(const Contexte& c) {
    Critere k = critere("liste", "Liste", 5);
    const Lecture& l = c.reponse;
    const double part =
        l.motsComptes == 0 ? 0 : static_cast<double>(l.motsEnListe) / static_cast<double>(l.motsComptes);
    k.points = static_cast<int>(std::lround(5 * c.part * (1 - part)));
    // A sentence, however short and whatever it denies, is more of an answer than a list.
    if (l.motsDits > 0 && part < 0.5) k.points = std::max(k.points, 1);
    ajoute(c, k, l.listes);
    k.constat = l.listes.empty() ? F("Des phrases, pas de liste.")
                                 : nombre(l.motsEnListe, "mot en liste", "mots en liste") + F(" sur ") +
                                       std::to_string(l.motsComptes) + ".";
    k.conseil = l.listes.empty()
                    ? F("Vous répondez par des phrases, pas par une liste de qualités.")
                    : F("Une liste de qualités ne convainc pas : choisissez-en une et prouvez-la par un "
                        "exemple.");
    return k;
}
