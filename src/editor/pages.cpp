#include "editor/pages.h"

#include <algorithm>

#include "text/text.h"

namespace {

constexpr size_t kLongueurPhrase = 1024;
constexpr size_t kLongueurMotsCles = 255;

bool Montre(const LineList& liste, int32_t pos) {
    return pos >= 0 && static_cast<size_t>(pos) < liste.size();
}

// The letters a Windows-1252 byte sorts as.
std::string_view Lettres(unsigned char c) {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b) t[b] = std::string(1, static_cast<char>(b));
        for (int b = 'A'; b <= 'Z'; ++b) t[b] = std::string(1, static_cast<char>(b - 'A' + 'a'));
        const auto met = [&t](std::initializer_list<int> octets, const char* base) {
            for (int b : octets) t[b] = base;
        };
        met({0x8A, 0x9A}, "s");
        met({0x8E, 0x9E}, "z");
        met({0x8C, 0x9C}, "oe");
        met({0x9F, 0xDD, 0xFD, 0xFF}, "y");
        met({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "a");
        met({0xC6, 0xE6}, "ae");
        met({0xC7, 0xE7}, "c");
        met({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "e");
        met({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "i");
        met({0xD0, 0xF0}, "d");
        met({0xD1, 0xF1}, "n");
        met({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "o");
        met({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "u");
        met({0xDF}, "ss");
        return t;
    }();
    return table[c];
}

std::string CleTri(std::string_view mot) {
    std::string cle;
    cle.reserve(mot.size());
    for (char c : mot) cle += Lettres(static_cast<unsigned char>(c));
    return cle;
}

}  // namespace

namespace Phrases {

const std::string* Entree(const LineList& liste, int32_t pos) {
    return Montre(liste, pos) ? &liste[static_cast<size_t>(pos)] : nullptr;
}

void Stocke(LineList& liste, int32_t pos, std::string texte) {
    if (Montre(liste, pos)) liste[static_cast<size_t>(pos)] = std::move(texte);
}

void Precedent(int32_t& pos) {
    if (pos > 0) --pos;
}

void Suivant(const LineList& liste, int32_t& pos) {
    if (static_cast<int64_t>(pos) < static_cast<int64_t>(liste.size()) - 1) ++pos;
}

void Ajoute(LineList& liste, int32_t& pos) {
    liste.emplace_back();
    pos = static_cast<int32_t>(liste.size() - 1);
}

void Supprime(LineList& liste, int32_t& pos) {
    if (Montre(liste, pos)) liste.erase(liste.begin() + pos);
    if (static_cast<int64_t>(pos) > static_cast<int64_t>(liste.size()) - 1) --pos;
    if (pos < 0) pos = 0;
}

std::string Compteur(int32_t pos) { return Text::toString(static_cast<long long>(pos) + 1); }

}  // namespace Phrases

EntreeDialogue DecoupeDialogue(std::string_view entree) {
    EntreeDialogue resultat;
    const size_t barre = entree.find('/');
    std::string_view mots = barre == std::string_view::npos ? std::string_view() : entree.substr(0, barre);
    const std::string_view phrase = barre == std::string_view::npos ? entree : entree.substr(barre + 1);
    resultat.Phrase = Text::trim(phrase.substr(0, kLongueurPhrase));

    for (auto& mot : resultat.Mots) {
        const size_t virgule = mots.find(',');
        mot = std::string(mots.substr(0, virgule));
        if (virgule == std::string_view::npos) break;
        mots = mots.substr(virgule + 1, kLongueurMotsCles);
    }
    return resultat;
}

std::string AssembleDialogue(const MotsCles& mots, std::string_view phrase) {
    std::string texte = mots[0];
    for (size_t i = 1; i < mots.size(); ++i)
        if (!mots[i].empty()) texte += "," + mots[i];
    texte += '/';
    texte += phrase;
    return texte;
}

bool AvantMot(std::string_view a, std::string_view b) {
    const std::string ca = CleTri(a), cb = CleTri(b);
    return std::lexicographical_compare(ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

size_t PlaceMot(const LineList& mots, std::string_view mot) {
    size_t place = 0;
    while (place < mots.size() && !AvantMot(mot, mots[place])) ++place;
    return place;
}

LineList TrieMots(LineList mots) {
    std::stable_sort(mots.begin(), mots.end(),
                     [](const std::string& a, const std::string& b) { return AvantMot(a, b); });
    return mots;
}
