/*
 * Builds the string sets and searches behind the keyword index and the Positif and Négatif words.
 * Motifs stores distinct strings end to end with an open-addressing hash table. Automate sorts
 * those strings into a breadth-first trie with failure links and reports each distinct pattern
 * once per pass by stamping it. IndexReponses looks up blank-framed keys whole between an answer's
 * blanks and sends the other keys through an Automate; MotsScore keeps per-pattern list counts.
 * Every Construit must follow all its adds and come before any search.
 */
#include "interview/matcher.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

int Motifs::Ajoute(std::string_view motif) {
    // Rebuilds before the table passes half full, at about four slots per string: the 33rd string
    // in 64 slots calls Refait(132), giving 256. An empty table, as after OublieTable, is remade
    // here.
    if (2 * (Nombre() + 1) > cases_.size()) Refait(4 * (Nombre() + 1));
    const size_t c = Case(motif, Hache(motif));
    if (cases_[c] < 0) {
        cases_[c] = static_cast<int32_t>(Nombre());
        texte_.append(motif);
        debuts_.push_back(texte_.size());
    }
    return cases_[c];
}

int Motifs::Trouve(std::string_view motif, uint64_t hache) const {
    return cases_.empty() ? -1 : cases_[Case(motif, hache)];
}

void Motifs::Reserve(size_t nombre, size_t octets) {
    texte_.reserve(octets);
    debuts_.reserve(nombre + 1);
    if (2 * nombre > cases_.size()) Refait(2 * nombre);
}

size_t Motifs::Case(std::string_view motif, uint64_t hache) const {
    // The high bits of a multiplication mix every bit of the hash (Fibonacci hashing).
    const size_t masque = cases_.size() - 1;
    // The table's size is a power of two, 2^k, so the shift keeps the product's top k bits, a slot
    // in range; probing then steps on, wrapping by the mask, and meets a free slot since the table
    // is at most half full.
    size_t c = static_cast<size_t>((hache * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(cases_.size())));
    while (cases_[c] >= 0 && (*this)[static_cast<size_t>(cases_[c])] != motif) c = (c + 1) & masque;
    return c;
}

void Motifs::Refait(size_t nbCases) {
    cases_.assign(std::bit_ceil(std::max<size_t>(64, nbCases)), -1);
    for (size_t id = 0; id < Nombre(); ++id)
        cases_[Case((*this)[id], Hache((*this)[id]))] = static_cast<int32_t>(id);
}

int Automate::Ajoute(std::string_view motif) { return motif.empty() ? -1 : motifs_.Ajoute(motif); }

int Automate::Enfant(int noeud, unsigned char c) const {
    const auto debut = octets_.begin() + premiere_[noeud];
    const auto fin = octets_.begin() + premiere_[noeud + 1];
    const auto it = std::lower_bound(debut, fin, c);
    return it != fin && *it == c ? static_cast<int>(it - octets_.begin()) + 1 : -1;
}

