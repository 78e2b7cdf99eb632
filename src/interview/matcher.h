#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interview/analyse.h"
#include "text/linelist.h"

// Multi-pattern substring search (Aho-Corasick): one pass over a text finds
// every pattern that occurs in it, at a cost in proportion to the text's
// length and to the number of distinct patterns found, however many patterns
// there are.
class Automate {
public:
    // Equal patterns share one id; the empty pattern gets -1 and never occurs.
    int Ajoute(std::string_view motif);
    void Construit();
    size_t NombreMotifs() const { return motifs_.size(); }
    const std::string& Motif(int id) const { return motifs_[static_cast<size_t>(id)]; }

    // Calls trouve(id) once for each distinct pattern occurring in texte, in
    // no particular order. Not reentrant: it stamps the patterns it reports.
    template <class F>
    void Cherche(std::string_view texte, F&& trouve) const;

private:
    int Enfant(int noeud, unsigned char c) const;

    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> motifs_;

    // Nodes in breadth-first order; node 0 is the root. The edges of node n are
    // aretes_[premiere_[n] .. premiere_[n + 1]), sorted by byte.
    std::vector<uint32_t> premiere_;
    std::vector<unsigned char> octets_;
    std::vector<int32_t> cibles_;
    std::vector<int32_t> echec_;
    std::vector<int32_t> motif_;   // pattern ending at the node, or -1
    std::vector<int32_t> sortie_;  // nearest node down the failure chain that ends a pattern, or -1
    int32_t racine_[256] = {};     // the root's edges, 0 for none

    mutable std::vector<uint32_t> vu_;
    mutable uint32_t passage_ = 0;
};

template <class F>
void Automate::Cherche(std::string_view texte, F&& trouve) const {
    if (motifs_.empty()) return;
    if (++passage_ == 0) {
        std::fill(vu_.begin(), vu_.end(), 0);
        passage_ = 1;
    }
    int etat = 0;
    for (char ch : texte) {
        const auto c = static_cast<unsigned char>(ch);
        int suivant = -1;
        while (etat != 0 && (suivant = Enfant(etat, c)) < 0) etat = echec_[etat];
        etat = etat == 0 ? racine_[c] : suivant;
        // Once a pattern has been reported in this pass, so has every pattern
        // further down its chain: stopping there keeps each report single.
        for (int n = motif_[etat] >= 0 ? etat : sortie_[etat]; n >= 0; n = sortie_[n]) {
            const int id = motif_[n];
            if (vu_[id] == passage_) break;
            vu_[id] = passage_;
            trouve(id);
        }
    }
}

// The keyword index of an interview, ready for one pass per answer.
class IndexReponses {
public:
    struct Occurrence {
        int entree;    // place in the keyword index, from 0
        int question;  // place in Questions, from 0
    };

    // An entry's search key is what stands before its last " -", with that
    // blank; its reference, after it, must designate one of the nbQuestions
    // questions (counted from 1), or the entry is left out.
    void Construit(const LineList& index, size_t nbQuestions);

    // The entries whose key occurs in the folded answer, in index order.
    std::vector<Occurrence> Cherche(std::string_view repliee) const;

private:
    Automate automate_;
    std::vector<std::vector<Occurrence>> parMotif_;
};

// The Positif and Négatif words, each counted at most once per answer.
class MotsScore {
public:
    struct Compte {
        int positifs = 0;
        int negatifs = 0;
    };

    void Construit(const LineList& positifs, const LineList& negatifs);
    Compte Cherche(std::string_view preparee) const;

    // The same search, keeping what it found: appends to trouves the words
    // found, in the order they end in the text, and returns their points,
    // +10 for each time Positif lists a word and -10 for each time Négatif does.
    int Points(std::string_view preparee, std::vector<int>& trouves) const;
    // The words Points found, one entry each, with those points.
    void Mots(std::span<const int> trouves, std::vector<MotTrouve>& positifs,
              std::vector<MotTrouve>& negatifs) const;

private:
    Automate automate_;
    std::vector<Compte> parMotif_;
};

// The reference a keyword index entry holds after its last " -", as a
// question's place counted from 1; 0 when it is not a whole number.
size_t ReferenceIndex(std::string_view entree, std::string_view* cle = nullptr);
