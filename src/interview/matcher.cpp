#include "interview/matcher.h"

#include <algorithm>
#include <numeric>

int Automate::Ajoute(std::string_view motif) {
    if (motif.empty()) return -1;
    auto [it, nouveau] = ids_.try_emplace(std::string(motif), static_cast<int>(motifs_.size()));
    if (nouveau) motifs_.emplace_back(motif);
    return it->second;
}

int Automate::Enfant(int noeud, unsigned char c) const {
    const auto debut = octets_.begin() + premiere_[noeud];
    const auto fin = octets_.begin() + premiere_[noeud + 1];
    const auto it = std::lower_bound(debut, fin, c);
    return it != fin && *it == c ? cibles_[it - octets_.begin()] : -1;
}

void Automate::Construit() {
    premiere_.clear();
    octets_.clear();
    cibles_.clear();
    motif_.clear();
    std::fill(std::begin(racine_), std::end(racine_), 0);

    // The trie is built level by level from the sorted patterns: the patterns
    // below a node are one run of the sorted order, so each node's edges come
    // out together and sorted, and nodes are numbered breadth-first.
    std::vector<int> ordre(motifs_.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return motifs_[a] < motifs_[b]; });

    struct Plage {
        size_t debut, fin, profondeur;
    };
    std::vector<Plage> file{{0, ordre.size(), 0}};
    motif_.push_back(-1);
    for (size_t noeud = 0; noeud < file.size(); ++noeud) {
        const Plage plage = file[noeud];
        premiere_.push_back(static_cast<uint32_t>(octets_.size()));
        size_t i = plage.debut;
        // The pattern that ends here, if any, sorts first; equal patterns share an id.
        if (i < plage.fin && motifs_[ordre[i]].size() == plage.profondeur) motif_[noeud] = ordre[i++];
        while (i < plage.fin) {
            const char c = motifs_[ordre[i]][plage.profondeur];
            size_t j = i + 1;
            while (j < plage.fin && motifs_[ordre[j]][plage.profondeur] == c) ++j;
            octets_.push_back(static_cast<unsigned char>(c));
            cibles_.push_back(static_cast<int32_t>(file.size()));
            file.push_back({i, j, plage.profondeur + 1});
            motif_.push_back(-1);
            i = j;
        }
    }
    premiere_.push_back(static_cast<uint32_t>(octets_.size()));
    for (uint32_t a = premiere_[0]; a < premiere_[1]; ++a) racine_[octets_[a]] = cibles_[a];

    const size_t nbNoeuds = file.size();
    echec_.assign(nbNoeuds, 0);
    sortie_.assign(nbNoeuds, -1);
    for (size_t u = 0; u < nbNoeuds; ++u) {
        for (uint32_t a = premiere_[u]; a < premiere_[u + 1]; ++a) {
            const int v = cibles_[a];
            const unsigned char c = octets_[a];
            if (u != 0) {
                int f = echec_[u];
                for (;;) {
                    const int w = f == 0 ? racine_[c] : Enfant(f, c);
                    if (f == 0 || w >= 0) {
                        echec_[v] = w;
                        break;
                    }
                    f = echec_[f];
                }
            }
            const int e = echec_[v];
            sortie_[v] = motif_[e] >= 0 ? e : sortie_[e];
        }
    }
    vu_.assign(motifs_.size(), 0);
    passage_ = 0;
}

size_t ReferenceIndex(std::string_view entree, std::string_view* cle) {
    const size_t tiret = entree.rfind(" -");
    if (cle) *cle = tiret == std::string_view::npos ? std::string_view() : entree.substr(0, tiret + 1);
    if (tiret == std::string_view::npos) return 0;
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
    automate_ = Automate();
    parMotif_.clear();
    for (size_t i = 0; i < index.size(); ++i) {
        std::string_view cle;
        const size_t reference = ReferenceIndex(index[i], &cle);
        if (reference == 0 || reference > nbQuestions) continue;
        const int id = automate_.Ajoute(cle);
        if (id < 0) continue;
        if (static_cast<size_t>(id) >= parMotif_.size()) parMotif_.resize(id + 1);
        parMotif_[id].push_back({static_cast<int>(i), static_cast<int>(reference - 1)});
    }
    automate_.Construit();
}

std::vector<IndexReponses::Occurrence> IndexReponses::Cherche(std::string_view repliee) const {
    std::vector<Occurrence> trouvees;
    automate_.Cherche(repliee, [&](int id) {
        trouvees.insert(trouvees.end(), parMotif_[id].begin(), parMotif_[id].end());
    });
    std::sort(trouvees.begin(), trouvees.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.entree < b.entree; });
    return trouvees;
}

void MotsScore::Construit(const LineList& positifs, const LineList& negatifs) {
    automate_ = Automate();
    parMotif_.clear();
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
        points += 10 * (parMotif_[id].positifs - parMotif_[id].negatifs);
    });
    return points;
}

void MotsScore::Mots(std::span<const int> trouves, std::vector<MotTrouve>& positifs,
                     std::vector<MotTrouve>& negatifs) const {
    for (const int id : trouves) {
        const Compte& listes = parMotif_[id];
        if (listes.positifs > 0) positifs.push_back({automate_.Motif(id), 10 * listes.positifs});
        if (listes.negatifs > 0) negatifs.push_back({automate_.Motif(id), -10 * listes.negatifs});
    }
}
