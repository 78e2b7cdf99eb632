/*
 * Keeps interviews that wait for the history in a text file beside it, one tab-separated line per
 * interview. ligne writes the end date, the mode, the interview's JSON and one JSON per
 * evaluation, and litLigne reads them back in the same order. ajoute and reprend each work through
 * a Verrou, which holds an exclusive flock for as long as it lives, so an append and a replay
 * never interleave. reprend hands the readable lines to its callback, then empties the file. It
 * writes back only the unreadable lines, or deletes the file when there are none.
 */
#include "history/enattente.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "coach/evaluationjson.h"
#include "interview/dateheureqt.h"
#include "interview/entretienjson.h"

namespace {

// Splitting on tabs never cuts a JSON field, because a tab inside a JSON text is escaped.
constexpr char kSeparateur = '\t';  // JSON writes a tab inside a text as \t
// A waiting file of that size is no longer one: it is read no further.
constexpr off_t kTailleMax = 256LL * 1024 * 1024;

// The file, opened and locked for the time of one change; closing it frees the lock.
class Verrou {
public:
    // O_NOFOLLOW refuses a symbolic link, and the 0600 mode applies only when O_CREAT creates the
    // file. Once the lock is held, a file that is not regular or is larger than kTailleMax leaves
    // the Verrou closed, and callers then see ouvert() as false.
    Verrou(const QString& chemin, int drapeaux)
        : fd_(::open(QFile::encodeName(chemin).constData(), drapeaux | O_NOFOLLOW | O_CLOEXEC, 0600)) {
        if (fd_ < 0) return;
        struct stat info {};
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                fermeAvec();
                return;
            }
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kTailleMax) fermeAvec();
    }
    ~Verrou() { fermeAvec(); }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    bool ouvert() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    void fermeAvec() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// Loops because write may take only part of the bytes. A return of 0 counts as failure so the loop
// cannot spin forever.
bool ecrisTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        octets.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::optional<std::string> lisTout(int fd) {
    std::string octets;
    char tampon[65536];
    for (;;) {
        // Reads at an offset equal to the bytes gathered so far, so the result starts at the
        // beginning of the file whatever its current position.
        const ssize_t n = ::pread(fd, tampon, sizeof tampon, static_cast<off_t>(octets.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return octets;
        octets.append(tampon, static_cast<size_t>(n));
    }
}

// "a\tb\t" gives three fields, the last one empty. A line without a tab gives a single field.
std::vector<std::string_view> champs(std::string_view ligne) {
    std::vector<std::string_view> out;
    for (size_t debut = 0;;) {
        const size_t fin = ligne.find(kSeparateur, debut);
        out.push_back(
            ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos) return out;
        debut = fin + 1;
    }
}

}  // namespace

namespace EnAttente {

std::string ligne(const EntretienEnAttente& a) {
    // The field order written here must match the indices litLigne reads: 0 is the date, 1 the
    // mode, 2 the interview, and 3 onwards the evaluations.
    std::string texte = TexteIso(VersDateHeure(a.fin));
    texte += kSeparateur;
    texte += a.entretien.mode == ModeEntretien::Guide ? "guide" : "classique";
    texte += kSeparateur;
    texte += JsonEntretien(a.entretien);
    for (const Evaluation& e : a.entretien.evaluations) {
        texte += kSeparateur;
        texte += EvaluationJson(e);
    }
    return texte;
}

std::optional<EntretienEnAttente> litLigne(std::string_view texte) {
    const std::vector<std::string_view> c = champs(texte);
    if (c.size() < 3) return std::nullopt;
    const auto date = LitDateIso(std::string(c[0]));
    auto entretien = LitJsonEntretien(c[2]);
    // One unreadable field rejects the whole line.
    if (!date || !entretien || (c[1] != "guide" && c[1] != "classique")) return std::nullopt;
    // The mode from field 1 replaces whatever the interview's JSON held.
    entretien->mode = c[1] == "guide" ? ModeEntretien::Guide : ModeEntretien::Classique;
    for (size_t i = 3; i < c.size(); ++i) {
        auto evaluation = LitEvaluationJson(c[i]);
        if (!evaluation) return std::nullopt;
        entretien->evaluations.push_back(std::move(*evaluation));
    }
    return EntretienEnAttente{std::move(*entretien), VersQDateTime(*date)};
}

bool ajoute(const QString& historique, const EntretienEnAttente& attente) {
    const Verrou verrou(fichier(historique), O_RDWR | O_CREAT);
    if (!verrou.ouvert()) return false;
    struct stat info {};
    if (::fstat(verrou.fd(), &info) != 0) return false;
    // A line cut short by an earlier failure is ended first: it stays apart.
    std::string texte = ligne(attente) + '\n';
    char dernier = '\n';
    // If the last byte is not a newline, a newline goes before the new line so it does not join
    // the cut one. If pread fails, dernier stays '\n' and nothing is added.
    if (info.st_size > 0 && ::pread(verrou.fd(), &dernier, 1, info.st_size - 1) == 1 && dernier != '\n')
        texte.insert(texte.begin(), '\n');
    // On failure, the file is cut back to the size seen under the lock, which removes any partial
    // write.
    if (::lseek(verrou.fd(), 0, SEEK_END) < 0 || !ecrisTout(verrou.fd(), texte) ||
        ::fsync(verrou.fd()) != 0) {
        (void)::ftruncate(verrou.fd(), info.st_size);
        return false;
    }
    return true;
}

void reprend(const QString& historique,
             const std::function<void(const std::vector<EntretienEnAttente>&)>& enregistre) {
    const Verrou verrou(fichier(historique), O_RDWR);
    if (!verrou.ouvert()) return;  // none, or not one to be read: nothing waits
    const std::optional<std::string> octets = lisTout(verrou.fd());
    if (!octets || octets->empty()) return;
    std::vector<EntretienEnAttente> lus;
    std::string illisibles;
    // A last line without '\n' is still read, because fin then becomes the file's size.
    for (size_t debut = 0; debut < octets->size();) {
        size_t fin = octets->find('\n', debut);
        if (fin == std::string::npos) fin = octets->size();
        const std::string_view l = std::string_view(*octets).substr(debut, fin - debut);
        // Empty lines, such as those left by the newline ajoute inserts, are dropped rather than
        // kept as unreadable.
        if (auto a = litLigne(l))
            lus.push_back(std::move(*a));
        else if (!l.empty())
            illisibles.append(l).append("\n");
        debut = fin + 1;
    }
    // If enregistre throws, the function leaves before the truncation, and the Verrou's destructor
    // only closes the file, so the file is left as it was.
    if (!lus.empty()) enregistre(lus);
    // What was recorded leaves the file, in place: another program waiting on
    // the lock then finds it without them.
    if (::ftruncate(verrou.fd(), 0) != 0) return;
    if (illisibles.empty()) {
        ::unlink(QFile::encodeName(fichier(historique)).constData());
        return;
    }
    // The unreadable lines are written back from offset 0 into the now empty file, still under the
    // lock.
    if (::pwrite(verrou.fd(), illisibles.data(), illisibles.size(), 0) >= 0) (void)::fsync(verrou.fd());
}

}  // namespace EnAttente
