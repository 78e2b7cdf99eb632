#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sb_stemmer;

// The Snowball French stemmer (libstemmer), owned: "organisé", "organisation"
// and "organiser" share the stem "organis", so that one entry of a word list
// matches every form of its word. Not for use from two threads at once: the
// stemmer keeps its result in itself, and the stems already taken are kept.
class Racineur {
public:
    Racineur();

    // The stem of a Windows-1252 word of any case, folded (see text/letters.h)
    // so that it compares without accents. The stem is taken from the word as
    // written, accents included, since the stemmer knows French endings (é,
    // ée...) by their accents.
    std::string racine(std::string_view mot) const;

private:
    std::string calcule(std::string_view mot) const;

    struct Libere {
        void operator()(sb_stemmer* s) const;
    };
    std::unique_ptr<sb_stemmer, Libere> stemmer_;

    // Stems by the word as given. Stemming is most of the cost of reading an
    // answer, and answers and questions say the same words again; the lists'
    // words come in first. Emptied when full, so that a long session stays small.
    struct Hache {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static constexpr size_t kRacinesGardees = 50000;
    mutable std::unordered_map<std::string, std::string, Hache, std::equal_to<>> racines_;
};
