/*
 * Loads the coach's word lists through LitListes, reading each named file from the working folder
 * or the help's default data folders.
 */
#include "app/listescoach.h"

#include "help/helpwindow.h"
#include "shell/donnees.h"

ListesCoach ChargeListesCoach(const QString& dossierTravail, std::vector<std::string>* manquants) {
    const QStringList dossiers = HelpWindow::defaultDataFolders();
    return LitListes(
        [&](const std::string& fichier) { return LitDonnees(fichier, dossierTravail, dossiers); }, manquants);
}
