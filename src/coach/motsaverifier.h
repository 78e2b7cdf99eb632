#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The words of a line whose spelling the answer box checks, as positions in
// the line (Windows-1252: one byte, one character). A word keeps its inner
// hyphens and apostrophes (« peut-être », « l'entreprise »). Left out: words
// with a digit, acronyms (two capitals or more, no small letter), and proper
// nouns, a capital that does not start a sentence or a quotation; an elision cut at the end
// of the line (« l' ») waits for its word.
struct MotAVerifier {
    size_t debut = 0;
    size_t longueur = 0;
};

std::vector<MotAVerifier> MotsAVerifier(std::string_view ligne);
