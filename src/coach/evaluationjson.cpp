#include "coach/evaluationjson.h"

#include <cstdio>

#include "text/cp1252.h"

namespace {

void champ(std::string& out, const char* nom) {
    if (out.back() != '{') out += ',';
    out += '"';
    out += nom;
    out += "\":";
}

void champ(std::string& out, const char* nom, long long valeur) {
    champ(out, nom);
    out += std::to_string(valeur);
}

void champ(std::string& out, const char* nom, std::string_view texte) {
    champ(out, nom);
    out += ChaineJson(texte);
}

void preuves(std::string& out, const std::vector<Preuve>& v) {
    champ(out, "preuves");
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        out += i ? ",{" : "{";
        champ(out, "debut", static_cast<long long>(v[i].debut));
        champ(out, "longueur", static_cast<long long>(v[i].longueur));
        champ(out, "texte", v[i].texte);
        out += '}';
    }
    out += ']';
}

}  // namespace

std::string ChaineJson(std::string_view texte) {
    std::string out = "\"";
    for (char c : Cp1252::toUtf8(texte)) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", b);
            out += code;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string EvaluationJson(const Evaluation& e) {
    std::string out = "{";
    champ(out, "note", e.note);
    champ(out, "mots", e.mots);
    champ(out, "secondes", e.secondes);
    champ(out, "criteres");
    out += '[';
    for (size_t i = 0; i < e.criteres.size(); ++i) {
        const Critere& k = e.criteres[i];
        out += i ? ",{" : "{";
        champ(out, "id", k.id);
        champ(out, "nom", k.nom);
        champ(out, "points", k.points);
        champ(out, "max", k.max);
        champ(out, "constat", k.constat);
        preuves(out, k.preuves);
        champ(out, "conseil", k.conseil);
        out += '}';
    }
    out += ']';
    champ(out, "conseils");
    out += '[';
    for (size_t i = 0; i < e.conseils.size(); ++i) out += (i ? "," : "") + ChaineJson(e.conseils[i]);
    return out + "]}";
}
