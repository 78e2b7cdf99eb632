#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/linelist.h"

// The script editor's rules that are more than widget plumbing: moving over
// the entries of a phrase page, splitting a Dialogue entry into its keyword
// boxes and phrase and joining them again, and the order of the word lists.

// A phrase page shows one entry of its list, at a 0-based place. A place at or
// past the end of the list shows nothing and stores nothing; the place never
// goes below 0.
namespace Phrases {

// The entry shown at the place, or nullptr when there is none.
const std::string* Entree(const LineList& liste, int32_t pos);
// The shown entry becomes the text; nothing happens when none is shown.
void Stocke(LineList& liste, int32_t pos, std::string texte);

void Precedent(int32_t& pos);
void Suivant(const LineList& liste, int32_t& pos);
// Inserts an empty entry after the one shown (at the end when none is) and
// moves onto it.
void Ajoute(LineList& liste, int32_t& pos);
// Deletes the shown entry; a place left past the end moves back one step.
void Supprime(LineList& liste, int32_t& pos);

// The counter shows the place counting from 1.
std::string Compteur(int32_t pos);

}  // namespace Phrases

// The Dialogue page shows five keywords; a sixth and later one is not shown
// and so is lost when the entry is stored again.
constexpr size_t kMotsClesAffiches = 5;
using MotsCles = std::array<std::string, kMotsClesAffiches>;

struct EntreeDialogue {
    MotsCles Mots;
    std::string Phrase;

    bool operator==(const EntreeDialogue&) const = default;
};

// An entry "keywords/phrase": pieces between commas, untrimmed, each rest
// after a comma cut to 255 characters; the phrase cut to 1024 characters
// and trimmed. An entry without "/" is all phrase.
EntreeDialogue DecoupeDialogue(std::string_view entree);
// The non-empty keywords joined by commas, then "/" and the phrase as typed.
std::string AssembleDialogue(const MotsCles& mots, std::string_view phrase);

// The Dialogue page's list of entries: an entry as a row reads "12. " and its
// phrase, or its keywords when it has no phrase yet.
std::string TitreEntree(std::string_view entree, size_t place);
// Whether an entry answers a search: every word of the search is found in its
// keywords or its phrase, case and accents ignored. An empty search finds all.
bool EntreeTrouvee(std::string_view entree, std::string_view recherche);

// The word lists' order: case ignored, accented letters with their base
// letter (é with e, œ as oe). Words that compare equal stay in the order in
// which they were added.
bool AvantMot(std::string_view a, std::string_view b);
// Where a word added to the list goes: after every word that does not sort
// after it.
size_t PlaceMot(const LineList& mots, std::string_view mot);
// The words as they read when added one by one in order.
LineList TrieMots(LineList mots);
