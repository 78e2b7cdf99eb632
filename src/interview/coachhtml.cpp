#include "interview/coachhtml.h"

#include <algorithm>
#include <vector>

#include "text/cp1252.h"
#include "text/text.h"

namespace {

// Windows-1252 text to escaped UTF-8.
std::string h(std::string_view cp1252) { return Text::escapeHtml(Cp1252::toUtf8(cp1252)); }

std::string n(int valeur) { return Text::toString(valeur); }

// Which bytes of the answer some criterion took as evidence; evidence that
// runs past the answer's end is cut there.
std::vector<bool> marques(std::string_view reponse, const Evaluation& e) {
    std::vector<bool> marque(reponse.size(), false);
    for (const auto& critere : e.criteres)
        for (const auto& preuve : critere.preuves) {
            const size_t fin = std::min(reponse.size(), preuve.debut + preuve.longueur);
            for (size_t i = std::min(preuve.debut, fin); i < fin; ++i) marque[i] = true;
        }
    return marque;
}

std::string reponseSoulignee(std::string_view reponse, const Evaluation& e) {
    const std::vector<bool> marque = marques(reponse, e);
    std::string out;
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
    out += k.max == 0 ? std::string("ne s'applique pas") : n(k.points) + "/" + n(k.max);
    if (!k.constat.empty()) out += " &ndash; " + h(k.constat);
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
    if (!e.conseils.empty()) out += " &ndash; " + h(e.conseils.front());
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
        for (const auto& conseil : e.conseils) out += "<li>" + h(conseil) + "</li>\n";
        out += "</ul>\n";
    }
    return out;
}
