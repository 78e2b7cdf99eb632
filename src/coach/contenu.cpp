#include "coach/contenu.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "coach/ensembleracines.h"

namespace {

using Groupe = Contenu::Groupe;
using C = Categorie;

constexpr size_t kPortee = 12;  // words after a verb that may still be its complement

bool verbal(C c) { return c == C::Verbe || c == C::Auxiliaire || c == C::Modal; }
bool nominal(C c) { return c == C::Nom || c == C::NomPropre; }

class Lecteur {
public:
    Lecteur(std::string_view texte, const Lecture& l, const ReperesContenu& r) : t_(texte), l_(l), r_(r) {}

    Contenu tout() {
        marqueVantardises();
        marquePrecis();
        chiffres();
        groupes();
        gardeLesChosesDesPhrases();
        etiquettes();
        marqueurs();
        reperes();
        issuesDePhrase();
        contexte();
        return std::move(c_);
    }

private:
    const Mot& mot(size_t i) const { return l_.mots[i]; }
    C cat(size_t i) const { return l_.etiquettes[i].categorie; }
    bool memeProposition(size_t a, size_t b) const { return mot(a).proposition == mot(b).proposition; }
    bool memePhrase(size_t a, size_t b) const { return mot(a).phrase == mot(b).phrase; }
    size_t n() const { return l_.mots.size(); }

    std::vector<bool> dans(Liste liste) const {
        std::vector<bool> v(n(), false);
        for (const auto& o : l_[liste])
            for (size_t k = o.premier; k < o.fin; ++k) v[k] = true;
        return v;
    }

    bool dansLaQuestion(const Mot& m) const {
        if (!r_.question) return false;
        for (const Mot& q : r_.question->mots)
            if (!q.chiffre && q.racine == m.racine) return true;
        return false;
    }

    // A sentence that claims without proof says nothing that counts.
    void marqueVantardises() {
        vantard_.assign(n(), false);
        for (const auto& o : l_[Liste::Vantardises]) {
            if (!l_.compte[o.premier]) continue;
            c_.vantardises.push_back(o);
            for (size_t k = 0; k < n(); ++k)
                if (memePhrase(k, o.premier)) vantard_[k] = true;
        }
    }

    // A judgement next to a noun, in its clause: "une méthode efficace", "d'excellents retours".
    std::vector<bool> juges() const {
        std::vector<bool> v(n(), false);
        for (const auto& o : l_[Liste::Evaluatifs])
            for (size_t k = o.premier >= 2 ? o.premier - 2 : 0; k < n() && k < o.fin + 2; ++k)
                if (memeProposition(k, o.premier)) v[k] = true;
        return v;
    }

    // A noun that names something: not generic, not judged, not inside a set phrase, not the question's own
    // word.
    void marquePrecis() {
        const auto generique = dans(Liste::Generiques), locution = dans(Liste::Locutions),
                   etiquette = dans(Liste::Etiquettes), juge = juges();
        c_.precis.assign(n(), false);
        nomme_.assign(n(), false);
        for (const auto& o : l_[Liste::Generiques])
            c_.generiques += l_.compte[o.premier] && !locution[o.premier];
        for (const auto& o : l_[Liste::Evaluatifs]) c_.jugements += l_.compte[o.premier];
        std::unordered_set<std::string> vues;
        for (size_t i = 0; i < n(); ++i) {
            if (!nominal(cat(i)) || generique[i] || locution[i] || etiquette[i] || juge[i] || vantard_[i] ||
                mot(i).longueur < 3)
                continue;
            if (!l_.compte[i]) continue;
            nomme_[i] = true;
            if (dansLaQuestion(mot(i))) continue;
            c_.precis[i] = true;
            if (vues.insert(mot(i).racine).second) c_.choses.push_back({i, i + 1});
        }
    }

    bool annee(size_t i) const {
        const Mot& m = mot(i);
        return m.chiffre && m.longueur == 4 && (m.plie.starts_with("19") || m.plie.starts_with("20"));
    }

