/*
 * Turns an ended interview, and the lists in each answer's analysis, into JSON text and reads them
 * back. Writing joins strings by hand: champ pairs a key with a value that is already JSON, texte
 * converts Windows-1252 text to UTF-8 and quotes it, and JsonEntretien nests JsonMots, JsonTextes
 * and jsonAnalyse. Reading goes through Json::parse, then membre, entier, utf8 and texteDe pull
 * each field. They give 0, an empty string or an empty list when a member is missing or of another
 * kind, so a partial document still yields a value. The evaluations and mode fields are neither
 * written nor read, so a read-back leaves them at their defaults.
 */
#include "interview/entretienjson.h"

#include "text/cp1252.h"
#include "text/json.h"

namespace {

using Kind = Json::Value::Kind;

// The key goes in as written, so it must need no escaping, and every caller here passes a plain
// literal; the value must already be JSON text.
std::string champ(const char* nom, const std::string& json) { return "\"" + std::string(nom) + "\":" + json; }
// Program texts are Windows-1252; converting before quoting puts UTF-8 into the file, and texteDe
// converts back on reading.
std::string texte(const std::string& cp1252) { return Json::quote(Cp1252::toUtf8(cp1252)); }
std::string nombre(int n) { return std::to_string(n); }

// A member that is missing reads as null: every reader below then gives its empty value.
const Json::Value& membre(const Json::Value& objet, const char* nom) {
    // A function-local static, so the reference returned for a missing member stays valid after
    // the call.
    static const Json::Value null;
    const Json::Value* v = objet.member(nom);
    return v ? *v : null;
}

int entier(const Json::Value& v) {
    // Only a number strictly between -1e9 and 1e9 is cast, which keeps the conversion inside int's
    // range; a NaN fails both comparisons and gives 0, and a fraction truncates toward zero, so
    // 12.9 reads as 12.
    return v.kind == Kind::Number && v.number > -1e9 && v.number < 1e9 ? static_cast<int>(v.number) : 0;
}

std::string utf8(const Json::Value& v) { return v.kind == Kind::String ? v.text : std::string(); }
std::string texteDe(const Json::Value& v) { return Cp1252::fromUtf8(utf8(v)); }

std::vector<MotTrouve> mots(const Json::Value& tableau) {
    std::vector<MotTrouve> out;
    // An element lacking "mot" or "points" still gives an entry, with an empty word or 0 points,
    // rather than being dropped.
    for (const auto& e : tableau.items)
        out.push_back({texteDe(membre(e, "mot")), entier(membre(e, "points"))});
    return out;
}

std::vector<std::string> textes(const Json::Value& tableau) {
    std::vector<std::string> out;
    for (const auto& e : tableau.items) out.push_back(texteDe(e));
    return out;
}

Json::Value tableau(std::string_view json) {
    auto valeur = Json::parse(json);
    // Text that does not parse, or valid JSON that is not an array, gives a default Value, whose
    // items the callers then read as an empty list.
    if (!valeur || valeur->kind != Kind::Array) return {};
    return std::move(*valeur);
}

std::string jsonAnalyse(const AnalyseReponse& a) {
    return "{" + champ("numero", nombre(a.numero)) + "," + champ("question", texte(a.question)) + "," +
           champ("reponse", texte(a.reponse)) + "," + champ("longueur", nombre(a.longueur)) + "," +
           champ("pointsLongueur", nombre(a.pointsLongueur)) + "," + champ("positifs", JsonMots(a.positifs)) +
           "," + champ("negatifs", JsonMots(a.negatifs)) + "," + champ("mots", nombre(a.mots)) + "," +
           champ("ecart", nombre(a.ecart)) + "," + champ("score", nombre(a.score)) + "," +
           champ("suite", Json::quote(CodeSuite(a.suite))) + "," + champ("motsCles", JsonTextes(a.motsCles)) +
           "," + champ("replique", texte(a.replique)) + "}";
}

AnalyseReponse analyse(const Json::Value& o) {
    AnalyseReponse a;
    a.numero = entier(membre(o, "numero"));
    a.question = texteDe(membre(o, "question"));
    a.reponse = texteDe(membre(o, "reponse"));
    a.longueur = entier(membre(o, "longueur"));
    a.pointsLongueur = entier(membre(o, "pointsLongueur"));
    a.positifs = mots(membre(o, "positifs"));
    a.negatifs = mots(membre(o, "negatifs"));
    a.mots = entier(membre(o, "mots"));
    a.ecart = entier(membre(o, "ecart"));
    a.score = entier(membre(o, "score"));
    // The code word is read as raw UTF-8 rather than through texteDe because LitCodeSuite compares
    // it with ASCII literals; a missing or unknown word becomes Ecoute.
    a.suite = LitCodeSuite(utf8(membre(o, "suite")));
    a.motsCles = textes(membre(o, "motsCles"));
    a.replique = texteDe(membre(o, "replique"));
    return a;
}

}  // namespace

