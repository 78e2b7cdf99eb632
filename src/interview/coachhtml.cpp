/*
 * Turns the coach's assessments into UTF-8 HTML: a line for the feedback strip, a full block for
 * one answer, and a section for a whole interview. Every text arrives in Windows-1252 and passes
 * through h or phrase, which convert and escape it. Evidence is held as byte ranges into the
 * answer and shown as highlighted runs. The interview section adds up the points each criterion
 * lost over all answers, and quotes the answer where it lost most.
 */
#include "interview/coachhtml.h"

#include <algorithm>
#include <map>
#include <vector>

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// Windows-1252 text to escaped UTF-8.
std::string h(std::string_view cp1252) { return Text::escapeHtml(Cp1252::toUtf8(cp1252)); }

// The coach's sentences, kept from breaking between a figure and « % » or
// inside guillemets, as French typography wants.
std::string phrase(std::string_view cp1252) {
    std::string t(cp1252);
    // Every occurrence of each pair is replaced, and the search resumes past the inserted text, so
    // a replacement is never scanned twice.
    for (const auto& [avant, apres] : {std::pair<std::string_view, std::string_view>{"\xAB ", "\xAB\xA0"},
                                       {" \xBB", "\xA0\xBB"},
                                       {" %", "\xA0%"}})
        for (size_t at = t.find(avant); at != std::string::npos; at = t.find(avant, at + apres.size()))
            t.replace(at, avant.size(), apres);
    // Escaping comes after the replacements, so the pairs are matched on the raw Windows-1252
    // bytes.
    return h(t);
}

std::string n(int valeur) { return Text::toString(valeur); }

// Which bytes of the answer some criterion took as evidence; evidence that
// runs past the answer's end is cut there.
std::vector<bool> marques(std::string_view reponse, const Evaluation& e) {
    std::vector<bool> marque(reponse.size(), false);
    for (const auto& critere : e.criteres)
        for (const auto& preuve : critere.preuves) {
            // Ranges are clamped to the answer. With a 12-byte answer, evidence at 8 of length 10
            // marks bytes 8 to 11. Evidence starting at 20 gets fin 12 and marks nothing.
            const size_t fin = std::min(reponse.size(), preuve.debut + preuve.longueur);
            for (size_t i = std::min(preuve.debut, fin); i < fin; ++i) marque[i] = true;
        }
    return marque;
}

std::string reponseSoulignee(std::string_view reponse, const Evaluation& e) {
    const std::vector<bool> marque = marques(reponse, e);
    std::string out;
    // Bytes in the same state form one run, so each highlighted stretch gets one span: marks
    // 0011100 give three pieces, and only the middle one is wrapped.
    for (size_t i = 0; i < reponse.size();) {
        size_t j = i;
        while (j < reponse.size() && marque[j] == marque[i]) ++j;
        const std::string morceau = h(reponse.substr(i, j - i));
        out += marque[i] ? "<span style=\"background-color:#fff0a0; font-weight:bold\">" + morceau + "</span>"
                         : morceau;
        i = j;
    }
    return out;
}

std::string critereHtml(const Critere& k) {
    std::string out = "<li><b>" + h(k.nom) + "</b> : ";
    // A criterion whose max is 0 is shown as not applying, rather than as 0/0.
    out += k.max == 0 ? std::string("ne s'applique pas") : n(k.points) + "/" + n(k.max);
    if (!k.constat.empty()) out += " &ndash; " + phrase(k.constat);
    if (!k.preuves.empty()) {
        out += "<br>\n<i>Relev&eacute; :</i> ";
        for (size_t i = 0; i < k.preuves.size(); ++i)
            out += (i ? ", " : "") + std::string("&laquo;&nbsp;") + h(k.preuves[i].texte) + "&nbsp;&raquo;";
    }
    return out + "</li>\n";
}

}  // namespace

std::string LigneCoachHtml(const Evaluation& e) {
    std::string out = "Coach : <b>" + n(e.note) + "/100</b>";
    if (!e.conseils.empty()) out += " &ndash; " + phrase(e.conseils.front());
    return out;
}

