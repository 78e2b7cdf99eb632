#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sb_stemmer;

// The Snowball French stemmer (libstemmer), owned: "organisé", "organisation"
// and "organiser" share the stem "organis", so that one entry of a word list
// matches every form of its word. Not for use from two threads at once: the
// stemmer keeps its result in itself.
class Racineur {
public:
    Racineur();

    // The stem of a Windows-1252 word of any case, folded (see text/letters.h)
    // so that it compares without accents. The stem is taken from the word as
    // written, accents included, since the stemmer knows French endings (é,
    // ée...) by their accents.
    std::string racine(std::string_view mot) const;

private:
    struct Libere {
        void operator()(sb_stemmer* s) const;
    };
    std::unique_ptr<sb_stemmer, Libere> stemmer_;
};
