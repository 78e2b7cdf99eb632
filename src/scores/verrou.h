#pragma once

#include <chrono>
#include <string>

class Palmares;

// The frame's closing write of the score file. Two programs started in the
// same folder each read the file at start and write it at closing: each takes
// the lock "<file>.lock" in turn, reads the file again and enters its own
// offers into what the other wrote (Palmares::SauveiniPartage). A lock still
// held after `attente` (a program stuck while closing) does not stop the
// write; a lock left by a program that died is taken over at once.
void SauveiniVerrouille(Palmares& palmares, const std::string& chemin,
                        std::chrono::milliseconds attente = std::chrono::seconds(10));
