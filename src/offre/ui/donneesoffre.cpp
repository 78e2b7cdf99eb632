/*
 * Loads the offer referential through LitDonnees, looking in the working folder and the help
 * window's default data folders.
 */
#include "offre/ui/donneesoffre.h"

#include "help/helpwindow.h"
#include "shell/donnees.h"

std::unique_ptr<Referentiel> ChargeReferentiel(const QString& dossierTravail) {
    const QStringList dossiers = HelpWindow::defaultDataFolders();
    return std::make_unique<Referentiel>(LitDonneesOffre(
        [&](const std::string& fichier) { return LitDonnees(fichier, dossierTravail, dossiers); }));
}
