/*
 * Reads the question bank into QuestionBanque records. LitBanque splits each line at its first ":"
 * into a folded field name and a trimmed value, which it passes to Bloc; a blank line closes the
 * current block. Bloc tracks which fields it has seen so that none is given twice. On closing, it
 * checks that the block has a question and a kind, then resets for the next block. Kinds are
 * matched by folded name in kGenres.
 */
#include "offre/banque.h"

#include <algorithm>
#include <array>

#include "offre/fautedonnees.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

struct NomDeGenre {
    Genre genre;
    const char* nom;  // folded, as a block's field is compared
    const char* ecrit;
};
// The entries follow the order of the Genre enum, because NomGenre indexes this array by the
// enum's value.
constexpr std::array<NomDeGenre, 6> kGenres = {
    {{Genre::Presentation, "presentation", "présentation"},
     {Genre::Motivation, "motivation", "motivation"},
     {Genre::Comportementale, "comportementale", "comportementale"},
     {Genre::Situationnelle, "situationnelle", "situationnelle"},
     {Genre::Technique, "technique", "technique"},
     {Genre::Conclusion, "conclusion", "conclusion"}}};

// Splits a comma list into trimmed, folded pieces and drops empty ones, so "a, , b" gives two
// entries. Looping while debut <= size also checks the piece after a trailing comma.
std::vector<std::string> Liste(const std::string& texte) {
    std::vector<std::string> mots;
    size_t debut = 0;
    while (debut <= texte.size()) {
        const size_t fin = std::min(texte.find(',', debut), texte.size());
        if (std::string mot = Text::trim(texte.substr(debut, fin - debut)); !mot.empty())
            mots.push_back(Letters::fold(mot));
        debut = fin + 1;
    }
    return mots;
}

// A block being read: which fields it has had, so that none is given twice.
class Bloc {
public:
    // The file name is held by reference, so the string passed in must outlive the Bloc.
    Bloc(const std::string& fichier) : fichier_(fichier) {}

    void champ(const std::string& nom, const std::string& valeur, size_t ligne) {
        if (vus_.end() != std::find(vus_.begin(), vus_.end(), nom))
            throw FauteDonnees(fichier_, ligne,
                               Fr("le champ « ") + nom + Fr(" » est déjà donné pour cette question"));
        // The block's first field line is kept so that a block with no question can still name
        // where it began.
        if (vus_.empty()) debut_ = ligne;
        vus_.push_back(nom);
        if (nom == "question") {
            q_.texte = valeur;
            q_.ligne = ligne;
        } else if (nom == "competences") {
            q_.competences = Liste(valeur);
        } else if (nom == "familles") {
            q_.familles = Liste(valeur);
        } else if (nom == "genre") {
            q_.genre = genre(valeur, ligne);
        } else if (nom == "cherche") {
            q_.conseil.cherche = valeur;
        } else if (nom == "exemple") {
            q_.conseil.exemple = valeur;
        } else {
            throw FauteDonnees(fichier_, ligne,
                               Fr("champ inconnu « ") + nom +
                                   Fr(" » (question, compétences, familles, genre, cherche, exemple)"));
        }
    }

    bool vide() const { return vus_.empty(); }

    QuestionBanque ferme() {
        // A "question :" line with an empty value also fails here, because only the text is
        // checked.
        if (q_.texte.empty()) throw FauteDonnees(fichier_, debut_, Fr("un bloc sans « question : »"));
        if (std::find(vus_.begin(), vus_.end(), "genre") == vus_.end())
            throw FauteDonnees(fichier_, q_.ligne, Fr("la question n'a pas de « genre : »"));
        QuestionBanque q = std::move(q_);
        q_ = {};
        vus_.clear();
        return q;
    }

private:
    Genre genre(const std::string& valeur, size_t ligne) const {
        const std::string plie = Letters::fold(valeur);
        for (const auto& g : kGenres)
            if (plie == g.nom) return g.genre;
        throw FauteDonnees(fichier_, ligne,
                           Fr("genre inconnu « ") + valeur +
                               Fr(" » (présentation, motivation, comportementale, situationnelle, technique, "
                                  "conclusion)"));
    }

    const std::string& fichier_;
    QuestionBanque q_;
    std::vector<std::string> vus_;
    size_t debut_ = 0;  // the block's first line
};

}  // namespace

const char* NomGenre(Genre genre) { return kGenres[static_cast<size_t>(genre)].ecrit; }

bool QuestionBanque::pourToutes() const {
    return std::find(familles.begin(), familles.end(), "toutes") != familles.end();
}

// Families are stored folded, so the name passed in must be folded for a match.
bool QuestionBanque::pourFamille(const std::string& famille) const {
    return std::find(familles.begin(), familles.end(), famille) != familles.end();
}

bool QuestionBanque::sonde(const std::string& competence) const {
    return std::find(competences.begin(), competences.end(), competence) != competences.end();
}

bool QuestionBanque::classique() const {
    return genre == Genre::Presentation || genre == Genre::Motivation || genre == Genre::Conclusion;
}

Banque LitBanque(const LineList& lignes, const std::string& fichier) {
    Banque banque;
    Bloc bloc(fichier);
    // The loop runs to lignes.size() inclusive. The extra pass sees an empty line, which closes a
    // last block that has no blank line after it.
    for (size_t i = 0; i <= lignes.size(); ++i) {
        const std::string ligne = i < lignes.size() ? Text::trim(lignes[i]) : std::string();
        // Comment lines are skipped before the blank test, so a "#" line inside a block does not
        // close it.
        if (!ligne.empty() && ligne[0] == '#') continue;
        if (ligne.empty()) {
            if (!bloc.vide()) banque.push_back(bloc.ferme());
            continue;
        }
        const size_t deux = ligne.find(':');
        if (deux == std::string::npos)
            throw FauteDonnees(fichier, i + 1, Fr("une ligne s'écrit « champ : valeur »"));
        // The split is at the first ":" only, so a value may hold colons. Line numbers count from
        // 1.
        bloc.champ(Letters::fold(Text::trim(ligne.substr(0, deux))), Text::trim(ligne.substr(deux + 1)),
                   i + 1);
    }
    return banque;
}
