/*
 * Builds the Analyse page's guidance block from a question's two texts, each converted and
 * escaped.
 */
#include "interview/conseilhtml.h"

#include "text/cp1252.h"
#include "text/text.h"

namespace {

std::string h(std::string_view cp1252) { return Text::escapeHtml(Cp1252::toUtf8(cp1252)); }

}  // namespace

std::string ConseilHtml(const ConseilQuestion& conseil) {
    std::string html = "<h3>Le conseil du script pour cette question</h3>";
    // An empty part is left out, so guidance with neither part gives only the heading.
    if (!conseil.cherche.empty())
        html += "<p><b>Ce que le recruteur cherche :</b> " + h(conseil.cherche) + "</p>";
    if (!conseil.exemple.empty())
        html += "<p><b>Exemple de réponse forte :</b></p><blockquote><i>" + h(conseil.exemple) +
                "</i></blockquote>";
    return html;
}