std::string JsonMots(const std::vector<MotTrouve>& liste) {
    std::string out = "[";
    for (const auto& m : liste) {
        // Anything beyond the opening "[" means an element is already written, so a comma goes
        // first; an empty list gives "[]".
        if (out.size() > 1) out += ',';
        out += "{" + champ("mot", texte(m.mot)) + "," + champ("points", nombre(m.points)) + "}";
    }
    return out + "]";
}

std::vector<MotTrouve> LitJsonMots(std::string_view json) { return mots(tableau(json)); }

std::string JsonTextes(const std::vector<std::string>& liste) {
    std::string out = "[";
    for (const auto& t : liste) {
        if (out.size() > 1) out += ',';
        out += texte(t);
    }
    return out + "]";
}

std::vector<std::string> LitJsonTextes(std::string_view json) { return textes(tableau(json)); }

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
        case SuiteReponse::Relance:
            return "relance";
    }
    // Reached only for a value outside the five enumerators, such as one cast from an integer; it
    // falls back to the word that LitCodeSuite also reads as its default.
    return "ecoute";
}

SuiteReponse LitCodeSuite(std::string_view code) {
    if (code == "mot-cle") return SuiteReponse::MotCle;
    if (code == "hasard") return SuiteReponse::Hasard;
    if (code == "conclusion") return SuiteReponse::Conclusion;
    if (code == "relance") return SuiteReponse::Relance;
    return SuiteReponse::Ecoute;
}

std::string JsonEntretien(const EntretienTermine& e) {
    std::string analyses = "[";
    // The same comma rule as JsonMots; the closing bracket is added where the field is written.
    for (const auto& a : e.analyses) analyses += (analyses.size() > 1 ? "," : "") + jsonAnalyse(a);
    const ScriptEntretien& s = e.script;
    // fichier is already UTF-8 and empreinte is kept byte for byte, so both are quoted without the
    // Windows-1252 conversion and read back with utf8.
    const std::string script = "{" + champ("fichier", Json::quote(s.fichier)) + "," +
                               champ("qualite", texte(s.qualite)) + "," +
                               champ("empreinte", Json::quote(s.empreinte)) + "," +
                               champ("motsPositifs", JsonTextes(s.motsPositifs)) + "}";
    // An invalid date is written as JSON null; on reading, utf8 turns null into an empty string,
    // and whatever LitDateIso cannot read becomes a default DateHeure.
    return "{" + champ("nom", texte(e.nom)) + "," + champ("prenom", texte(e.prenom)) + "," +
           champ("titre", texte(e.titre)) + "," +
           champ("date", e.date.valide() ? Json::quote(TexteIso(e.date)) : std::string("null")) + "," +
           champ("script", script) + "," + champ("score", nombre(e.score)) + "," +
           champ("reponses", nombre(e.reponses)) + "," + champ("moyenneMots", nombre(e.moyenneMots)) + "," +
           champ("interrompu", e.interrompu ? "true" : "false") + "," +
           champ("transcript", JsonTextes(e.transcript)) + "," + champ("analyses", analyses + "]") + "}";
}

std::optional<EntretienTermine> LitJsonEntretien(std::string_view json) {
    const auto valeur = Json::parse(json);
    // Anything but a top-level object yields no interview at all, unlike a bad field, which is
    // only left empty.
    if (!valeur || valeur->kind != Kind::Object) return std::nullopt;
    const Json::Value& o = *valeur;
    EntretienTermine e;
    e.nom = texteDe(membre(o, "nom"));
    e.prenom = texteDe(membre(o, "prenom"));
    e.titre = texteDe(membre(o, "titre"));
    e.date = LitDateIso(utf8(membre(o, "date"))).value_or(DateHeure());
    const Json::Value& script = membre(o, "script");
    e.script.fichier = utf8(membre(script, "fichier"));
    e.script.qualite = texteDe(membre(script, "qualite"));
    e.script.empreinte = utf8(membre(script, "empreinte"));
    e.script.motsPositifs = textes(membre(script, "motsPositifs"));
    e.score = entier(membre(o, "score"));
    e.reponses = entier(membre(o, "reponses"));
    e.moyenneMots = entier(membre(o, "moyenneMots"));
    const Json::Value& interrompu = membre(o, "interrompu");
    // Only a JSON true sets the flag; a missing member, the string "true" or a number all read as
    // false.
    e.interrompu = interrompu.kind == Kind::Boolean && interrompu.boolean;
    e.transcript = textes(membre(o, "transcript"));
    for (const auto& a : membre(o, "analyses").items)
        if (a.kind == Kind::Object) e.analyses.push_back(analyse(a));
    return e;
}