    // The figure's value, for the sense checks; 0 for a figure in words.
    double valeur(size_t i) const {
        std::string s;
        for (char ch : mot(i).plie)
            if (ch >= '0' && ch <= '9')
                s += ch;
            else if (ch == ',' || ch == '.')
                s += '.';
        return s.empty() ? 0 : std::atof(s.c_str());
    }

    bool pourcentage(size_t i) const {
        size_t k = mot(i).debut + mot(i).longueur;
        while (k < t_.size() && (t_[k] == ' ' || t_[k] == '\xA0')) ++k;
        if (k < t_.size() && t_[k] == '%') return true;
        return i + 2 < n() && mot(i + 1).plie == "pour" && mot(i + 2).plie == "cent";
    }

    // "120 % de l'objectif", "ont dépassé 110 %": beyond 100 % is a target beaten, not a gain.
    bool objectif(size_t i) const {
        for (size_t k = i + 1; k < n() && k <= i + 4 && memeProposition(i, k); ++k)
            if (mot(k).plie.starts_with("objectif")) return true;
        for (size_t k = i; k-- > 0 && k + 3 >= i && memeProposition(i, k);)
            for (const char* cible : {"depass", "attein", "realis"})
                if (mot(k).plie.starts_with(cible)) return true;
        return false;
    }

    // A figure measures something when a precise noun or a unit stands near it in its clause.
    bool mesure(size_t i, const std::vector<bool>& unite) const {
        if (i + 2 < n() && mot(i + 1).plie == "sur" && mot(i + 2).chiffre)
            return true;  // "15 sur 20": a mark
        for (size_t k = i + 1; k < n() && k <= i + 3 && memeProposition(i, k); ++k)
            if (nomme_[k] || unite[k]) return true;
        for (size_t k = i; k-- > 0 && k + 5 >= i && memeProposition(i, k);)
            if (nomme_[k]) return true;
        return false;
    }

    void chiffres() {
        const auto unite = dans(Liste::Unites), nombre = dans(Liste::Nombres);
        std::vector<size_t> figures;
        for (size_t i = 0; i < n(); ++i)
            if (l_.compte[i] && !vantard_[i] &&
                ((mot(i).chiffre && !annee(i)) || (nombre[i] && cat(i) != C::Determinant)))
                figures.push_back(i);
        douteux_.assign(n(), false);
        // Three rates in one sentence, a rate of 100 % or more: a recruiter stops believing.
        for (size_t a = 0; a < figures.size();) {
            size_t b = a;
            size_t taux = 0;
            while (b < figures.size() && memePhrase(figures[a], figures[b]))
                taux += pourcentage(figures[b++]);
            for (size_t k = a; k < b; ++k) {
                const size_t i = figures[k];
                if ((taux >= 3 && pourcentage(i)) || (pourcentage(i) && valeur(i) >= 100 && !objectif(i)))
                    douteux_[i] = true;
            }
            a = b;
        }
        for (size_t i : figures) {
            if (douteux_[i])
                c_.chiffresDouteux.push_back({i, i + 1});
            else if (mesure(i, unite))
                c_.mesures.push_back({i, i + 1});
            else
                c_.chiffresVides.push_back({i, i + 1});
        }
    }

    Groupe::Sujet sujetPronom(const std::string& p) const {
        if (p == "je" || p == "j" || p == "moi") return Groupe::Sujet::Je;
        if (p == "nous") return Groupe::Sujet::Nous;
        if (p == "on") return Groupe::Sujet::On;
        return Groupe::Sujet::Tiers;
    }

