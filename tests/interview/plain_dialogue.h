#pragma once

// The interview's Dialogue lists built from the line reader the script checker
// uses (LitDialogue): the reference the interview's one-pass reader must agree with.

#include "interview/script.h"
#include "text/linelist.h"
#include "text/text.h"

namespace plain {

struct ListesDialogue {
    LineList questions, index;
};

inline ListesDialogue dialogue(const LineList& script) {
    const std::vector<LigneDialogue> lignes = LitDialogue(DecoupeSections(script)[1]);
    ListesDialogue listes;
    for (const auto& lu : lignes) {
        if (lu.place != 0) listes.questions.push_back(lu.phrase);
        if (const size_t appel = lu.appel(lignes); appel != 0)
            for (const auto& mot : lu.motsCles)
                listes.index.push_back(" " + mot + " -" + Text::toString(static_cast<long long>(appel)));
    }
    return listes;
}

}  // namespace plain
