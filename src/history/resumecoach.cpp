/*
 * Turns a set of coach evaluations into a mean note and per-criterion totals, and writes those
 * totals as a JSON array and reads them back. Reading is lenient: entries that are not objects are
 * skipped, and missing or wrong fields become empty text or 0.
 */
#include "history/resumecoach.h"

#include <algorithm>
#include <cmath>

#include "coach/evaluationjson.h"
#include "text/cp1252.h"
#include "text/json.h"

namespace {

using Kind = Json::Value::Kind;

// Non-numbers and values outside ±1e9 give 0; the cast truncates toward zero, so 2.7 gives 2.
int entier(const Json::Value* v) {
    return v && v->kind == Kind::Number && v->number > -1e9 && v->number < 1e9 ? static_cast<int>(v->number)
                                                                               : 0;
}

// JSON text is UTF-8; it is converted to CP1252 here, and anything other than a string gives empty
// text.
std::string texte(const Json::Value* v) {
    return v && v->kind == Kind::String ? Cp1252::fromUtf8(v->text) : std::string();
}

}  // namespace

// Criteria are listed in the order first met. One whose max is 0 is still listed but adds nothing
// to the totals. Notes 70 and 75 average 72.5, which rounds to 73. With no evaluation, the default
// summary is returned.
ResumeCoach Resume(const std::vector<Evaluation>& evaluations) {
    ResumeCoach r;
    if (evaluations.empty()) return r;
    long long notes = 0;
    for (const Evaluation& e : evaluations) {
        notes += e.note;
        for (const Critere& k : e.criteres) {
            auto cumul = std::find_if(r.criteres.begin(), r.criteres.end(),
                                      [&k](const PointsCritere& p) { return p.id == k.id; });
            if (cumul == r.criteres.end()) cumul = r.criteres.insert(r.criteres.end(), {k.id, k.nom});
            if (k.max == 0) continue;  // did not apply to that question
            cumul->points += k.points;
            cumul->max += k.max;
            ++cumul->reponses;
        }
    }
    r.note =
        static_cast<int>(std::lround(static_cast<double>(notes) / static_cast<double>(evaluations.size())));
    return r;
}

std::string JsonCriteres(const std::vector<PointsCritere>& criteres) {
    std::string out = "[";
    for (const PointsCritere& k : criteres) {
        // A comma goes before every entry but the first; an empty list gives "[]".
        if (out.size() > 1) out += ',';
        out += "{\"id\":" + ChaineJson(k.id) + ",\"nom\":" + ChaineJson(k.nom) +
               ",\"points\":" + std::to_string(k.points) + ",\"max\":" + std::to_string(k.max) +
               ",\"reponses\":" + std::to_string(k.reponses) + "}";
    }
    return out + "]";
}

std::vector<PointsCritere> LitJsonCriteres(std::string_view json) {
    std::vector<PointsCritere> out;
    const auto valeur = Json::parse(json);
    // Text that does not parse, or is not an array, gives an empty list.
    if (!valeur || valeur->kind != Kind::Array) return out;
    for (const Json::Value& o : valeur->items) {
        if (o.kind != Kind::Object) continue;
        out.push_back({texte(o.member("id")), texte(o.member("nom")), entier(o.member("points")),
                       entier(o.member("max")), entier(o.member("reponses"))});
    }
    return out;
}