    // Back from the verb's first word: a subject pronoun, a noun, or "qui" after a noun.
    void sujet(Groupe& g, const Groupe* precedent) const {
        const bool coordonne = cat(g.debut) == C::Participe || cat(g.debut) == C::Infinitif;
        if (coordonne && precedent && memePhrase(precedent->tete, g.debut)) {
            g.sujet = precedent->sujet;
            g.tiersNomme = precedent->tiersNomme;
            return;
        }
        for (size_t k = g.debut; k-- > 0 && memeProposition(k, g.debut);) {
            const C c = cat(k);
            if (c == C::Clitique || c == C::Negation || c == C::Adverbe) continue;
            if (c == C::Sujet) {
                g.sujet = sujetPronom(mot(k).plie);
                g.debut = k;
                return;
            }
            if (c == C::Indefini) {
                g.sujet = Groupe::Sujet::Indefini;
                g.debut = k;
                return;
            }
            if (c == C::Relatif) {
                for (size_t j = k; j-- > 0 && k - j <= 3;)
                    if (nominal(cat(j)))
                        return g.sujet = Groupe::Sujet::Tiers, g.tiersNomme = nomme_[j], void();
                return;
            }
            for (size_t j = k + 1; j-- > 0 && memeProposition(j, g.debut) && g.debut - j <= 5;)
                if (nominal(cat(j))) {
                    g.sujet = Groupe::Sujet::Tiers;
                    g.tiersNomme = nomme_[j];
                    return;
                }
            break;
        }
        // "je range les bulletins et chiffre les fichiers", "ce qui a permis de réduire": the subject goes
        // on.
        if (precedent && memePhrase(precedent->tete, g.debut)) {
            g.sujet = precedent->sujet;
            g.tiersNomme = precedent->tiersNomme;
        }
    }

    // The verb's chain: "ai", "n'ai pas vérifié", "dois appeler", "est tombé", "étaient autonomes".
    size_t chaine(size_t i, Groupe& g) const {
        g.tete = i;
        size_t k = i + 1;
        for (; k < n() && memeProposition(i, k); ++k) {
            const C c = cat(k);
            if (c == C::Participe || c == C::Infinitif) {
                g.tete = k;
            } else if (c != C::Adverbe && c != C::Negation && c != C::Clitique) {
                break;
            }
        }
        if (g.tete == i && cat(i) == C::Auxiliaire && k < n() && memeProposition(i, k) &&
            (cat(k) == C::Adjectif || cat(k) == C::Nom) && l_.etiquettes[i].lemme == "etre")
            g.tete = k;  // an attribute: "elles étaient autonomes"
        return g.tete + 1;
    }

    bool contenuDans(size_t debut, size_t fin) const {
        for (size_t k = debut; k < fin; ++k)
            if (nomme_[k] || (mesuree_.size() && mesuree_[k])) return true;
        return false;
    }

    void groupes() {
        mesuree_.assign(n(), false);
        for (const auto& o : c_.mesures) mesuree_[o.premier] = true;
        for (size_t i = 0; i < n();) {
            const C c = cat(i);
            const bool infinitifSeul = c == C::Infinitif && i > 0 && cat(i - 1) == C::Preposition;
            // "j'ai comparé les cas, trouvé l'origine et corrigé le format": each participle is a verb of its
            // own.
            const bool participeSeul = c == C::Participe && i > 0 && !tous_.empty() &&
                                       memePhrase(tous_.back().tete, i) &&
                                       (cat(i - 1) == C::Conjonction || !memeProposition(i - 1, i));
            if (!verbal(c) && !infinitifSeul && !participeSeul) {
                ++i;
                continue;
            }
            Groupe g;
            g.debut = i;
            const size_t apres = chaine(i, g);
            sujet(g, tous_.empty() ? nullptr : &tous_.back());
            g.fin = apres;
            while (g.fin < n() && g.fin < apres + kPortee && memePhrase(i, g.fin) && !verbal(cat(g.fin)) &&
                   cat(g.fin) != C::Sujet)
                ++g.fin;
            // A subject pronoun just before the next verb belongs to it.
            const Mot& tete = mot(g.tete);
            const MotEtiquete& e = l_.etiquettes[g.tete];
            g.contenu = contenuDans(apres, g.fin) || (g.tete != i && nomme_[g.tete] && cat(g.tete) == C::Nom);
            g.mesure = mesureDans(apres, g.fin);
            // "j'aime travailler en équipe" says a taste, not an action: the chain's first verb decides too.
            const bool envie =
                cat(i) == C::Verbe && g.tete != i && r_.nonActions.contient(mot(i), l_.etiquettes[i]);
            g.action = cat(g.tete) != C::Auxiliaire && cat(g.tete) != C::Modal &&
                       !r_.nonActions.contient(tete, e) && cat(g.tete) != C::Adjectif &&
                       cat(g.tete) != C::Nom && !envie;
            g.issue = r_.issues.contient(tete, e);
            g.imparfait = l_.etiquettes[i].imparfait;
            g.passe = cat(i) == C::Auxiliaire && cat(g.tete) == C::Participe;
            tous_.push_back(g);
            if (compte(g)) c_.groupes.push_back(g);
            classe(g);
            i = apres;
        }
        c_.enPhrases =
            std::any_of(c_.groupes.begin(), c_.groupes.end(), [](const Groupe& g) { return g.contenu; });
    }

