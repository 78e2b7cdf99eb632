/*
 * Builds the report's HTML by joining strings, from an ended interview's summary and analyses.
 * Interview text is held in Windows-1252 and goes through h, which converts it to UTF-8 and
 * escapes it before it joins the markup; fixed French words are written as HTML entities.
 * RapportHtml joins the page from EnTeteHtml, BilanCompletHtml, a table with one row per
 * AnalyseReponse and RecapitulatifHtml. The smaller functions are the pieces the windows show on
 * their own.
 */
#include "interview/rapport.h"

#include "interview/coachhtml.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace {

// Windows-1252 text to escaped UTF-8.
std::string h(std::string_view cp1252) { return Text::escapeHtml(Cp1252::toUtf8(cp1252)); }

// Text::toString of the number, used for every count and score in the markup.
std::string n(int valeur) { return Text::toString(valeur); }

// Positive words first, then negative ones, separated by « , ». Each entry keeps its points so
// that MorceauxHtml colours it. The guillemets are built with Cp1252::fromUtf8 because
// MorceauxHtml passes every piece through h, which expects Windows-1252.
std::string mots(const AnalyseReponse& a) {
    std::vector<Morceau> morceaux;
    for (const auto* liste : {&a.positifs, &a.negatifs})
        for (const auto& mot : *liste) {
            if (!morceaux.empty()) morceaux.push_back({", "});
            // No break inside one word's entry: the column is narrow.
            morceaux.push_back({Cp1252::fromUtf8("«\u00A0") + MotTape(a, mot.mot) +
                                    Cp1252::fromUtf8("\u00A0»\u00A0") + Signe(mot.points),
                                mot.points});
        }
    return MorceauxHtml(morceaux);
}

// With the coach's note when the coach chose it.
std::string reponseCitee(const Bilan& b, const std::vector<AnalyseReponse>& analyses, int place) {
    // Callers pass only places of zero or more. The same place indexes analyses and, when present,
    // b.notes.
    const auto i = static_cast<size_t>(place);
    const AnalyseReponse& a = analyses[i];
    // For example: « n° 3 (coach 72/100, » then Signe of the gap. Without coach notes, the part
    // after the opening bracket is Signe alone.
    const std::string note = b.notes.empty() ? std::string() : "coach " + n(b.notes[i]) + "/100, ";
    return "n&deg; " + n(a.numero) + " (" + note + Signe(a.ecart) + ") : &laquo;&nbsp;" +
           MorceauxHtml(ReponseMarquee(a)) + "&nbsp;&raquo;";
}

}  // namespace

// Only the sign of points picks the style: green and bold above zero, red and bold below zero,
// plain at zero. Every piece is escaped.
std::string MorceauxHtml(const std::vector<Morceau>& morceaux) {
    std::string out;
    for (const auto& m : morceaux) {
        if (m.points > 0)
            out += "<span style=\"color:#1a7f37; font-weight:bold\">" + h(m.texte) + "</span>";
        else if (m.points < 0)
            out += "<span style=\"color:#c62828; font-weight:bold\">" + h(m.texte) + "</span>";
        else
            out += h(m.texte);
    }
    return out;
}

std::string BilanHtml(const Bilan& b, const std::vector<AnalyseReponse>& analyses) {
    std::string out = "<h2>R&eacute;sultat</h2>\n<p>Score final : <b>" + n(b.score) + "</b> points<br>\n";
    out += "R&eacute;ponses : <b>" + n(b.reponses) + "</b><br>\n";
    out += "Longueur moyenne d'une r&eacute;ponse : <b>" + n(b.moyenneMots) + "</b> mots</p>\n";
    // With no counted answer, the page stops after the three figures, with no best or weakest
    // answer and no advice.
    if (analyses.empty()) return out + "<p>Aucune r&eacute;ponse n'a &eacute;t&eacute; compt&eacute;e.</p>\n";
    const std::string selon =
        b.notes.empty() ? " (selon l'&eacute;cart de score, sans note du coach)" : " selon le coach";
    // A negative place means none was chosen, and the line is left out.
    if (b.meilleure >= 0)
        out +=
            "<p>Meilleure r&eacute;ponse" + selon + " : " + reponseCitee(b, analyses, b.meilleure) + "</p>\n";
    if (b.plusFaible >= 0)
        out += "<p>R&eacute;ponse la plus faible" + selon + " : " + reponseCitee(b, analyses, b.plusFaible) +
               "</p>\n";
    out += "<h3>Conseils</h3>\n<ul>\n";
    for (const auto& conseil : b.conseils) out += "<li>" + h(conseil.texte) + "</li>\n";
    return out + "</ul>\n";
}

std::string BilanCompletHtml(const EntretienTermine& r) {
    return BilanHtml(r.bilan(), r.analyses) + ConseilsCoachHtml(r.analyses, r.evaluations);
}

