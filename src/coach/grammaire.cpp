/*
 * Tags each word of an answer with a part of speech. MotsOutils turns lines of « sorte : mots »
 * into a map from a folded word to a set of bits, one bit per closed class. Etiquette runs an
 * Etiqueteur over the words from left to right. Each tag comes from three things: the closed
 * classes, the natures the dictionary allows for the word (an empty AnalyseMot when no Lexique is
 * given), and the tags already given to the earlier words of its clause or sentence, read back
 * from v_. In un and ouvert the order of the tests sets precedence, and the first rule that
 * matches wins.
 */
#include "coach/grammaire.h"

#include "coach/lexique.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// Each Categorie gets its own bit, so one folded word can belong to several closed classes at
// once. This needs fewer than 32 categories; the enum has 19.
constexpr uint32_t bit(Categorie c) { return 1u << static_cast<unsigned>(c); }

// Maps a section name of the closed-class file to its category. Any other name gives Autre, and
// the MotsOutils constructor skips such lines.
Categorie sorteNommee(std::string_view nom) {
    static const std::pair<std::string_view, Categorie> noms[] = {{"sujet", Categorie::Sujet},
                                                                  {"clitique", Categorie::Clitique},
                                                                  {"determinant", Categorie::Determinant},
                                                                  {"auxiliaire", Categorie::Auxiliaire},
                                                                  {"modal", Categorie::Modal},
                                                                  {"negation", Categorie::Negation},
                                                                  {"preposition", Categorie::Preposition},
                                                                  {"conjonction", Categorie::Conjonction},
                                                                  {"relatif", Categorie::Relatif},
                                                                  {"indefini", Categorie::Indefini}};
    for (const auto& [n, c] : noms)
        if (n == nom) return c;
    return Categorie::Autre;
}