    bool mesureDans(size_t debut, size_t fin) const {
        for (size_t k = debut; k < fin; ++k)
            if (mesuree_[k]) return true;
        return false;
    }

    bool compte(const Groupe& g) const { return l_.compte[g.tete] && !vantard_[g.tete]; }

    bool douteuxDans(size_t debut, size_t fin) const {
        for (size_t k = debut; k < fin; ++k)
            if (douteux_[k]) return true;
        return false;
    }

    void classe(const Groupe& g) {
        if (!compte(g)) return;
        const Occurrence o{g.debut, g.tete + 1};
        // Spoken French says "on" for "nous": a team's action, not nobody's.
        const bool moi = g.sujet == Groupe::Sujet::Je,
                   nous = g.sujet == Groupe::Sujet::Nous || g.sujet == Groupe::Sujet::On;
        if (g.action && (moi || nous)) {
            if (!g.contenu)
                c_.actionsVides.push_back(o);
            else
                (moi ? c_.actions : c_.actionsNous).push_back(o);
        }
        // An outcome of something named: its subject, or what it changed or reached.
        const bool porteur =
            g.tiersNomme || g.contenu ||
            (g.sujet == Groupe::Sujet::Tiers && (mot(g.debut).plie == "il" || mot(g.debut).plie == "elle" ||
                                                 mot(g.debut).plie == "ils" || mot(g.debut).plie == "elles"));
        // "Nous avons collecté 2 tonnes de denrées": a measured accomplishment is an outcome too.
        const bool accompli = g.passe && g.action && g.mesure && (moi || nous);
        if (((g.issue && porteur) || accompli) && !douteuxDans(g.debut, g.fin))
            c_.issues.push_back({g.debut, g.fin});
    }

    // A name in a sentence without a verb is a list, not something said: "Outlook, Teams, SAP".
    void gardeLesChosesDesPhrases() {
        std::vector<bool> avecVerbe(n() ? static_cast<size_t>(mot(n() - 1).phrase) + 1 : 0, false);
        for (const auto& g : tous_) avecVerbe[static_cast<size_t>(mot(g.tete).phrase)] = true;
        const auto sansVerbe = [&](const Occurrence& o) {
            return !avecVerbe[static_cast<size_t>(mot(o.premier).phrase)];
        };
        std::erase_if(c_.choses, sansVerbe);
        std::erase_if(c_.mesures, sansVerbe);
    }

    // "Situation :", "Résultat :" followed by nothing named in their sentence.
    void etiquettes() {
        for (const auto& o : l_[Liste::Etiquettes]) {
            size_t k = mot(o.fin - 1).debut + mot(o.fin - 1).longueur;
            while (k < t_.size() && t_[k] == ' ') ++k;
            if (k >= t_.size() || t_[k] != ':') continue;
            c_.etiquettes.push_back(o);
            size_t fin = o.fin;
            while (fin < n() && memePhrase(o.premier, fin) && !suitUneEtiquette(fin)) ++fin;
            if (!contenuDans(o.fin, fin)) c_.etiquettesVides.push_back(o);
        }
    }

