/*
 * Converts an Evaluation to and from JSON. EvaluationJson writes the fields by hand in a fixed
 * order, converting every Windows-1252 text to UTF-8 through ChaineJson. LitEvaluationJson parses
 * with Json::parse and rebuilds leniently: missing or mistyped members become zeros and empty
 * strings, and only unparseable text or a non-object top level gives nullopt.
 */
#include "coach/evaluationjson.h"

#include <cstdio>

#include "text/cp1252.h"
#include "text/json.h"

namespace {

// Needs a non-empty out. A field right after '{' gets no comma; any other gets one, including
// after a closing ']'.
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
        // Items after the first get a comma before their brace; champ then sees '{' and adds none.
        out += i ? ",{" : "{";
        champ(out, "debut", static_cast<long long>(v[i].debut));
        champ(out, "longueur", static_cast<long long>(v[i].longueur));
        champ(out, "texte", v[i].texte);
        out += '}';
    }
    out += ']';
}

using Kind = Json::Value::Kind;

// Absent members yield one shared default value, so callers can read kind or items without null
// checks.
const Json::Value& membre(const Json::Value& objet, const char* nom) {
    static const Json::Value null;
    const Json::Value* v = objet.member(nom);
    return v ? *v : null;
}

// Only numbers strictly between -1e9 and 1e9 are kept, truncated toward zero: 12.7 gives 12, while
// 2e9 or a string gives 0. This keeps petit's cast to int from overflowing.
long long entier(const Json::Value& v) {
    return v.kind == Kind::Number && v.number > -1e9 && v.number < 1e9 ? static_cast<long long>(v.number) : 0;
}

int petit(const Json::Value& v) { return static_cast<int>(entier(v)); }

std::string texte(const Json::Value& v) { return v.kind == Kind::String ? Cp1252::fromUtf8(v.text) : ""; }

std::vector<Preuve> preuvesDe(const Json::Value& tableau) {
    std::vector<Preuve> out;
    for (const auto& p : tableau.items) {
        const long long debut = entier(membre(p, "debut")), longueur = entier(membre(p, "longueur"));
        // Converted back to Windows-1252 so that its size counts characters, as longueur does.
        std::string t = texte(membre(p, "texte"));
        // The evidence is the answer's own bytes: one whose length disagrees was not written by us.
        if (debut < 0 || longueur < 0 || static_cast<size_t>(longueur) != t.size()) continue;
        out.push_back({static_cast<size_t>(debut), static_cast<size_t>(longueur), std::move(t)});
    }
    return out;
}

Critere critereDe(const Json::Value& o) {
    Critere k;
    k.id = texte(membre(o, "id"));
    k.nom = texte(membre(o, "nom"));
    k.points = petit(membre(o, "points"));
    k.max = petit(membre(o, "max"));
    k.constat = texte(membre(o, "constat"));
    k.preuves = preuvesDe(membre(o, "preuves"));
    k.conseil = texte(membre(o, "conseil"));
    return k;
}

}  // namespace

std::optional<Evaluation> LitEvaluationJson(std::string_view json) {
    const auto valeur = Json::parse(json);
    if (!valeur || valeur->kind != Kind::Object) return std::nullopt;
    Evaluation e;
    e.version = petit(membre(*valeur, "version"));  // 0: made before the coach had versions
    e.note = petit(membre(*valeur, "note"));
    e.mots = petit(membre(*valeur, "mots"));
    e.secondes = petit(membre(*valeur, "secondes"));
    // Entries that are not objects are skipped rather than read as empty criteria.
    for (const auto& k : membre(*valeur, "criteres").items)
        if (k.kind == Kind::Object) e.criteres.push_back(critereDe(k));
    for (const auto& c : membre(*valeur, "conseils").items)
        if (c.kind == Kind::String) e.conseils.push_back(texte(c));
    return e;
}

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
    champ(out, "version", e.version);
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
    // Closes the conseils array and the object.
    return out + "]}";
}
