#include "coach/racineur.h"

#include <libstemmer.h>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/letters.h"

namespace {

// Lower case as ISO-8859-1 reads it, which is the stemmer's encoding: Windows-1252
// agrees with it from 0xA0 up; œ, the one French letter below, is written "oe".
std::string minuscules(std::string_view mot) {
    std::string out;
    out.reserve(mot.size() + 1);
    for (char c : mot) {
        auto b = static_cast<unsigned char>(c);
        if (b == 0x8C || b == 0x9C) {
            out += "oe";
            continue;
        }
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) b += 0x20;
        out += static_cast<char>(b);
    }
    return out;
}

}  // namespace

void Racineur::Libere::operator()(sb_stemmer* s) const { sb_stemmer_delete(s); }

Racineur::Racineur() : stemmer_(sb_stemmer_new("french", "ISO_8859_1")) {
    if (!stemmer_)
        throw VocarelError(Cp1252::fromUtf8("La racinisation du français n'est pas disponible (libstemmer)"));
}

std::string Racineur::racine(std::string_view mot) const {
    if (const auto it = racines_.find(mot); it != racines_.end()) return it->second;
    if (racines_.size() >= kRacinesGardees) racines_.clear();
    return racines_.emplace(mot, calcule(mot)).first->second;
}

std::string Racineur::calcule(std::string_view mot) const {
    const std::string bas = minuscules(mot);
    // The stemmer leaves words of one or two letters as they are: "je", "de", "où".
    if (bas.size() <= 2) return Letters::fold(bas);
    const sb_symbol* r = sb_stemmer_stem(stemmer_.get(), reinterpret_cast<const sb_symbol*>(bas.data()),
                                         static_cast<int>(bas.size()));
    if (!r) return Letters::fold(bas);
    return Letters::fold(std::string_view(reinterpret_cast<const char*>(r),
                                          static_cast<size_t>(sb_stemmer_length(stemmer_.get()))));
}