void Automate::Construit() {
    // Counted before the table is freed: the strings and ids stay, and searches reach ids through
    // the trie alone.
    const size_t nbMotifs = NombreMotifs();
    motifs_.OublieTable();
    premiere_.clear();
    octets_.clear();
    motif_.clear();
    // 0 can stand for no edge, since no edge leads to the root.
    std::fill(std::begin(racine_), std::end(racine_), 0);

    // The trie is built level by level from the sorted patterns: the patterns
    // below a node are one run of the sorted order, so each node's edges come
    // out together and sorted, and nodes are numbered breadth-first. Each edge
    // makes one node, so edge a leads to node a + 1.
    std::vector<int32_t> ordre(nbMotifs);
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) { return motifs_[a] < motifs_[b]; });
    const size_t maxNoeuds = motifs_.Octets() + 1;  // at most one per pattern byte, and the root
    premiere_.reserve(maxNoeuds + 1);
    octets_.reserve(maxNoeuds);
    motif_.reserve(maxNoeuds);

    struct Plage {
        uint32_t debut, fin;  // in ordre
    };
    std::vector<Plage> niveau{{0, static_cast<uint32_t>(nbMotifs)}}, suivant;
    // E.g. "ab", "ac", "b": the root's edges 'a', 'b' lead to nodes 1, 2; node 1's 'b', 'c' lead
    // to nodes 3, 4; node 2 ends "b", nodes 3 and 4 end "ab" and "ac"; premiere_ ends as 0, 2, 4,
    // 4, 4, 4.
    for (size_t profondeur = 0; !niveau.empty(); ++profondeur) {
        suivant.clear();
        for (const Plage plage : niveau) {
            premiere_.push_back(static_cast<uint32_t>(octets_.size()));
            uint32_t i = plage.debut;
            // The pattern that ends here, if any, sorts first.
            int32_t fini = -1;
            // Distinct patterns leave at most one of exactly profondeur bytes in a run; every
            // other is longer, so byte profondeur exists.
            if (i < plage.fin && motifs_[ordre[i]].size() == profondeur) fini = ordre[i++];
            motif_.push_back(fini);
            while (i < plage.fin) {
                const char c = motifs_[ordre[i]][profondeur];
                uint32_t j = i + 1;
                while (j < plage.fin && motifs_[ordre[j]][profondeur] == c) ++j;
                octets_.push_back(static_cast<unsigned char>(c));
                suivant.push_back({i, j});
                i = j;
            }
        }
        std::swap(niveau, suivant);
    }
    premiere_.push_back(static_cast<uint32_t>(octets_.size()));
    for (uint32_t a = premiere_[0]; a < premiere_[1]; ++a) racine_[octets_[a]] = static_cast<int32_t>(a) + 1;

    const size_t nbNoeuds = motif_.size();
    echec_.assign(nbNoeuds, 0);
    sortie_.assign(nbNoeuds, -1);
    // In breadth-first order a node's failure link is set while its parent is handled, and each
    // failure target is shallower, so its links are final when read.
    for (size_t u = 0; u < nbNoeuds; ++u) {
        for (uint32_t a = premiere_[u]; a < premiere_[u + 1]; ++a) {
            const int v = static_cast<int>(a) + 1;
            const unsigned char c = octets_[a];
            if (u != 0) {
                int f = echec_[u];
                for (;;) {
                    // At the root a missing edge yields racine_'s 0, the root itself, so the walk
                    // always ends.
                    const int w = f == 0 ? racine_[c] : Enfant(f, c);
                    if (f == 0 || w >= 0) {
                        echec_[v] = w;
                        break;
                    }
                    f = echec_[f];
                }
            }
            const int e = echec_[v];
            // sortie_ links only pattern-ending nodes, so a search walks just the matches.
            sortie_[v] = motif_[e] >= 0 ? e : sortie_[e];
        }
    }
    vu_.assign(nbMotifs, 0);
    passage_ = 0;
}

