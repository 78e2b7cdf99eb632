#include "app/chargeurgreffon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "shell/qtext.h"
#include "speech/synthese.h"
#include "text/error.h"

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
    auto bibliotheque = std::make_unique<QLibrary>(fichier_);
    // A symbol the program lacks is told now, not as a crash at its first call.
    bibliotheque->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entree = Greffon* (*)();
    const auto entree = reinterpret_cast<Entree>(bibliotheque->resolve("vocarel_greffon"));
    if (!entree)
        throw VocarelError(
            fromQString(
                QStringLiteral("Le module %1 ne peut pas être chargé : l'historique des entretiens, "
                               "Progrès, l'export et l'impression du bilan et la lecture à voix haute "
                               "sont indisponibles. Réinstallez Vocarel")
                    .arg(QDir::toNativeSeparators(fichier_))),
            fromQString(bibliotheque->errorString()));
    greffon_.reset(entree());
    bibliotheque_ = std::move(bibliotheque);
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
