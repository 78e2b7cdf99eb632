#include "scores/palmares.h"

#include <sys/stat.h>

#include <cerrno>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

constexpr size_t PointsMax = 255;
constexpr char FinDeFichier = '\x1A';

}  // namespace

void Palmares::MeilleurScore(const std::string& nom, int score) {
    Entre(nom, score);
    offres_.push_back({nom, score});
}

void Palmares::Entre(const std::string& nom, int score) {
    for (int i = 0; i < NbRangs; ++i) {
        const std::string& points = Entrees[i].Points;
        const int v = points.empty() ? 0 : Text::toInteger(points);
        if (score >= v) {
            for (int j = NbRangs - 1; j > i; --j) Entrees[j] = std::move(Entrees[j - 1]);
            Entrees[i] = {nom, std::to_string(score)};
            return;
        }
    }
}

void Palmares::Remplit(std::string_view contenu) {
    contenu = contenu.substr(0, contenu.find(FinDeFichier));
    size_t pos = 0;
    // Only CR ends a line; a LF counts as part of the line end right after a CR
    // and as an ordinary character anywhere else.
    for (int k = 0; k < NbRangs && pos < contenu.size(); ++k) {
        const size_t cr = contenu.find('\r', pos);
        const std::string_view ligne = contenu.substr(pos, cr == std::string_view::npos ? cr : cr - pos);
        pos = cr == std::string_view::npos ? contenu.size() : cr + 1;
        if (pos < contenu.size() && contenu[pos] == '\n') ++pos;

        const size_t tab = ligne.find('\t');
        if (tab == std::string_view::npos) continue;
        Entrees[k].Candidat = std::string(ligne.substr(0, tab));
        Entrees[k].Points = std::string(ligne.substr(tab + 1, PointsMax));
    }
}

std::string Palmares::Texte() const {
    std::string texte;
    for (const auto& e : Entrees) texte += e.Candidat + '\t' + e.Points + "\r\n";
    return texte;
}

void Palmares::Chargeini(const std::string& chemin) {
    struct stat info {};
    if (::stat(chemin.c_str(), &info) != 0 && errno == ENOENT) return;  // no file yet: created at closing
    std::string lu;
    try {
        Remplit(TextFile::readBytes(chemin, &lu));
    } catch (const VocarelError&) {
        // What was read stays in the table, but not a line cut short.
        const size_t dernier = lu.rfind('\r');
        Remplit(dernier == std::string::npos ? std::string_view()
                                             : std::string_view(lu).substr(0, dernier + 1));
        throw;
    }
}

void Palmares::Sauveini(const std::string& chemin) const { TextFile::writeBytesAtomic(chemin, Texte()); }

void Palmares::Fusionne(std::string_view contenu) {
    Palmares disque;
    disque.Remplit(contenu);
    for (const auto& offre : offres_) {
        try {
            disque.Entre(offre.nom, offre.score);
        } catch (const VocarelError&) {
            // Another program stored a score that is not a number: this offer
            // enters nowhere, as the rule says, and the others still do.
        }
    }
    Entrees = disque.Entrees;
}

void Palmares::SauveiniPartage(const std::string& chemin) {
    if (!AOffert()) return;
    try {
        const std::string contenu = TextFile::readBytes(chemin);
        Fusionne(contenu);
        Palmares disque;
        disque.Remplit(contenu);
        if (disque == *this) return;
    } catch (const VocarelError&) {
        // Gone or unreadable: this run's table is the best there is.
    }
    Sauveini(chemin);
}