size_t ReferenceIndex(std::string_view entree, std::string_view* cle) {
    const size_t tiret = entree.rfind(" -");
    // "bonjour -3" gives the key "bonjour ", with its blank, and the reference 3.
    if (cle) *cle = tiret == std::string_view::npos ? std::string_view() : entree.substr(0, tiret + 1);
    if (tiret == std::string_view::npos) return 0;
    // Only the first 255 characters are read; a non-digit among them, as in "x - 2", gives 0.
    const std::string_view reference = entree.substr(tiret + 2, 255);
    if (reference.empty()) return 0;
    size_t n = 0;
    for (char c : reference) {
        if (c < '0' || c > '9') return 0;
        // Past any list's size it designates nothing; saturate rather than wrap.
        n = n > 100'000'000'000ULL ? n : n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

void IndexReponses::Construit(const LineList& index, size_t nbQuestions) {
    cles_ = Motifs();
    autres_ = Automate();
    cleDAutre_.clear();
    longueurs_.clear();
    size_t octets = 0;
    for (const auto& entree : index) octets += entree.size();
    cles_.Reserve(index.size(), octets);

    std::vector<std::pair<int, Occurrence>> entrees;  // key id, entry
    entrees.reserve(index.size());
    for (size_t i = 0; i < index.size(); ++i) {
        std::string_view cle;
        const size_t reference = ReferenceIndex(index[i], &cle);
        if (reference == 0 || reference > nbQuestions || cle.empty()) continue;
        const size_t avant = cles_.Nombre();
        const int id = cles_.Ajoute(cle);
        if (cles_.Nombre() > avant) {
            // A key always ends with the blank before " -", so its first byte decides: " bonjour "
            // is looked up whole, "bonjour " goes to the automaton.
            if (cle.front() == ' ' && cle.back() == ' ') {
                if (cle.size() >= longueurs_.size()) longueurs_.resize(cle.size() + 1);
                longueurs_[cle.size()] = true;
            } else {
                const int autre = autres_.Ajoute(cle);
                if (static_cast<size_t>(autre) >= cleDAutre_.size()) cleDAutre_.resize(autre + 1);
                cleDAutre_[autre] = id;
            }
        }
        entrees.push_back({id, {static_cast<int>(i), static_cast<int>(reference - 1)}});
    }
    autres_.Construit();

    // Grouped by key, in index order within each group.
    debuts_.assign(cles_.Nombre() + 1, 0);
    // A counting sort by key that keeps index order: keys 1, 0, 1 give debuts_ 0, 1, 3 and slots
    // 1, 0, 2.
    for (const auto& e : entrees) ++debuts_[e.first + 1];
    std::partial_sum(debuts_.begin(), debuts_.end(), debuts_.begin());
    occurrences_.resize(entrees.size());
    std::vector<uint32_t> suivante(debuts_.begin(), debuts_.end() - 1);
    for (const auto& e : entrees) occurrences_[suivante[e.first]++] = e.second;
    vu_.assign(cles_.Nombre(), 0);
    passage_ = 0;
}

std::vector<IndexReponses::Occurrence> IndexReponses::Cherche(std::string_view repliee) const {
    std::vector<Occurrence> trouvees;
    if (cles_.Nombre() == 0) return trouvees;
    // When the stamp wraps to 0 the stamps are cleared and counting restarts at 1, so no old stamp
    // matches this pass.
    if (++passage_ == 0) {
        std::fill(vu_.begin(), vu_.end(), 0);
        passage_ = 1;
    }
    auto trouve = [&](int id) {
        if (vu_[id] == passage_) return;
        vu_[id] = passage_;
        trouvees.insert(trouvees.end(), occurrences_.begin() + debuts_[id],
                        occurrences_.begin() + debuts_[id + 1]);
    };
    // Every stretch of the answer from a blank to a blank, as long as a key at most.
    for (size_t debut = repliee.find(' '); debut != std::string_view::npos;
         debut = repliee.find(' ', debut + 1)) {
        uint64_t hache = Motifs::kHacheVide;
        // The hash grows with the stretch, so each lookup needs no rehash; with no blank-framed
        // key the loop does nothing.
        for (size_t fin = debut; fin < repliee.size() && fin - debut < longueurs_.size(); ++fin) {
            hache = Motifs::Hache(hache, repliee[fin]);
            const size_t longueur = fin - debut + 1;
            // E.g. " je ", from the first blank of " je suis ", is looked up only if some key is 4
            // bytes long.
            if (repliee[fin] != ' ' || longueur >= longueurs_.size() || !longueurs_[longueur]) continue;
            if (const int id = cles_.Trouve(repliee.substr(debut, longueur), hache); id >= 0) trouve(id);
        }
    }
    autres_.Cherche(repliee, [&](int autre) { trouve(cleDAutre_[autre]); });
    // Entry places are distinct, so sorting on them restores index order across keys found in no
    // set order.
    std::sort(trouvees.begin(), trouvees.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.entree < b.entree; });
    return trouvees;
}

void MotsScore::Construit(const LineList& positifs, const LineList& negatifs) {
    automate_ = Automate();
    parMotif_.clear();
    // The member pointer picks the counter: a word listed twice in one list counts 2; an empty
    // word gets -1 and is dropped.
    auto ajoute = [&](const std::string& mot, int Compte::*champ) {
        const int id = automate_.Ajoute(mot);
        if (id < 0) return;
        if (static_cast<size_t>(id) >= parMotif_.size()) parMotif_.resize(id + 1);
        ++(parMotif_[id].*champ);
    };
    for (const auto& mot : positifs) ajoute(mot, &Compte::positifs);
    for (const auto& mot : negatifs) ajoute(mot, &Compte::negatifs);
    automate_.Construit();
}

MotsScore::Compte MotsScore::Cherche(std::string_view preparee) const {
    Compte total;
    automate_.Cherche(preparee, [&](int id) {
        total.positifs += parMotif_[id].positifs;
        total.negatifs += parMotif_[id].negatifs;
    });
    return total;
}

int MotsScore::Points(std::string_view preparee, std::vector<int>& trouves) const {
    int points = 0;
    automate_.Cherche(preparee, [&](int id) {
        trouves.push_back(id);
        // A word once in each list gives 0 points.
        points += 10 * (parMotif_[id].positifs - parMotif_[id].negatifs);
    });
    return points;
}

void MotsScore::Mots(std::span<const int> trouves, std::vector<MotTrouve>& positifs,
                     std::vector<MotTrouve>& negatifs) const {
    for (const int id : trouves) {
        const Compte& listes = parMotif_[id];
        if (listes.positifs > 0) positifs.push_back({std::string(automate_.Motif(id)), 10 * listes.positifs});
        if (listes.negatifs > 0)
            negatifs.push_back({std::string(automate_.Motif(id)), -10 * listes.negatifs});
    }
}