std::string CoachHtml(std::string_view reponse, const Evaluation& e) {
    std::string out = "<h3>Le coach : " + n(e.note) + "/100</h3>\n";
    out += "<p><b>Ce qu'il a relev&eacute; :</b> " + reponseSoulignee(reponse, e) + "</p>\n";
    out += "<p>" + n(e.mots) + " mots, environ " + n(e.secondes) + " secondes &agrave; l'oral</p>\n<ul>\n";
    for (const auto& k : e.criteres) out += critereHtml(k);
    out += "</ul>\n";
    if (!e.conseils.empty()) {
        out += "<p><b>Conseils :</b></p>\n<ul>\n";
        for (const auto& conseil : e.conseils) out += "<li>" + phrase(conseil) + "</li>\n";
        out += "</ul>\n";
    }
    return out;
}

namespace {

// One criterion over the interview: the points it lost, and the answer where it lost most.
struct Perte {
    std::string nom;
    int perdus = 0, max = 0;
    size_t pire = 0;
    int pirePerdus = 0;
    size_t preuves = 0;   // the evidence found there
    std::string conseil;  // the advice for that answer
};

}  // namespace

std::string ConseilsCoachHtml(const std::vector<AnalyseReponse>& analyses,
                              const std::vector<Evaluation>& evaluations) {
    // Assessments count only when there is one per analysis; otherwise not even the heading is
    // written.
    if (evaluations.empty() || evaluations.size() != analyses.size()) return {};
    std::vector<Perte> pertes;
    std::map<std::string, size_t> place;  // criterion id -> its entry in pertes, in the coach's order
    for (size_t i = 0; i < evaluations.size(); ++i)
        for (const auto& k : evaluations[i].criteres) {
            // try_emplace keeps the first index for an id, so later answers add to the same entry,
            // and pertes stays in first-seen order.
            const auto [it, nouveau] = place.try_emplace(k.id, pertes.size());
            if (nouveau) {
                pertes.emplace_back();
                pertes.back().nom = k.nom;
            }
            Perte& p = pertes[it->second];
            // Example: a criterion scoring 6 of 10 in one answer and 10 of 10 in another ends with
            // perdus 4 and max 20.
            const int perdus = k.max - k.points;
            p.perdus += perdus;
            p.max += k.max;
            // On equal loss, the answer whose words show the fault.
            if (perdus > p.pirePerdus ||
                (perdus > 0 && perdus == p.pirePerdus && k.preuves.size() > p.preuves)) {
                // The example answer changes only on a strictly larger loss, or on an equal
                // positive loss with more evidence, so among equals the earlier answer stays.
                p.pire = i;
                p.pirePerdus = perdus;
                p.preuves = k.preuves.size();
                p.conseil = k.conseil;
            }
        }
    // stable_sort keeps criteria with equal total loss in their first-seen order.
    std::stable_sort(pertes.begin(), pertes.end(),
                     [](const Perte& a, const Perte& b) { return a.perdus > b.perdus; });
    std::string out = "<h3>Les conseils du coach</h3>\n";
    // After sorting, a front entry with no loss means no criterion lost anything.
    if (pertes.empty() || pertes.front().perdus <= 0)
        return out + "<p>Le coach n'a rien relev&eacute; &agrave; am&eacute;liorer.</p>\n";
    out += "<ul>\n";
    for (const Perte& p : pertes) {
        if (p.perdus <= 0) continue;
        const AnalyseReponse& a = analyses[p.pire];
        out += "<li><b>" + h(p.nom) + "</b> : " + n(p.perdus) + " points perdus sur " + n(p.max) +
               "<br>\nPar exemple, r&eacute;ponse " + n(a.numero) + " : &laquo;&nbsp;" + h(a.reponse) +
               "&nbsp;&raquo;<br>\n<i>Pour une r&eacute;ponse plus forte :</i> " + phrase(p.conseil) +
               "</li>\n";
    }
    return out + "</ul>\n";
}