// True when the word's first byte is an ASCII capital or a Windows-1252 capital from 0xC0 to 0xDE,
// leaving out 0xD7, the multiplication sign. m.debut must lie inside texte.
bool majuscule(std::string_view texte, const Mot& m) {
    const unsigned char c = static_cast<unsigned char>(texte[m.debut]);
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// The context that decides between a word's readings, read left to right.
class Etiqueteur {
public:
    // The tagger holds references to the words, the text and the closed classes, so all three must
    // outlive it. v_ is sized to the word count up front because the context helpers index earlier
    // entries of it.
    Etiqueteur(const std::vector<Mot>& mots, std::string_view texte, const MotsOutils& outils,
               const Lexique* lexique)
        : mots_(mots), texte_(texte), outils_(outils), lexique_(lexique), v_(mots.size()) {}

    std::vector<MotEtiquete> tout() {
        // Strictly left to right: un(i) reads v_[k] only for k < i, and those entries are already
        // filled. Words after i are read only through the dictionary or the closed classes.
        for (size_t i = 0; i < mots_.size(); ++i) v_[i] = un(i);
        // The tags are moved out rather than copied; Etiquette uses the Etiqueteur only as a
        // temporary.
        return std::move(v_);
    }

private:
    bool outil(size_t i, Categorie c) const { return outils_.est(mots_[i].plie, c); }

    // The category of the word before i in its clause, or Autre at its start.
    Categorie avant(size_t i) const {
        // Clause boundaries come from Mot::proposition, so the first word of a clause sees Autre
        // and never takes the previous clause's last tag as context.
        return i > 0 && mots_[i - 1].proposition == mots_[i].proposition ? v_[i - 1].categorie
                                                                         : Categorie::Autre;
    }

    // A subject stands before i in its clause, with only clitics and "ne" between.
    bool apresSujet(size_t i) const {
        // Walks backwards with k-- > 0 so the unsigned index stops after 0. Example "je le range":
        // from "range", k=1 is a Clitique and k=0 a Sujet, so the result is true.
        for (size_t k = i; k-- > 0 && mots_[k].proposition == mots_[i].proposition;) {
            const Categorie c = v_[k].categorie;
            if (c == Categorie::Sujet) return true;
            if (c != Categorie::Clitique && c != Categorie::Negation) return false;
        }
        return false;
    }

    // An auxiliary stands before i in its clause, with only adverbs and negations between.
    bool apres(size_t i, Categorie cherchee) const {
        // Serves both Auxiliaire and Modal. It looks back at most four words and stays within the
        // clause: with i = 5, k runs 4, 3, 2, 1 and stops before 0. Adverbs, negations and clitics
        // are passed over; any other tag ends the search.
        for (size_t k = i; k-- > 0 && k + 4 >= i && mots_[k].proposition == mots_[i].proposition;) {
            const Categorie c = v_[k].categorie;
            if (c == cherchee) return true;
            if (c != Categorie::Adverbe && c != Categorie::Negation && c != Categorie::Clitique) return false;
        }
        return false;
    }

    // True for a word typed with only ASCII bytes whose folded form ends in e, es, ee or ees, the
    // endings of a participle with its é typed as e. "analyse" qualifies; "analysé" does not,
    // because é is a byte of 0x80 or more.
    bool sansAccent(size_t i) const {
        for (char c : texte_.substr(mots_[i].debut, mots_[i].longueur))
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        const std::string& p = mots_[i].plie;
        return p.ends_with("e") || p.ends_with("es") || p.ends_with("ee") || p.ends_with("ees");
    }

    // Unlike apres, this searches back over the whole sentence (Mot::phrase), across clause
    // boundaries and with no distance limit.
    bool auxiliaireDansLaPhrase(size_t i) const {
        for (size_t k = i; k-- > 0 && mots_[k].phrase == mots_[i].phrase;)
            if (v_[k].categorie == Categorie::Auxiliaire) return true;
        return false;
    }

    AnalyseMot analyse(size_t i) const {
        // Without a dictionary every word gets an empty AnalyseMot, so only the closed classes and
        // the context decide.
        if (!lexique_) return {};
        return lexique_->analyse(texte_.substr(mots_[i].debut, mots_[i].longueur));
    }

    // Precedence runs in this order: digits, then a clitic after a subject, then subject and
    // negation words, then auxiliaries, the ambiguous "a", modals, the other closed classes, and
    // last the open classes in ouvert.
    MotEtiquete un(size_t i) {
        const Mot& m = mots_[i];
        MotEtiquete e{Categorie::Autre, m.plie, false};
        if (m.chiffre) return e.categorie = Categorie::Nombre, e;
        const Categorie precedente = avant(i);
        const bool sujetAvant = apresSujet(i);
        // A clitic between a subject and its verb: "je le range", "je lui ai dit".
        if (outil(i, Categorie::Clitique) && sujetAvant) return e.categorie = Categorie::Clitique, e;
        if (outil(i, Categorie::Sujet)) return e.categorie = Categorie::Sujet, e;
        if (outil(i, Categorie::Negation)) return e.categorie = Categorie::Negation, e;
        const AnalyseMot a = analyse(i);
        // "a" is kept off the auxiliary path even when it is listed as an auxiliary, because it
        // may be "à" typed without its accent; aOuA decides.
        if (outil(i, Categorie::Auxiliaire) && m.plie != "a") return auxiliaire(i, a, e);
        if (m.plie == "a") return aOuA(i, e);
        // A modal counts only after a subject or a negation. Anywhere else the word goes on to the
        // later tests, where the dictionary may read it as a noun or a verb.
        if (outil(i, Categorie::Modal) && (sujetAvant || precedente == Categorie::Negation))
            return e.lemme = a.lemmeVerbe.empty() ? m.plie : a.lemmeVerbe, e.categorie = Categorie::Modal, e;
        // Tried in this order, so a word listed in several of these classes takes the first one:
        // Determinant before Preposition, and so on.
        for (Categorie c : {Categorie::Determinant, Categorie::Preposition, Categorie::Relatif,
                            Categorie::Conjonction, Categorie::Indefini})
            if (outil(i, c)) return e.categorie = c, e;
        return ouvert(i, a, e, precedente, sujetAvant);
    }

    // The lemma falls back to the folded word when the dictionary gives no verb lemma, which is
    // always the case without a Lexique.
    MotEtiquete auxiliaire(size_t i, const AnalyseMot& a, MotEtiquete e) const {
        e.categorie = Categorie::Auxiliaire;
        e.lemme = a.lemmeVerbe.empty() ? mots_[i].plie : a.lemmeVerbe;
        e.imparfait = a.est(Nature::Imparfait);
        return e;
    }

    // "a" typed for "à": an auxiliary when a participle follows.
    MotEtiquete aOuA(size_t i, MotEtiquete e) const {
        // Two patterns make "a" an auxiliary: "a" followed by a participle, or "a", then a
        // negation word, then a participle. Without a dictionary no word is a participle, so "a"
        // is always a Preposition.
        const bool participe = i + 1 < mots_.size() && analyse(i + 1).est(Nature::Participe);
        const bool adverbe = i + 2 < mots_.size() && outil(i + 1, Categorie::Negation) &&
                             analyse(i + 2).est(Nature::Participe);
        e.categorie = participe || adverbe ? Categorie::Auxiliaire : Categorie::Preposition;
        if (e.categorie == Categorie::Auxiliaire) e.lemme = "avoir";
        return e;
    }

    // Handles the open classes, tried from the most specific context to the plain dictionary
    // reading. The verbe lambda stores a verb lemma, falling back to the folded word. The nom
    // lambda keeps the word itself when the dictionary gives no noun lemma.
    MotEtiquete ouvert(size_t i, const AnalyseMot& a, MotEtiquete e, Categorie precedente,
                       bool sujetAvant) const {
        const Mot& m = mots_[i];
        const auto verbe = [&](Categorie c) {
            e.categorie = c;
            e.lemme = a.lemmeVerbe.empty() ? m.plie : a.lemmeVerbe;
            e.imparfait = c == Categorie::Verbe && a.est(Nature::Imparfait);
            return e;
        };
        const auto nom = [&](Categorie c) {
            e.categorie = c;
            if (!a.lemmeNom.empty()) e.lemme = a.lemmeNom;
            return e;
        };
        if (a.est(Nature::Nombre)) return e.categorie = Categorie::Nombre, e;
        // After an auxiliary, a verb is its participle, typed with its accent or without ("j'ai analyse").
        if (apres(i, Categorie::Auxiliaire) &&
            (a.est(Nature::Participe) || ((!a.lemmeVerbe.empty() || !a.connu) && sansAccent(i))))
            return verbe(Categorie::Participe);
        // A conjugated form after a subject, with only clitics or negations between, is read as a
        // verb even when it could also be a noun ("je paie").
        if (sujetAvant && a.est(Nature::VerbeConjugue)) return verbe(Categorie::Verbe);
        if ((apres(i, Categorie::Modal) || precedente == Categorie::Preposition) && a.est(Nature::Infinitif))
            return verbe(Categorie::Infinitif);
        // "des adresses fausses": after a noun, a word that can be an adjective is one.
        if (precedente == Categorie::Nom && a.est(Nature::Adjectif) && !a.est(Nature::VerbeConjugue))
            return nom(Categorie::Adjectif);
        // "et corrigé le format": a participle coordinated with the one before.
        if ((precedente == Categorie::Conjonction || precedente == Categorie::Autre) &&
            a.est(Nature::Participe) && auxiliaireDansLaPhrase(i))
            return verbe(Categorie::Participe);
        // After a determinant or an adjective, a word that can be an adjective is read as one when
        // the next word of the same sentence can be a noun. Otherwise the noun reading wins, so
        // "la paie" is a noun.
        if (precedente == Categorie::Determinant || precedente == Categorie::Adjectif) {
            // "la prochaine étape": an adjective before its noun.
            const bool avantUnNom = i + 1 < mots_.size() && mots_[i + 1].phrase == m.phrase &&
                                    analyse(i + 1).est(Nature::Nom) && !outil(i + 1, Categorie::Preposition);
            if (a.est(Nature::Adjectif) && avantUnNom) return nom(Categorie::Adjectif);
            if (a.est(Nature::Nom)) return nom(Categorie::Nom);
            if (a.est(Nature::Adjectif)) return nom(Categorie::Adjectif);
        }
        const bool debutDePhrase = i == 0 || mots_[i - 1].phrase != m.phrase;
        // A capital means a proper noun only inside a sentence, since a sentence's first word is
        // capitalised anyway, and only for a word the dictionary marks as a proper noun or does
        // not know.
        if (majuscule(texte_, m) && !debutDePhrase && (a.est(Nature::NomPropre) || !a.connu))
            return nom(Categorie::NomPropre);
        // The noun reading is refused right after a subject; the conjugated-verb test below can
        // then take the word.
        if (a.est(Nature::Nom) && precedente != Categorie::Sujet) return nom(Categorie::Nom);
        if (a.est(Nature::VerbeConjugue)) return verbe(Categorie::Verbe);
        if (a.est(Nature::Adjectif)) return nom(Categorie::Adjectif);
        if (a.est(Nature::Participe)) return verbe(Categorie::Participe);
        if (a.est(Nature::Infinitif)) return verbe(Categorie::Infinitif);
        if (a.est(Nature::Adverbe)) return e.categorie = Categorie::Adverbe, e;
        if (a.est(Nature::NomPropre)) return nom(Categorie::NomPropre);
        // Without the dictionary, or a word it does not know: the determinant still tells a noun.
        if (precedente == Categorie::Determinant) return nom(Categorie::Nom);
        // With no dictionary, any word after a subject is taken as a verb. With a dictionary, a
        // word it cannot classify stays Autre.
        if (sujetAvant && !lexique_) return verbe(Categorie::Verbe);
        return e;
    }

    const std::vector<Mot>& mots_;
    std::string_view texte_;
    const MotsOutils& outils_;
    const Lexique* lexique_;
    std::vector<MotEtiquete> v_;
};

}  // namespace

