#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interview/analyse.h"
#include "interview/entretientermine.h"

// The JSON form (UTF-8) of an ended interview and of the lists of an answer's
// analysis as the history file keeps them: score words as
// [{"mot":...,"points":...}], keywords and script words as ["...", ...]; what
// the recruiter did next as a code word. Texts are Windows-1252 on the
// program's side. A list that cannot be read is read as empty, as a code word
// that is unknown is read as Ecoute.

std::string JsonMots(const std::vector<MotTrouve>& mots);
std::vector<MotTrouve> LitJsonMots(std::string_view json);

std::string JsonTextes(const std::vector<std::string>& textes);
std::vector<std::string> LitJsonTextes(std::string_view json);

// The whole ended interview as one JSON object, and read back: what another
// program, or a later export, can take of an interview. Nothing for a text
// that is not such an object; a field missing or of another type is left empty.
std::string JsonEntretien(const EntretienTermine& entretien);
std::optional<EntretienTermine> LitJsonEntretien(std::string_view json);

const char* CodeSuite(SuiteReponse suite);
SuiteReponse LitCodeSuite(std::string_view code);