std::string AnalyseHtml(const AnalyseReponse& a) {
    std::string out = "<h3>R&eacute;ponse " + n(a.numero) + "</h3>\n";
    out += "<p><b>Le recruteur :</b> " + h(a.question) + "</p>\n";
    out += "<p><b>Votre r&eacute;ponse :</b> " + MorceauxHtml(ReponseMarquee(a)) + "</p>\n";
    out +=
        "<p>Longueur : " + n(a.longueur) + " caract&egrave;res, " + Signe(a.pointsLongueur) + " points<br>\n";
    // « aucun » only when both lists are empty; the table calls mots directly, so an empty list
    // gives an empty cell there.
    out += "Mots du score : " + (a.positifs.empty() && a.negatifs.empty() ? std::string("aucun") : mots(a)) +
           "<br>\n";
    out += "&Eacute;cart : <b>" + Signe(a.ecart) + "</b>, score <b>" + n(a.score) + "</b></p>\n";
    out += "<p><b>Ensuite :</b> " + h(TexteSuite(a)) + "<br>\n" + h(a.replique) + "</p>\n";
    return out;
}

// With analyses, each gives a question and an answer in turn. The last analysis's replique is the
// recruiter's final phrase, added only when it is not empty.
std::vector<Replique> Repliques(const EntretienTermine& r) {
    std::vector<Replique> out;
    if (r.analyses.empty()) {
        for (const auto& ligne : r.transcript) out.push_back({"", ligne});
        return out;
    }
    // The fallback is converted to Windows-1252 like the stored name, because h expects that
    // encoding.
    const std::string candidat = r.candidat().empty() ? Cp1252::fromUtf8("Candidat") : r.candidat();
    for (const auto& a : r.analyses) {
        out.push_back({"Recruteur", a.question});
        out.push_back({candidat, a.reponse});
    }
    if (!r.analyses.back().replique.empty()) out.push_back({"Recruteur", r.analyses.back().replique});
    return out;
}

std::string RecapitulatifHtml(const EntretienTermine& r) {
    std::string out = "<h2>R&eacute;capitulatif</h2>\n";
    // One paragraph a line, so that a page ends between two lines; its blanks kept.
    for (const Replique& l : Repliques(r)) {
        // pre-wrap keeps runs of spaces and line breaks inside a line.
        out += "<p style=\"white-space: pre-wrap; margin-top: 2px; margin-bottom: 2px\">";
        if (!l.locuteur.empty()) out += "<b>" + h(l.locuteur) + "&nbsp;:</b> ";
        out += h(l.texte) + "</p>\n";
    }
    return out;
}

std::string EnTeteHtml(const EntretienTermine& r) {
    return "<h1>Bilan d'entretien</h1>\n<p>Candidat : <b>" + h(r.candidat()) +
           "</b><br>\nDate : " + h(DateEnFrancais(r.date)) + "<br>\nScript : " + h(r.scriptEtFichier()) +
           "</p>\n";
}

std::string RapportHtml(const EntretienTermine& r) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>Bilan d'entretien &ndash; " + h(r.candidat()) + "</title>\n";
    out +=
        "<style>body { font-family: sans-serif; } td, th { vertical-align: top; }</style>\n</head>\n<body>\n";
    out += EnTeteHtml(r) + BilanCompletHtml(r);

    out += "<h2>Analyse des r&eacute;ponses</h2>\n";
    // The coach's note of each answer, when the coach assessed them.
    const bool coach = r.evaluations.size() == r.analyses.size() && !r.analyses.empty();
    out +=
        // The columns take the widths their content asks for.
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n"
        "<tr><th>N&deg;</th><th>Question</th><th>R&eacute;ponse</th>" +
        std::string(coach ? "<th>Note du coach</th>" : "") +
        "<th>Longueur</th><th>Mots</th><th>&Eacute;cart</th><th>Score</th><th>Ensuite</th></tr>\n";
    // i indexes both analyses and evaluations, which is valid only when coach is true.
    for (size_t i = 0; i < r.analyses.size(); ++i) {
        const AnalyseReponse& a = r.analyses[i];
        out += "<tr><td>" + n(a.numero) + "</td><td>" + h(a.question) + "</td><td>" +
               MorceauxHtml(ReponseMarquee(a)) + "</td>" +
               (coach ? "<td>" + n(r.evaluations[i].note) + "/100</td>" : std::string()) + "<td>" +
               Signe(a.pointsLongueur) + "</td><td>" + mots(a) + "</td><td>" + Signe(a.ecart) + "</td><td>" +
               n(a.score) + "</td><td>" + h(TexteSuite(a)) + "</td></tr>\n";
    }
    out += "</table>\n";
    return out + RecapitulatifHtml(r) + "</body>\n</html>\n";
}