// Lines with no colon or an unknown sort are skipped. The words after the colon are folded and
// then split on spaces, and runs of spaces yield no empty entry.
MotsOutils::MotsOutils(const LineList& lignes) {
    for (const auto& ligne : Lines::entries(lignes)) {
        const size_t deux = ligne.find(':');
        if (deux == std::string::npos) continue;
        const Categorie c = sorteNommee(Text::trim(ligne.substr(0, deux)));
        if (c == Categorie::Autre) continue;
        const std::string mots = Letters::fold(ligne.substr(deux + 1));
        for (size_t i = 0; i < mots.size();) {
            while (i < mots.size() && mots[i] == ' ') ++i;
            size_t fin = mots.find(' ', i);
            if (fin == std::string::npos) fin = mots.size();
            // |= keeps the bits set by earlier lines, so a word listed under two sorts belongs to
            // both.
            if (fin > i) sortes_[mots.substr(i, fin - i)] |= bit(c);
            i = fin;
        }
    }
}

// Looks up the folded form; a word absent from the file belongs to no closed class.
bool MotsOutils::est(std::string_view plie, Categorie c) const {
    const auto it = sortes_.find(std::string(plie));
    return it != sortes_.end() && (it->second & bit(c)) != 0;
}

std::vector<MotEtiquete> Etiquette(const std::vector<Mot>& mots, std::string_view texte,
                                   const MotsOutils& outils, const Lexique* lexique) {
    return Etiqueteur(mots, texte, outils, lexique).tout();
}
