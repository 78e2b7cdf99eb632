#include "scores/palmares.h"

#include "text/text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

constexpr size_t PointsMax = 255;
constexpr char FinDeFichier = '\x1A';


}  // namespace

void Palmares::MeilleurScore(const std::string& nom, int score) {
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
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // no file yet: it is created at closing
        throw VocarelError(TextFile::cannotOpen(chemin));
    }
    std::string contenu;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            // What was read stays in the table, but not a line cut short.
            const size_t dernier = contenu.rfind('\r');
            Remplit(dernier == std::string::npos ? std::string_view()
                                                 : std::string_view(contenu).substr(0, dernier + 1));
            throw VocarelError(TextFile::cannotOpen(chemin));
        }
        if (n == 0) break;
        contenu.append(tampon, static_cast<size_t>(n));
    }
    ::close(fd);
    Remplit(contenu);
}

void Palmares::Sauveini(const std::string& chemin) const { TextFile::writeBytesAtomic(chemin, Texte()); }
