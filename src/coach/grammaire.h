#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "coach/decoupage.h"
#include "text/linelist.h"

class Lexique;

// What each word of an answer is in its sentence: the French dictionary says
// what a word can be ("paie": a noun or "payer"), the words around it say
// which ("la paie", "je paie").
enum class Categorie : uint8_t {
    Autre,
    Sujet,        // je, nous, on, il...
    Clitique,     // le, lui, en... between a subject and its verb
    Determinant,  // le, une, mes...
    Nom,
    NomPropre,
    Adjectif,
    Verbe,       // a finite form
    Auxiliaire,  // avoir or être before a participle, or être before an attribute
    Modal,       // dois, vais, peux... before an infinitive
    Participe,
    Infinitif,
    Preposition,
    Conjonction,
    Relatif,
    Negation,
    Adverbe,
    Nombre,
    Indefini,  // tout, ça, rien: a subject or object that names nothing
};

// The closed classes of French (data/coach/mots-outils.txt): « sorte : mots ».
class MotsOutils {
public:
    explicit MotsOutils(const LineList& lignes = {});
    bool est(std::string_view plie, Categorie c) const;

private:
    std::unordered_map<std::string, uint32_t> sortes_;  // folded word -> bits of Categorie
};

struct MotEtiquete {
    Categorie categorie = Categorie::Autre;
    std::string lemme;  // folded: the infinitive of a verb, the singular of a noun; the word itself otherwise
    bool imparfait = false;
};

std::vector<MotEtiquete> Etiquette(const std::vector<Mot>& mots, std::string_view texte,
                                   const MotsOutils& outils, const Lexique* lexique);
