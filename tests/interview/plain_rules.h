#pragma once

// The matcher's rules done the plain way, one substring search per entry and
// per word: the reference the automata must agree with.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/linelist.h"
#include "text/text.h"

namespace plain {

// The 1-based question an index entry designates (0: none); its search key,
// everything up to its last " -" and the blank before it, goes to *cle.
inline size_t reference(std::string_view entree, size_t nbQuestions, std::string* cle) {
    const size_t tiret = entree.rfind(" -");
    if (tiret == std::string_view::npos) return 0;
    *cle = std::string(entree.substr(0, tiret + 1));
    const std::string_view ref = entree.substr(tiret + 2, 255);
    if (ref.empty() || !std::all_of(ref.begin(), ref.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    size_t n = 0;
    if (std::from_chars(ref.data(), ref.data() + ref.size(), n).ec != std::errc()) return 0;
    return n <= nbQuestions ? n : 0;
}

// (entry, 0-based question) of every entry whose key occurs in the folded answer.
inline std::vector<std::pair<int, int>> cles(const LineList& index, size_t nbQuestions,
                                             std::string_view repliee) {
    std::vector<std::pair<int, int>> trouvees;
    for (size_t i = 0; i < index.size(); ++i) {
        std::string cle;
        const size_t n = reference(index[i], nbQuestions, &cle);
        if (n != 0 && Text::contains(repliee, cle))
            trouvees.emplace_back(static_cast<int>(i), static_cast<int>(n - 1));
    }
    return trouvees;
}

// How many non-empty words of the list occur in the prepared answer.
inline int compte(const LineList& mots, std::string_view preparee) {
    int n = 0;
    for (const auto& mot : mots)
        if (!mot.empty() && Text::contains(preparee, mot)) ++n;
    return n;
}

}  // namespace plain
