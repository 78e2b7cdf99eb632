/*
 * Turns the parts of an answer's analysis into JSON text and reads them back: score words become
 * objects with mot and points, plain texts a string array, and what the recruiter did next a short
 * code. Writing converts each Windows-1252 text to UTF-8 and quotes it with Json::quote. Reading
 * parses with Json::parse and converts texts back to Windows-1252. Input that cannot be read
 * yields an empty list, and a field that cannot be read keeps its default.
 */
#include "interview/analysejson.h"

#include <cmath>

#include "text/cp1252.h"
#include "text/json.h"

namespace {

// Any parse failure, or a top value that is not an array, gives no elements, so every reader sees
// bad input as an empty list.
std::vector<Json::Value> elements(std::string_view json) {
    auto valeur = Json::parse(json);
    if (!valeur || valeur->kind != Json::Value::Kind::Array) return {};
    return std::move(valeur->items);
}

}  // namespace

std::string JsonMots(const std::vector<MotTrouve>& mots) {
    std::string out = "[";
    for (const auto& m : mots) {
        // The output starts as "[", so a size above 1 means an item is already written and needs a
        // comma before the next.
        if (out.size() > 1) out += ',';
        out += "{\"mot\":" + Json::quote(Cp1252::toUtf8(m.mot)) + ",\"points\":" + std::to_string(m.points) +
               "}";
    }
    return out + "]";
}

std::vector<MotTrouve> LitJsonMots(std::string_view json) {
    std::vector<MotTrouve> mots;
    for (const auto& e : elements(json)) {
        MotTrouve m;
        // An element without a string "mot" still yields an entry with an empty word, so the list
        // keeps one entry per array element.
        if (const auto* mot = e.member("mot"); mot && mot->kind == Json::Value::Kind::String)
            m.mot = Cp1252::fromUtf8(mot->text);
        // Only numbers below 1e9 in magnitude are kept, so the cast to int stays in range; the
        // cast drops any fraction (10.7 gives 10), and other values leave 0.
        if (const auto* points = e.member("points");
            points && points->kind == Json::Value::Kind::Number && std::abs(points->number) < 1e9)
            m.points = static_cast<int>(points->number);
        mots.push_back(std::move(m));
    }
    return mots;
}

std::string JsonTextes(const std::vector<std::string>& textes) {
    std::string out = "[";
    for (const auto& t : textes) {
        if (out.size() > 1) out += ',';
        out += Json::quote(Cp1252::toUtf8(t));
    }
    return out + "]";
}

std::vector<std::string> LitJsonTextes(std::string_view json) {
    std::vector<std::string> textes;
    for (const auto& e : elements(json))
        textes.push_back(e.kind == Json::Value::Kind::String ? Cp1252::fromUtf8(e.text) : std::string());
    return textes;
}

const char* CodeSuite(SuiteReponse suite) {
    switch (suite) {
        case SuiteReponse::Ecoute:
            return "ecoute";
        case SuiteReponse::MotCle:
            return "mot-cle";
        case SuiteReponse::Hasard:
            return "hasard";
        case SuiteReponse::Conclusion:
            return "conclusion";
    }
    return "ecoute";
}

// Any code not listed here, the empty one included, reads back as Ecoute.
SuiteReponse LitCodeSuite(std::string_view code) {
    if (code == "mot-cle") return SuiteReponse::MotCle;
    if (code == "hasard") return SuiteReponse::Hasard;
    if (code == "conclusion") return SuiteReponse::Conclusion;
    return SuiteReponse::Ecoute;
}
