#include "app/chargeurgreffon.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "shell/qtext.h"
#include "speech/synthese.h"
#include "text/error.h"
#include "text/filecheck.h"
#include "text/textfile.h"

namespace {

// A module is a few megabytes; far more is not one, and would only fill the memory.
constexpr qint64 kTailleMax = 256LL * 1024 * 1024;

// Every refusal says which feature goes and names the file; the detail says why.
[[noreturn]] void refuse(const QString& fichier, const QString& cause) {
    throw VocarelError(
        fromQString(QStringLiteral("Le module %1 ne peut pas être chargé : l'historique des entretiens, "
                                   "Progrès, l'export et l'impression du bilan et la lecture à voix haute "
                                   "sont indisponibles. Réinstallez Vocarel")
                        .arg(QDir::toNativeSeparators(fichier))),
        fromQString(cause));
}

QString cause(const std::string& texte) { return toQString(texte); }

// The module's bytes, read as the program reads every file: never from a pipe
// or a device, which would block or never end, nor past a sane size. What is
// loaded is what was read and checked, not the file again, which may have
// changed or been cut short since (a mapping past the end of a file is a SIGBUS).
QByteArray litModule(const QString& fichier) {
    const int fd =
        ::open(QFile::encodeName(fichier).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) refuse(fichier, cause(TextFile::readFailureCause(errno)));
    const struct Ferme {
        int fd;
        ~Ferme() { ::close(fd); }
    } ferme{fd};
    const QString tropGrand =
        QStringLiteral("Le fichier est bien trop grand pour être un module de Vocarel.");
    struct stat info {};
    if (::fstat(fd, &info) != 0) refuse(fichier, cause(TextFile::readFailureCause(errno)));
    if (!S_ISREG(info.st_mode)) refuse(fichier, cause(TextFile::notRegularCause(info.st_mode)));
    if (info.st_size == 0) refuse(fichier, QStringLiteral("Le fichier est vide."));
    if (info.st_size > kTailleMax) refuse(fichier, tropGrand);
    QByteArray octets;
    octets.reserve(static_cast<qsizetype>(info.st_size));
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuse(fichier, cause(TextFile::readFailureCause(errno)));
        if (n == 0) break;
        if (octets.size() + n > kTailleMax) refuse(fichier, tropGrand);
        octets.append(tampon, n);
    }
    return octets;
}

// The SHA-256 recorded beside the module when it was built or installed, as
// for the program's own file; without a record the module is not loaded.
void verifieEmpreinte(const QString& fichier, const QByteArray& octets) {
    const QString releve = fichier + QStringLiteral(".sha256");
    std::string attendue;
    try {
        attendue = TextFile::readBytes(QFile::encodeName(releve).toStdString());
    } catch (const VocarelError& e) {
        refuse(fichier, QStringLiteral("Son empreinte, %1, ne peut pas être lue (%2) : le module ne peut "
                                       "pas être vérifié.")
                            .arg(QDir::toNativeSeparators(releve), toQString(e.detail())));
    }
    const QByteArray empreinte = QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
    if (QByteArray::fromStdString(attendue).trimmed().left(64).toLower() != empreinte)
        refuse(fichier, QStringLiteral("Le fichier ne correspond pas à son empreinte %1 : il a été modifié, "
                                       "tronqué ou remplacé depuis son installation.")
                            .arg(QDir::toNativeSeparators(releve)));
}

// Loads the checked bytes from an anonymous file of this process, which
// nothing else can change; where there is none to be had, the checked file.
void* ouvre(const QString& fichier, const QByteArray& octets) {
    QString chemin = fichier;
    const int fd = ::memfd_create("vocarel-greffon", MFD_CLOEXEC);
    if (fd >= 0) {
        qint64 ecrits = 0;
        while (ecrits < octets.size()) {
            const ssize_t n =
                ::write(fd, octets.constData() + ecrits, static_cast<size_t>(octets.size() - ecrits));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            ecrits += n;
        }
        if (ecrits == octets.size()) chemin = QStringLiteral("/proc/self/fd/%1").arg(fd);
    }
    // Every symbol bound now: one the program lacks is told here, not as a crash at its first call.
    void* bibliotheque = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
    const QString erreur = bibliotheque ? QString() : QString::fromLocal8Bit(::dlerror());
    // Kept open with the library: the loader knows a library by its name, and
    // a number given back could name another one at a later loading.
    if (fd >= 0 && !bibliotheque) ::close(fd);
    if (!bibliotheque)
        refuse(fichier, QStringLiteral("Le système ne peut pas le charger : %1.")
                            .arg(erreur.section(QStringLiteral(": "), 1).trimmed()));
    return bibliotheque;
}

}  // namespace

ChargeurGreffon::ChargeurGreffon(QString fichier) : fichier_(std::move(fichier)) {}

ChargeurGreffon::~ChargeurGreffon() = default;

QString ChargeurGreffon::Fichier() {
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString aCote = dossier.filePath(QStringLiteral(VOCAREL_GREFFON));
    if (QFileInfo::exists(aCote)) return aCote;
    return QDir::cleanPath(dossier.filePath(QStringLiteral(VOCAREL_GREFFON_REL "/" VOCAREL_GREFFON)));
}

Greffon& ChargeurGreffon::charge() {
    if (greffon_) return *greffon_;
    const QByteArray octets = litModule(fichier_);
    verifieEmpreinte(fichier_, octets);
    // Never unloaded: what it made lives until the end.
    void* bibliotheque = ouvre(fichier_, octets);
    using Entree = Greffon* (*)();
    const auto entree = reinterpret_cast<Entree>(::dlsym(bibliotheque, "vocarel_greffon"));
    if (!entree)
        refuse(fichier_, QStringLiteral("Il ne contient pas le point d'entrée des modules de Vocarel : ce "
                                        "n'est pas un module de Vocarel, ou il est d'une autre version."));
    std::unique_ptr<Greffon> greffon(entree());
    if (!greffon) refuse(fichier_, QStringLiteral("Son point d'entrée n'a rien rendu."));
    greffon_ = std::move(greffon);
    return *greffon_;
}

std::unique_ptr<Greffon::Historique> ChargeurGreffon::historique(const AccesHistorique& acces) {
    return charge().historique(acces);
}

std::unique_ptr<Synthese> ChargeurGreffon::synthese() { return charge().synthese(); }

std::optional<QString> ChargeurGreffon::BilanDiffere::exporte(FileDialogs& files, QWidget* parent,
                                                              const EntretienTermine& entretien) {
    return chargeur_.charge().bilan().exporte(files, parent, entretien);
}

void ChargeurGreffon::BilanDiffere::imprime(ModalRunner& modals, QWidget* parent,
                                            const EntretienTermine& entretien) {
    chargeur_.charge().bilan().imprime(modals, parent, entretien);
}