    bool suitUneEtiquette(size_t i) const {
        for (const auto& o : l_[Liste::Etiquettes])
            if (o.premier == i) return true;
        return false;
    }

    bool phraseAvecContenu(size_t i) const {
        size_t debut = i, fin = i;
        while (debut > 0 && memePhrase(debut - 1, i)) --debut;
        while (fin < n() && memePhrase(fin, i)) ++fin;
        return contenuDans(debut, fin);
    }

    void marqueurs() {
        for (const auto& o : l_[Liste::Marqueurs])
            if (l_.compte[o.premier] && !phraseAvecContenu(o.premier)) c_.marqueursVides.push_back(o);
    }

    // The moment or place of an example: a marker of time or place, a year, a
    // description in the imperfect, each with something named in its sentence.
    void reperes() {
        for (const auto& o : l_[Liste::Situations])
            if (l_.valable(o) && phraseAvecContenu(o.premier)) c_.reperes.push_back(o);
        for (size_t i = 0; i < n(); ++i)
            if (annee(i) && l_.compte[i] && phraseAvecContenu(i)) c_.reperes.push_back({i, i + 1});
        for (const auto& g : c_.groupes)
            if (g.imparfait && g.contenu && compte(g)) c_.reperes.push_back({g.debut, g.tete + 1});
        std::sort(c_.reperes.begin(), c_.reperes.end(), [](auto a, auto b) { return a.premier < b.premier; });
    }

    // Outcomes a sentence states beyond its verbs: "plus aucune erreur", "deux fois plus",
    // "depuis, je relis chaque devis": an entry of the outcome or result lists in a sentence with content.
    void issuesDePhrase() {
        for (Liste liste : {Liste::Issues, Liste::Resultats})
            for (const auto& o : l_[liste]) {
                if (!l_.compte[o.premier] || vantard_[o.premier]) continue;
                if (liste == Liste::Issues && o.fin - o.premier < 2)
                    continue;  // a single word: its verb decides
                // What the outcome is about stands in its clause or after it, not before: "J'ai organisé
                // une réunion et au final tout le monde était d'accord" has no outcome of anything named.
                size_t debut = o.premier, fin = o.fin;
                if (liste ==
                    Liste::Issues)  // "l'erreur ne s'est pas reproduite": its subject stands before it
                    while (debut > 0 && memeProposition(debut - 1, o.premier)) --debut;
                while (fin < n() && memePhrase(fin, o.premier)) ++fin;
                if (contenuDans(debut, fin) && !douteuxDans(debut, fin)) c_.issues.push_back({debut, fin});
            }
        std::sort(c_.issues.begin(), c_.issues.end(), [](auto a, auto b) { return a.premier < b.premier; });
        c_.issues.erase(std::unique(c_.issues.begin(), c_.issues.end(),
                                    [](auto a, auto b) { return a.premier == b.premier && a.fin == b.fin; }),
                        c_.issues.end());
    }

    // The sentences before the candidate's first action that name something: the situation.
    void contexte() {
        size_t premiere = n();
        for (const auto& a : c_.actions) premiere = std::min(premiere, a.premier);
        for (const auto& a : c_.actionsNous) premiere = std::min(premiere, a.premier);
        for (size_t i = 0; i < n() && i < premiere; ++i)
            if (c_.precis[i]) {
                size_t fin = i;
                while (fin < n() && fin < premiere && memePhrase(fin, i)) ++fin;
                c_.contexte.push_back({i, fin});
                return;
            }
    }

    std::string_view t_;
    const Lecture& l_;
    const ReperesContenu& r_;
    Contenu c_;
    std::vector<bool> douteux_, mesuree_, vantard_;
    std::vector<bool> nomme_;   // a noun that names something, the question's own included
    std::vector<Groupe> tous_;  // every verb read, for the subject that goes on
};

}  // namespace

Contenu LisContenu(std::string_view texte, const Lecture& l, const ReperesContenu& r) {
    return Lecteur(texte, l, r).tout();
}
