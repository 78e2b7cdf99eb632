#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interview/analyse.h"
#include "text/linelist.h"

// A set of distinct strings, each with an id in the order they were added,
// stored end to end in one buffer and found by hashing, so that a large set
// costs a few allocations rather than one per string.
class Motifs {
public:
    // The id of motif, added if new; equal strings share one id.
    int Ajoute(std::string_view motif);
    // The id of motif, or -1; hache is Hache(motif).
    int Trouve(std::string_view motif, uint64_t hache) const;
    size_t Nombre() const { return debuts_.size() - 1; }
    std::string_view operator[](size_t id) const {
        return std::string_view(texte_).substr(debuts_[id], debuts_[id + 1] - debuts_[id]);
    }
    size_t Octets() const { return texte_.size(); }
    void Reserve(size_t nombre, size_t octets);
    // Frees the lookup table when only the strings are needed; Ajoute makes it again.
    void OublieTable() { cases_ = {}; }

    // FNV-1a, one byte at a time, so that a caller can hash a growing stretch of text.
    static constexpr uint64_t kHacheVide = 14695981039346656037ULL;
    static uint64_t Hache(uint64_t hache, char c) {
        return (hache ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    static uint64_t Hache(std::string_view texte) {
        uint64_t h = kHacheVide;
        for (char c : texte) h = Hache(h, c);
        return h;
    }

private:
    size_t Case(std::string_view motif,
                uint64_t hache) const;  // its place in cases_, or the free one it takes
    void Refait(size_t nbCases);

    std::string texte_;
    std::vector<size_t> debuts_{0};  // string id is texte_[debuts_[id] .. debuts_[id + 1])
    std::vector<int32_t> cases_;     // open addressing, at most half full; -1: free
};

// Multi-pattern substring search (Aho-Corasick): one pass over a text finds
// every pattern that occurs in it, at a cost in proportion to the text's
// length and to the number of distinct patterns found, however many patterns
// there are.
class Automate {
public:
    // Equal patterns share one id; the empty pattern gets -1 and never occurs.
    int Ajoute(std::string_view motif);
    void Construit();
    size_t NombreMotifs() const { return motifs_.Nombre(); }
    std::string_view Motif(int id) const { return motifs_[static_cast<size_t>(id)]; }

    // Calls trouve(id) once for each distinct pattern occurring in texte, in
    // no particular order. Not reentrant: it stamps the patterns it reports.
    template <class F>
    void Cherche(std::string_view texte, F&& trouve) const;

private:
    int Enfant(int noeud, unsigned char c) const;

    Motifs motifs_;

    // Nodes in breadth-first order; node 0 is the root. The edges of node n are
    // premiere_[n] .. premiere_[n + 1], sorted by their bytes octets_[a]; edge
    // a leads to node a + 1.
    std::vector<uint32_t> premiere_;
    std::vector<unsigned char> octets_;
    std::vector<int32_t> echec_;
    std::vector<int32_t> motif_;   // pattern ending at the node, or -1
    std::vector<int32_t> sortie_;  // nearest node down the failure chain that ends a pattern, or -1
    int32_t racine_[256] = {};     // the root's edges, 0 for none

    mutable std::vector<uint32_t> vu_;
    mutable uint32_t passage_ = 0;
};

template <class F>
void Automate::Cherche(std::string_view texte, F&& trouve) const {
    if (NombreMotifs() == 0) return;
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
    // Not reentrant: it stamps the keys it finds.
    std::vector<Occurrence> Cherche(std::string_view repliee) const;

private:
    // Every distinct key. A key that begins and ends with a blank, as every
    // key a script gives, can only occur between two blanks of the answer: it
    // is looked up there, whole. The other keys go through an automaton.
    Motifs cles_;
    std::vector<bool> longueurs_;  // the lengths of the keys
    Automate autres_;
    std::vector<int> cleDAutre_;  // key id of each pattern of autres_

    // The entries of key id: occurrences_[debuts_[id] .. debuts_[id + 1]), in index order.
    std::vector<uint32_t> debuts_;
    std::vector<Occurrence> occurrences_;

    mutable std::vector<uint32_t> vu_;
    mutable uint32_t passage_ = 0;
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
